#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

class FarmAnimationsConfig;
class FarmZoneData;
class FarmZoneNuancesConfig;
class FarmZoneView;
class Quad;

/// A square slot of the farm's column, which builds its zone's view only while the farm asks for it, and tells the
/// view when the culling puts it on the screen or takes it off.
class FarmZoneViewContainer : public Sprite {
public:
    void construct(const Value& zoneConfig, const std::string& zoneKey);
    void setUp(FarmAnimationsConfig* farmAnimationsConfig, const Value& helperPersonageAnimationConfig,
               const Value& bossPersonageAnimationConfig, FarmZoneNuancesConfig* zoneNuancesConfig,
               double bgAspectRatio, FarmZoneData* zoneData);
    void setSize(double side);
    /// Reaches only the first view that is built.
    void setTutorialData(const std::string& tutorialMode) { _tutorialMode = tutorialMode; }
    void initView();
    void disposeView();
    void dispose() override;

    FarmZoneView* view() const { return _view; }
    const std::string& zoneKey() const { return _zoneKey; }
    /// -1 without nuances.
    int helperId() const;
    /// The side of the slot, whatever its view measures.
    double height() const override;
    double helperPositionX() const;
    double helperItemPositionX() const;

    FarmAnimationsConfig* animationsConfig() const { return _animationsConfig; }
    FarmZoneNuancesConfig* zoneNuancesConfig() const { return _zoneNuancesConfig; }
    const Value& helperPersonageAnimationConfig() const { return _helperPersonageAnimationConfig; }
    const Value& bossPersonageAnimationConfig() const { return _bossPersonageAnimationConfig; }
    double bgAspectRatio() const { return _bgAspectRatio; }
    FarmZoneData* zoneData() const { return _zoneData; }

private:
    double positionOf(const std::string& elementName) const;
    void onAddedToStage();
    void onRemovedFromStage();

    Value _zoneConfig;
    std::string _zoneKey;
    Ref<Quad> _area;
    Ref<FarmAnimationsConfig> _animationsConfig;
    Value _helperPersonageAnimationConfig;
    Value _bossPersonageAnimationConfig;
    Ref<FarmZoneNuancesConfig> _zoneNuancesConfig;
    double _bgAspectRatio = 1;
    Ref<FarmZoneData> _zoneData;
    std::string _tutorialMode;
    Ref<FarmZoneView> _view;
    bool _isWatchingStage = false;
};

} // namespace skyrowan
