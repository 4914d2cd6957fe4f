#pragma once

#include "engine/core/Callback.h"

#include <limits>
#include <typeinfo>
#include <vector>

namespace skyrowan {

class BoosterDecoration;
class BoosterMobile;

/// The one instance of each booster, which lives as long as the game.
class BoosterRegistry {
public:
    using Boosters = std::vector<Ref<BoosterMobile>>;

    static constexpr std::string_view CONFIG_NAME = "Boosters";
    static constexpr std::string_view LEVELS_MAP_NAME = "booster_unlock_levels";
    /// The unlock level of a booster that no level unlocks.
    static constexpr int NEVER = std::numeric_limits<int>::max();

    static const Boosters& boostersList();
    /// None for an unknown id.
    static Ref<BoosterMobile> getBoosterByType(int id);
    /// The context's booster of exactly that class, which is entered if there is none.
    template <std::derived_from<BoosterMobile> Booster>
    static Booster& entered() {
        BoosterMobile* found = findByClass(typeid(Booster));
        return static_cast<Booster&>(found ? *found : enter(make<Booster>()));
    }
    static bool isAlreadyExists(const std::type_info& type, bool errorIfTrue = false);

    static bool isBoosterActivated();
    static Boosters getBoostersUnlockedOnLevel(int levelId);
    /// The last level that unlocks a booster.
    static int maxBoosterLevelNeed();
    /// Those for the start dialog, or else those for the level itself.
    static Boosters getEnabledBoosters(int levelId, bool chooseOnLevelStart);
    static Boosters getBoostersForBonusLevel(int levelId, bool chooseOnLevelStart);

    /// Takes the counts from the player's items.
    static void updateUser();
    /// The units of the booster's item that the player's save holds.
    static int ownedCount(int id);
    /// Disarms and resets every booster.
    static void deactivateAll();
    /// Takes over the step after a touch, and must then call `apply` itself.
    static void setAnimationBehavior(Callback<BoosterMobile*> behavior);
    static BoosterDecoration& decoration();

protected:
    static int getLevelNeed(int id);
    static const Callback<BoosterMobile*>& animationBehavior();

private:
    static BoosterMobile* findByClass(const std::type_info& type);
    static BoosterMobile& enter(BoosterMobile* booster);
};

} // namespace skyrowan
