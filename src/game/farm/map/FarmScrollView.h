#pragma once

#include "game/map/ScrollView.h"

#include <memory>
#include <string>
#include <vector>

namespace skyrowan {

class FarmAnimationsConfig;
class FarmGraphicsManager;
class FarmZoneData;
class FarmZoneViewContainer;
class GameHelperData;

/// The farm's map: one column of helper zones, the first at the bottom, in the maps' scrolling container. It scrolls
/// to the helper it is asked for and keeps only the zone views near the screen built.
class FarmScrollView : public ScrollView {
public:
    using Containers = std::vector<Ref<FarmZoneViewContainer>>;

    static constexpr auto SCROLL_CONFIG = "FarmScrollView";
    static constexpr auto ZONES_CONFIG = "FarmZones";
    static constexpr auto NUANCES_CONFIG = "FarmZoneNuances";
    static constexpr auto HELPER_PERSONAGE = "GameHelperPersonage";
    static constexpr auto BOSS_PERSONAGE = "BossPersonage";

    void setZonesData(std::vector<Ref<FarmZoneData>> zones) { _zonesData = std::move(zones); }
    void setTutorialHelperData(Ref<GameHelperData> helper) { _tutorialHelperData = std::move(helper); }
    void setTutorialMode(std::string mode) { _tutorialMode = std::move(mode); }
    void setPredefinedHelperData(Ref<GameHelperData> helper) { _predefinedHelperData = std::move(helper); }

    /// In the graphics manager's order: the highest zone id first.
    const Containers& zoneViewContainers() const { return *_containers; }
    FarmGraphicsManager* graphicsManager() const { return _graphicsManager; }

    void activate() override;
    void deactivate() override;
    /// Builds everything anew.
    void update(const Value& data = {}) override;
    void updateView(bool inverseOrientation = false) override;
    void dispose() override;

    /// Puts that helper's zone at the foot of the screen, its helper or its item in the middle.
    void scrollToZone(int helperId, bool aimAtItem = false);
    /// The helper that the farm opens on.
    int targetHelperId() const;

protected:
    void initConfig() override;
    void initView() override;
    void initEpisodesYPositions(double) override {}
    void initLayersController() override {}
    void initGraphicManager() override;
    void setVisibleViewPort(double width, double height) override;
    Rectangle getWorldBounds(double bearingWidth) override;
    void onEnterFrameUpdate() override;

private:
    void buildZonesData();
    void initZones();
    void onScrollToItem(Event& event);

    Ref<FarmAnimationsConfig> _animationsConfig;
    Value _zonesConfig;
    Value _nuancesConfig;
    std::vector<Ref<FarmZoneData>> _zonesData;
    std::shared_ptr<Containers> _containers = std::make_shared<Containers>();
    bool _hasContainers = false;
    Ref<FarmGraphicsManager> _graphicsManager;
    Ref<GameHelperData> _tutorialHelperData;
    std::string _tutorialMode;
    Ref<GameHelperData> _predefinedHelperData;
    double _rememberedY = 0;
};

} // namespace skyrowan
