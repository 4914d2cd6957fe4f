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

struct Supply {
    SpawnElementConfig kind;
    Spawns::Supply left;
    int alive = 0;
};

/// The level's kinds that may spawn, and what is left of each one's supply; empty outside a level.
struct Spawning {
    std::span<const SpawnElementConfig> kinds;
    std::vector<Supply> supplies;
};

Spawning& ofLevel() {
    return context().level().one<Spawning>();
}

SpawnElementConfig kindOf(std::string_view mapKey) {
    const auto found = std::ranges::find(ofLevel().kinds, mapKey, &SpawnElementConfig::mapKey);
    return found == ofLevel().kinds.end() ? SpawnElementConfig() : *found;
}

void count(std::string_view chipType, int colorId, int change) {
    for (Supply& supply : ofLevel().supplies) {
        if (supply.kind.chipType == chipType && supply.kind.colorID == colorId) {
            supply.alive += change;
        }
    }
}

void onStateChange() {
    if (TurnState::ofLevel().state() == GameStates::READY_FOR_TURN) {
        for (Supply& supply : ofLevel().supplies) {
            Spawns::moveSpent(supply.left);
        }
    }
}

bool isSpawnNeed(const Supply& supply) {
    return Spawns::isDue(supply.left, supply.alive);
}

void takeSpawned(Chip& spawned, std::string_view /*spawnCode*/) {
    if (context().level().endGameInitialized || !Spawns::isPlaceholder(&spawned)) {
        return;
    }
    const auto due = std::ranges::find_if(ofLevel().supplies, isSpawnNeed);
    if (due == ofLevel().supplies.end()) {
        return;
    }
    Spawns::take(due->left, spawned, due->kind.chipType);
    if (due->kind.colorID != SpawnManager::DEFAULT_COLOR) {
        spawned.colorId = due->kind.colorID;
    }
}

} // namespace

void SpawnManager::init(const Value& blockerSettings) {
    ofLevel().kinds = KINDS;
    ofLevel().supplies.clear();
    for (const auto& [key, settings] : blockerSettings.members()) {
        if (const SpawnElementConfig kind = kindOf(key); !kind.chipType.empty()) {
            const int every = settings["spawn"].toInt();
            ofLevel().supplies.push_back({kind, {every, settings["max"].toInt(), every}});
        }
    }
    SpawnTakers::ofGame().join(&takeSpawned);
    context().bus().addEventListener(GameEvents::STATE_CHANGE, callback(onStateChange));
}

void SpawnManager::destroy() {
    ofLevel().kinds = {};
    ofLevel().supplies.clear();
    SpawnTakers::ofGame().leave(&takeSpawned);
    context().bus().removeEventListener(GameEvents::STATE_CHANGE, callback(onStateChange));
}

void SpawnManager::addChipCount(std::string_view chipType, int colorId) {
    count(chipType, colorId, +1);
}

void SpawnManager::removeChipCount(std::string_view chipType, int colorId) {
    count(chipType, colorId, -1);
}

std::string_view SpawnManager::getChipTypeByMapKey(std::string_view mapKey) {
    return kindOf(mapKey).chipType;
}

int SpawnManager::getChipColorByMapKey(std::string_view mapKey) {
    return kindOf(mapKey).colorID;
}

std::string_view SpawnManager::getMapKeyByChipType(std::string_view chipType, int colorId) {
    const auto found = std::ranges::find_if(
        ofLevel().kinds, [&](const auto& kind) { return kind.chipType == chipType && kind.colorID == colorId; });
    return found == ofLevel().kinds.end() ? std::string_view() : found->mapKey;
}

} // namespace skyrowan
