#pragma once

#include "engine/display/Sprite.h"

#include <string>
#include <vector>

namespace skyrowan {

class FarmZoneData;
class FarmZoneViewContainer;
class GameHelperData;

/// The farm's column of helper zones.
// TODO(farm): the zones, their scrolling and their window of built views.
class FarmScrollView : public Sprite {
public:
    void setZonesData(std::vector<Ref<FarmZoneData>> zones) { _zonesData = std::move(zones); }
    void setTutorialHelperData(Ref<GameHelperData> helper) { _tutorialHelperData = std::move(helper); }
    void setTutorialMode(std::string mode) { _tutorialMode = std::move(mode); }
    void setPredefinedHelperData(Ref<GameHelperData> helper) { _predefinedHelperData = std::move(helper); }

    const std::vector<Ref<FarmZoneViewContainer>>& zoneViewContainers() const { return _containers; }
    DisplayObjectContainer* specificContainer() { return this; }

    void activate() {}
    void deactivate() {}
    void update(const Value&) {}
    void updateView(bool) {}

private:
    std::vector<Ref<FarmZoneData>> _zonesData;
    std::vector<Ref<FarmZoneViewContainer>> _containers;
    Ref<GameHelperData> _tutorialHelperData;
    std::string _tutorialMode;
    Ref<GameHelperData> _predefinedHelperData;
};

} // namespace skyrowan
