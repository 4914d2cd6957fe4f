#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace skyrowan {

class GameHelperData;

/// Announces the steps of the helpers' unlock and upgrade tutorials on the global bus, for the tutorial's steps and
/// the farm's panels to answer. It keeps no state; a record of none sends nothing.
class FarmTutorial : public Object {
public:
    static constexpr auto TAG = "[FarmTutorial]";
    static constexpr double UNLOCK_LOBBY_DELAY = 0.05;
    static constexpr double UPGRADE_LOBBY_DELAY = 0.1;
    static constexpr double HIDE_COMPLETE_DELAY = 1;

    void startUnlockMode(GameHelperData* helper);
    void unlockTitorialInZoneStart(GameHelperData* helper);
    void unlockTutorialZoneUnlockHandler(GameHelperData* helper);
    void unlockTutorialZoneButHelperTouched(GameHelperData* helper);

    void startUpgradeMode(GameHelperData* helper);
    void upgradeTutorialInZoneStart(GameHelperData* helper);
    void upgradeTutorialPopupShowFirstTime(GameHelperData* helper);
    void upgradeTutorialPopupShowSecondTime(GameHelperData* helper);
    void upgradeTutorialHideStepsInZone(GameHelperData* helper);

    /// The step's name followed by the helper's id.
    static std::string stepName(std::string_view name, const GameHelperData& helper);

private:
    static void dispatchEventByHelper(std::string_view name, GameHelperData* helper);
    static void dispatchLater(std::string_view name, GameHelperData* helper, double seconds);
};

} // namespace skyrowan
