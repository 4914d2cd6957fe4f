/*
 * Gives access to one shared manager, made on the first call of instance(), and through it to the
 * one farm tutorial. Entering and leaving do nothing, and isFarmStartOnLevel() answers false for
 * every level.
 */
#pragma once

#include "engine/core/Object.h"
#include "game/farm/FarmTutorial.h"

#include <string>

namespace skyrowan {

class GameHelperData;

/// Enters and leaves the farm.
// TODO(farm): everything.
class FarmManager : public Object {
public:
    static bool isFarmStartOnLevel(int /*levelId*/, const std::string& /*realm*/) { return false; }
    static FarmManager& instance() {
        static const auto one = make<FarmManager>();
        return *one;
    }
    FarmTutorial& tutorial() { return _tutorial; }
    static void enterFarm(GameHelperData*, const std::string& /*tutorialMode*/) {}
    static void leaveFarm() {}
    static void showStartGamePopupOnReturnFromFarm() {}

private:
    FarmTutorial _tutorial;
};

} // namespace skyrowan
