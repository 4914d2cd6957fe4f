#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

/// What the farm says on the global bus.
// TODO(farm): the events of its zones.
struct FarmEvents {
    /// The data of these two is the helper that the tutorial is about.
    static constexpr auto HELPER_TUTORIAL_UNLOCK_MODE_ON = EventName{"FARM::HelperTutorialUnlockModeOn"};
    static constexpr auto HELPER_TUTORIAL_UPGRADE_MODE_ON = EventName{"FARM::HelperTutorialUpgradeModeOn"};
    static constexpr auto FARM_OUT_PANEL_SHOW = EventName{"FARM::FarmOutPanelShow"};
    static constexpr auto FARM_OUT_PANEL_HIDE = EventName{"FARM::FarmOutPanelHide"};
    static constexpr auto FIRST_ZONE_UPGRADED = EventName{"FARM::ZoneUpgradeHideTutorials_0"};
};

} // namespace skyrowan
