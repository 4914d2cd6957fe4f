#pragma once

#include "engine/core/Scope.h"
#include "game/rules/farm/FarmTutorial.h"

#include <string>

namespace skyrowan {

class GameHelperData;

/// Enters and leaves the farm, brings up the level's start dialog on the way back, and answers the farm's rules of
/// levels. The farm exists only where the configuration family "farmConfig" is loaded: the shipped game has none, so
/// entering does nothing there and the rules of levels answer false.
class FarmManager : public Object {
public:
    static constexpr auto TAG = "[FarmManager]";
    static constexpr double RETURN_POPUP_DELAY = 0.5;

    /// Refuses a second manager.
    void construct();

    FarmTutorial& tutorial() { return *_tutorial; }

    /// Whether the configuration has zones to show.
    static bool isFarmAvailable();
    /// Starts the farm's screen, in a tutorial mode when one is given, else showing the helper, if any.
    static void enterFarm(GameHelperData* tutorialHelper = nullptr, const std::string& tutorialMode = {});
    /// Goes back to the screen before the farm, or to the main map.
    static void leaveFarm();
    /// The start dialog of the level after the farm, once the next screen has loaded. Asked twice, it comes once.
    static void showStartGamePopupOnReturnFromFarm();

    /// Whether the farm takes over at this level of the realm: its "availableLevels" name exactly that level.
    static bool isFarmStartOnLevel(int levelId, const std::string& realm);
    /// Whether the player has come far enough in the current realm to be sent to the farm.
    static bool canRedirectToFarm();

private:
    static void trackFarm(bool isEnter);
    void onLoadingLockerDisabled();
    static void showReturnPopup();

    Ref<FarmTutorial> _tutorial;
    Scope _waitingForLocker;
    bool _isWaitingForLocker = false;
};

} // namespace skyrowan
