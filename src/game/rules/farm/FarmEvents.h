#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

/// What the farm says on the global bus, and the one event that bubbles up from a zone.
struct FarmEvents {
    /// The two tutorial modes: also the values of a farm's mode. Their data is the helper the tutorial is about.
    static constexpr auto HELPER_UNLOCK_TUTORIAL_MODE_ON = EventName{"FARM::HelperTutorialUnlockModeOn"};
    static constexpr auto HELPER_UPGRADE_TUTORIAL_MODE_ON = EventName{"FARM::HelperTutorialUpgradeModeOn"};

    // The steps of a tutorial, each followed by the helper's id in decimal; their data is the helper's record.
    static constexpr auto UNLOCK_HELPER_LOBBY_TUTORIAL_START = "FARM::LobbyUnlockTutorialStart_";
    static constexpr auto UNLOCK_HELPER_ZONE_TUTORIAL_START = "FARM::ZoneUnlockTutorialStart_";
    static constexpr auto UNLOCK_HELPER_ZONE_UNLOCK_BUTTON_TRIGGERED = "FARM::ZoneUnlockButtonUnlockTriggered_";
    static constexpr auto UNLOCK_HELPER_ZONE_TOUCHED_BUT_HELPER = "FARM::ZoneUnlockTouchedButHelper_";
    static constexpr auto UPGRADE_HELPER_LOBBY_TUTORIAL_START = "FARM::LobbyUpgradeTutorialStart_";
    static constexpr auto UPGRADE_HELPER_ZONE_TUTORIAL_START = "FARM::ZoneUpgradeTutorialStart_";
    static constexpr auto UPGRADE_HELPER_ZONE_UPGRADE_POPUP_SHOW_FIRST_TIME = "FARM::ZoneUpgradePopupShownFirstTime_";
    static constexpr auto UPGRADE_HELPER_ZONE_UPGRADE_POPUP_SHOW_SECOND_TIME = "FARM::ZoneUpgradePopupShownSecondTime_";
    static constexpr auto UPGRADE_HELPER_ZONE_HIDE_TUTORIALS = "FARM::ZoneUpgradeHideTutorials_";
    static constexpr auto UPGRADE_HELPER_ZONE_COMPLETE_TUTORIALS = "FARM::ZoneUpgradeHideTutorialsComplete_";

    /// The exit panel hides while a zone's unlock tutorial runs, and shows again after the unlock.
    static constexpr auto FARM_OUT_PANEL_SHOW = EventName{"FARM::FarmOutPanelShow"};
    static constexpr auto FARM_OUT_PANEL_HIDE = EventName{"FARM::FarmOutPanelHide"};
    /// The first helper's zone has hidden its upgrade tutorial.
    static constexpr auto FIRST_ZONE_UPGRADED = EventName{"FARM::ZoneUpgradeHideTutorials_0"};

    /// Bubbles up from a zone view that plays an item upgrade; its data's "zoneId" is the zone's helper id.
    static constexpr auto SCROLL_TO_ITEM = EventName{"FARM::ScorllToHelperItem"};
};

} // namespace skyrowan
