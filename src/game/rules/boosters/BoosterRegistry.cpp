/*
 * Keeps the context's boosters in one list, built together when the registry is created, and
 * answers queries about them. Lookups go through `firstThat`, which gives the first match in list
 * order, and selections through `boostersThat`, which gives a separate list. Counts flow from the
 * player's items through `ownedCount` into the boosters by `updateUser`. Loops that may set off
 * events walk a copy of the list, because `enter` can grow the original. The same registry holds
 * the single behaviour that boosters consult before they apply.
 */
#include "game/rules/boosters/BoosterRegistry.h"

#include "engine/core/Error.h"
#include "engine/core/ObjectIds.h"
#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/ItemContract.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/boosters/BoosterAddTimeMobile.h"
#include "game/rules/boosters/BoosterCandyBombMobile.h"
#include "game/rules/boosters/BoosterDailyJackpotMobile.h"
#include "game/rules/boosters/BoosterDecoration.h"
#include "game/rules/boosters/BoosterDestroyItemMobile.h"
#include "game/rules/boosters/BoosterHighlight.h"
#include "game/rules/boosters/BoosterJigsawMobile.h"
#include "game/rules/boosters/BoosterLineDestroyerMobile.h"
#include "game/rules/boosters/GoldCoinsPackMobile.h"
#include "game/rules/boosters/StartChipBooster.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

#include <algorithm>

namespace skyrowan {
namespace {

using Boosters = BoosterRegistry::Boosters;

/// Boosters that are unlocked from this level on are too strong for the bonus level.
constexpr int BONUS_LEVEL_UNLOCK_LIMIT = 56;

template <class... Kinds>
Boosters oneOfEach() {
    // A braced list is evaluated from left to right, so the boosters are created and stored in the
    // order of the template arguments.
    return {make<Kinds>()...};
}

Boosters createBoosters() {
    Boosters all =
        oneOfEach<BoosterDestroyItemMobile, BoosterLineDestroyerHorizontalMobile, BoosterLineDestroyerVerticalMobile,
                  BoosterAddMovesIngameMobileBL0, BoosterAddMovesIngameMobileBL1, BoosterAddMovesIngameMobileBL2,
                  BoosterAddMovesIngameMobileBL3, BoosterAddMovesIngameMobileBL4, BoosterAddMovesIngameMobile,
                  BoosterAddMovesIngameRealmMobile, BoosterAddMovesByHelper, BoosterAddMovesMobile,
                  BoosterSpecialMobile, BoosterBombMobile, BoosterAddTimeMobile, Booster3ExtraMovesMobile,
                  BoosterAddBombTimeMobile, BoosterBombSelectableMobile, BoosterCandyBombMobile,
                  BoosterDailyJackpotMobile>();
    // These kinds have one object for each id, so a search by class finds just the first of them.
    // Use `getBoosterByType` to reach a particular one.
    for (const int id : GoldCoinsPackMobile::IDS) {
        all.push_back(make<GoldCoinsPackMobile>(id));
    }
    for (const int id : BoosterJigsawMobile::IDS) {
        all.push_back(make<BoosterJigsawMobile>(id));
    }
    return all;
}

/// The context's boosters, one of each kind, and what a booster's activation does.
struct Registry : UnkeyedObject {
    Boosters all = createBoosters();
    Callback<BoosterMobile*> behavior;
};

Boosters& registered() {
    return context().one<Registry>().all;
}

Callback<BoosterMobile*>& behavior() {
    return context().one<Registry>().behavior;
}

template <class Test>
Boosters boostersThat(Test passes) {
    // Copies the references and not the boosters: the caller may change the returned list freely,
    // but changes to a booster in it are seen everywhere.
    Boosters found = registered();
    std::erase_if(found, [&](const BoosterMobile* booster) { return !passes(*booster); });
    return found;
}

template <class Test>
BoosterMobile* firstThat(Test passes) {
    const auto found = std::ranges::find_if(registered(), [&](const BoosterMobile* each) { return passes(*each); });
    return found == registered().end() ? nullptr : found->get();
}

// Keeps these kinds out of both the enabled and the bonus-level selections, whatever their unlock
// level.
bool isOnlyAPrize(const BoosterMobile& booster) {
    return is<GoldCoinsPackMobile>(&booster) || is<BoosterDailyJackpotMobile>(&booster);
}

/// A player may hold several records of one item, each with its own count.
} // namespace

// This is the live list. Entering a booster while iterating over it may move its storage, so copy
// it first if the loop can lead there.
const Boosters& BoosterRegistry::boostersList() {
    return registered();
}

Ref<BoosterMobile> BoosterRegistry::getBoosterByType(int id) {
    return firstThat([id](const BoosterMobile& booster) { return booster.id() == id; });
}

BoosterMobile* BoosterRegistry::findByClass(const std::type_info& type) {
    // Compares the exact dynamic class, so asking for `BoosterLineDestroyerMobile` does not find
    // the horizontal or vertical kind derived from it.
    return firstThat([&](const BoosterMobile& booster) { return typeid(booster) == type; });
}

BoosterMobile& BoosterRegistry::enter(BoosterMobile* booster) {
    // Throws before the list is touched, so a second booster of the same class leaves the registry
    // as it was.
    isAlreadyExists(typeid(*booster), true);
    return *registered().emplace_back(booster);
}

bool BoosterRegistry::isAlreadyExists(const std::type_info& type, bool errorIfTrue) {
    const BoosterMobile* existing = findByClass(type);
    if (existing && errorIfTrue) {
        throw Error("Instanse of {} is already exists", existing->className().name());
    }
    return existing != nullptr;
}

bool BoosterRegistry::isBoosterActivated() {
    return firstThat([](const BoosterMobile& booster) { return booster.activated(); }) != nullptr;
}

Boosters BoosterRegistry::getBoostersUnlockedOnLevel(int levelId) {
    return boostersThat([levelId](const BoosterMobile& booster) { return booster.levelNeed() == levelId; });
}

int BoosterRegistry::maxBoosterLevelNeed() {
    int last = 0;
    for (const BoosterMobile* booster : registered()) {
        // Boosters that no level unlocks would otherwise win the maximum: needs of 5, 20 and
        // `NEVER` give 20. With no unlockable booster the result is 0.
        if (booster->levelNeed() < NEVER) {
            last = std::max(last, booster->levelNeed());
        }
    }
    return last;
}

Boosters BoosterRegistry::getEnabledBoosters(int levelId, bool chooseOnLevelStart) {
    const AppUserModel& player = *Main::userModel();
    const std::string& realm = context().flags().effectiveRealm();
    if (!player.getHistoryByRealm(realm)) {
        return {};
    }
    // Outside the regular realm, progress in the regular one counts too: level 3 there with
    // regular level 40 reached gives 40, which admits a booster that needs 12.
    const int reached =
        realm == Realms::REGULAR ? levelId : std::max(levelId, player.getLastLevelIdByRealm(Realms::REGULAR));
    return boostersThat([&](const BoosterMobile& booster) {
        return booster.chooseOnLevelStart() == chooseOnLevelStart && !isOnlyAPrize(booster) &&
               booster.levelNeed() < reached;
    });
}

Boosters BoosterRegistry::getBoostersForBonusLevel(int, bool chooseOnLevelStart) {
    return boostersThat([&](const BoosterMobile& booster) {
        const bool isColorBomb = is<BoosterBombMobile>(&booster) || is<BoosterBombSelectableMobile>(&booster);
        // The limit itself is excluded: a booster that needs level 55 passes and one that needs 56
        // does not.
        return booster.chooseOnLevelStart() == chooseOnLevelStart && !isOnlyAPrize(booster) && !isColorBomb &&
               booster.levelNeed() < BONUS_LEVEL_UNLOCK_LIMIT;
    });
}

void BoosterRegistry::updateUser() {
    // Walks a copy, since `updateCount` sends an event whose listeners might enter another
    // booster.
    for (BoosterMobile* booster : Boosters(registered())) {
        const int oldCount = booster->count();
        booster->setCount(ownedCount(booster->id()));
        // Compares what the booster reports after storing, not the raw sum. `setCount` turns
        // negatives into 0, so a sum of -1 over an old count of 0 announces nothing.
        if (booster->count() != oldCount) {
            booster->updateCount();
        }
    }
}

// Adds up all records of the item, so values of 2 and 3 give 5. Null records are skipped, and an
// item without records gives 0.
int BoosterRegistry::ownedCount(int id) {
    int count = 0;
    for (const ItemContract* item : *Main::userModel()->items()) {
        if (item && item->id == id) {
            count += item->value;
        }
    }
    return count;
}

void BoosterRegistry::deactivateAll() {
    for (BoosterMobile* booster : Boosters(registered())) {
        // Delayed effects are dropped first, so that none is still waiting once the booster has
        // been disarmed and reset.
        booster->cancelPending();
        booster->deactivate();
        booster->reset();
    }
    BoosterHighlight::reset();
}

void BoosterRegistry::setAnimationBehavior(Callback<BoosterMobile*> newBehavior) {
    // One behaviour serves all boosters, and a new one replaces the last. An empty callback makes
    // `startApply` go back to calling `apply` directly.
    behavior() = std::move(newBehavior);
}

const Callback<BoosterMobile*>& BoosterRegistry::animationBehavior() {
    return behavior();
}

BoosterDecoration& BoosterRegistry::decoration() {
    return context().one<BoosterDecoration>();
}

int BoosterRegistry::getLevelNeed(int id) {
    // An id without an entry counts as `NEVER`, which keeps the booster out of the enabled lists
    // and out of `maxBoosterLevelNeed`.
    return Config::getGameSettingsConfig(LEVELS_MAP_NAME)[id].valueOr(NEVER).toInt();
}

} // namespace skyrowan
