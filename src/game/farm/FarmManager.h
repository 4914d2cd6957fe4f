#pragma once

#include <string>

namespace skyrowan {

class GameHelperData;

/// Enters and leaves the farm.
// TODO(farm): everything.
class FarmManager {
public:
    static bool isFarmStartOnLevel(int /*levelId*/, const std::string& /*realm*/) { return false; }
    static void startUpgradeTutorial(GameHelperData*) {}
    static void enterFarm(GameHelperData*, const std::string& /*tutorialMode*/) {}
    static void leaveFarm() {}
    static void showStartGamePopupOnReturnFromFarm() {}
};

} // namespace skyrowan
