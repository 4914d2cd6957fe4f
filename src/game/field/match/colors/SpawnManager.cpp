/*
 * Ties the blocker settings of a level to the board's spawn count. init installs the table of
 * kinds, supplies the count with the limits of the kinds that the settings name, and hooks in two
 * callbacks: one offers spawned chips to the count, the other reports spent moves when the turn
 * state becomes READY_FOR_TURN. destroy takes these steps back, and needs the level to be there
 * still, since the table is kept in it.
 */
#include "game/field/match/colors/SpawnManager.h"

#include "game/board/SpawnTakers.h"
#include "game/board/Spawns.h"
#include "game/board/TurnState.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/field/model/GameChip.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <span>

namespace skyrowan {

namespace {

struct SpawnElementConfig {
    std::string_view mapKey;
    std::string_view chipType;
    int colorID = SpawnManager::DEFAULT_COLOR;
};

constexpr SpawnElementConfig KINDS[] = {
    {GameConfig::MAP_LICORICE_1, ChipTypes::LICORICE, 1},
    {GameConfig::MAP_LICORICE_2, ChipTypes::LICORICE, 2},
    {GameConfig::MAP_LICORICE_3, ChipTypes::LICORICE, 3},
    {GameConfig::MAP_LICORICE_4, ChipTypes::LICORICE, 4},
    {GameConfig::MAP_LICORICE_5, ChipTypes::LICORICE, 5},
    {GameConfig::MAP_BALL_H_LINE_DESTROYER, ChipTypes::LINE_DESTROYER_HORIZONTAL},
    {GameConfig::MAP_BALL_V_LINE_DESTROYER, ChipTypes::LINE_DESTROYER_VERTICAL},
};

/// The map keys of the level's kinds; empty outside a level.
struct MapKeys {
    std::span<const SpawnElementConfig> kinds;
};

std::span<const SpawnElementConfig>& kinds() {
    return context().level().one<MapKeys>().kinds;
}

// An unknown key gives a default entry, whose empty chipType is what init tests to skip settings
// of other blockers.
SpawnElementConfig kindOf(std::string_view mapKey) {
    const auto found = std::ranges::find(kinds(), mapKey, &SpawnElementConfig::mapKey);
    return found == kinds().end() ? SpawnElementConfig() : *found;
}

void onStateChange() {
    if (TurnState::ofLevel().state() == GameStates::READY_FOR_TURN) {
        Spawns::ofLevel().movesSpent();
    }
}

void takeSpawned(Chip& spawned, std::string_view /*spawnCode*/) {
    Spawns::ofLevel().offer(spawned);
}

} // namespace

void SpawnManager::init(const Value& blockerSettings) {
    // Has to come before the loop, because kindOf searches this table and would recognise no key
    // while it is empty.
    kinds() = KINDS;
    Spawns& spawns = Spawns::ofLevel();
    spawns.clear();
    for (const auto& [key, settings] : blockerSettings.members()) {
        if (const SpawnElementConfig kind = kindOf(key); !kind.chipType.empty()) {
            const int every = settings["spawn"].toInt();
            // A "spawn" of 3 with a "max" of 2 is passed on as {3, 2, 3}.
            spawns.supply({kind.chipType, kind.colorID}, {every, settings["max"].toInt(), every});
        }
    }
    SpawnTakers::ofGame().join(&takeSpawned);
    context().bus().addEventListener(GameEvents::STATE_CHANGE, callback(onStateChange));
}

void SpawnManager::destroy() {
    kinds() = {};
    Spawns::ofLevel().clear();
    SpawnTakers::ofGame().leave(&takeSpawned);
    context().bus().removeEventListener(GameEvents::STATE_CHANGE, callback(onStateChange));
}

std::string_view SpawnManager::getChipTypeByMapKey(std::string_view mapKey) {
    return kindOf(mapKey).chipType;
}

int SpawnManager::getChipColorByMapKey(std::string_view mapKey) {
    return kindOf(mapKey).colorID;
}

std::string_view SpawnManager::getMapKeyByChipType(std::string_view chipType, int colorId) {
    // Both parts must match exactly: licorice is found by its layers, 1 to 5, and a line destroyer
    // by DEFAULT_COLOR.
    const auto found = std::ranges::find_if(
        kinds(), [&](const auto& kind) { return kind.chipType == chipType && kind.colorID == colorId; });
    return found == kinds().end() ? std::string_view() : found->mapKey;
}

} // namespace skyrowan
