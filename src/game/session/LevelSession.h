#pragma once

#include "engine/core/Ref.h"
#include "game/session/GameStates.h"

#include <string>
#include <vector>

namespace skyrowan {

class DisplayObjectContainer;
class FieldMobile;
class LevelInfo;
class LightAnimation;
class MathRandom;

/// The state of the level being prepared or played, which `GVars` reads and writes for the folders.
struct LevelSession {
    /// Empty outside a level.
    Ref<FieldMobile> field;
    /// The level screen's view.
    Ref<DisplayObjectContainer> globalLayerMobile;
    Ref<LevelInfo> currentLevel;
    /// Draws the starting colours; each field replaces it. Made as first asked.
    Ref<MathRandom> rand;
    /// The garlands of lights around the field and its decorations (`LightAnimation::of`).
    Ref<LightAnimation> lights;
    GameStates state = GameStates::IDLE;
    /// The sequence of winning or losing has begun.
    bool endGameInitialized = false;
    /// The goals banner has closed.
    bool initialized = false;
    /// A colour bomb's blast is running.
    bool bombBlowing = false;
    /// What was paid to weaken the level's boss, or 0.
    int levelEasingBoughtPrice = 0;
};

/// The flags that outlive a level and its screens, which `GVars` reads and writes for the folders.
struct PlayFlags {
    std::string realm = "Lobby";
    /// The background episode whose level is being played; empty when there is none.
    std::string realmBackground;
    /// The level just won had not been won before.
    bool isNewLevelComplete = false;
    bool isBonusLevel = false;
    bool isOptionalLevel = false;
    /// The game that start-up began by itself is running.
    bool isFirstPlay = false;
    /// The installation's very first game has not been counted yet.
    bool isUnicCondition = false;
    bool firstLevelFailed = true;
    /// Today's free spin has been used.
    bool isFreeBonusUsed = false;
    /// The start dialog's choice of boosters, whatever the level.
    std::vector<int> chosenBoosters;
};

} // namespace skyrowan
