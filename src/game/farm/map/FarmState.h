#pragma once

#include "game/map/MapState.h"

namespace skyrowan {

class FarmZoneData;

/// The screen of the helpers' farm: a map of its own, on which the helpers stand in zones. It keeps the realm that was
/// current before it, since leaving depends on it, and starts no level.
class FarmState : public MapState {
public:
    static constexpr auto ID = "Farm";

    void construct() { MapState::construct(ID); }

    /// With exactly two arguments, a helper record and a tutorial mode: the view's tutorial helper and mode, or with
    /// no mode, the helper to show.
    void start(Callback<> onComplete, const Value& arguments = {}) override;

    /// Declared for the zones' records; nothing fills it, and the scroll view builds its own.
    const std::vector<Ref<FarmZoneData>>& zonesData() const { return _zonesData; }

protected:
    void initView() override;
    void showLevelStart(LevelData*, const StartHandler&, Realm) override {}

private:
    std::vector<Ref<FarmZoneData>> _zonesData;
};

} // namespace skyrowan
