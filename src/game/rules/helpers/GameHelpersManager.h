/*
 * Gives access to one shared manager whose lookups answer alike for any argument: null for a
 * helper, -1 for a level and false for an available upgrade. Callers therefore have to handle null
 * and negative results. Building a helper record from given numbers is separate and uses no state
 * of the manager.
 */
#pragma once

#include "engine/core/Callback.h"
#include "game/rules/helpers/GameHelperData.h"

namespace skyrowan {

/// Holds the player's helpers.
// TODO(helpers): everything.
class GameHelpersManager {
public:
    Ref<GameHelperData> getHelperByExtendedId(const std::string& /*id*/) const { return nullptr; }
    bool isHelperUpgradeAvailable(const GameHelperData*) const { return false; }
    Ref<GameHelperData> getLastUnlockedHelper() const { return nullptr; }
    // The static local is built on the first call and shared by later ones.
    static GameHelpersManager& instance() {
        static GameHelpersManager one;
        return one;
    }
    int getHelperLevel(int /*helperId*/) const { return -1; }
    int getHelperItemLevel(int /*helperId*/) const { return -1; }
    Ref<GameHelperData> getHelperById(int /*helperId*/) const { return nullptr; }
    Ref<GameHelperData> generateHelperData(int id, int itemLevel, int skillLevel) const {
        // The extended id is derived from the id, so 7 gives "p7". The unlock level is not among
        // the values passed.
        return make<GameHelperData>(Value::map({{"id", id},
                                                {"extendedId", fmt::format("p{}", id)},
                                                {"itemLevel", itemLevel},
                                                {"helperSkillLevel", skillLevel}}));
    }
    void update(const Value&) {}
    bool isAnyUpgradeAvailable() const { return false; }
};

} // namespace skyrowan
