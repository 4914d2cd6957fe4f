#pragma once

#include "game/animation/bones/BaseAnimationProperties.h"

#include <string>
#include <vector>

namespace skyrowan {

class TweenPackage;

/// The member "direction" of a special chip's animation entry.
class GameChipTopDecorationConfig : public Record<GameChipTopDecorationConfig> {
public:
    static void describe(Members<GameChipTopDecorationConfig>& members);

    std::string viewName;
};

/// An idle animation that a few chips of one type play at intervals; an entry of "ballsIdlePeriodicAnimations".
class BallPeriodicAnimationData : public Record<BallPeriodicAnimationData> {
public:
    static void describe(Members<BallPeriodicAnimationData>& members);

    /// The entry's key.
    std::string chipType;
    /// "tween", "particles" or "custom".
    std::string animationType;
    /// Before each cycle, and the most that a "custom" one adds for each chip.
    double delay = 0;
    double randomDeltaDelay = 0;
    /// How many chips a cycle animates, give or take the variance.
    unsigned count = 0;
    unsigned countVariance = 0;
    /// The tween package.
    std::string configName;
    std::string pexName;
    std::string textureName;
    /// For `GameChip::createIdleAnimation`.
    Value params;
    bool isTargetReset = false;
    /// The chip's member that is animated in place of its main view.
    std::string customTargetName;

    // The cycle that is pending or running.
    int delayedCall = -1;
    std::vector<Ref<TweenPackage>> tweens;
};

/// The drawing order of one chip type; an entry of "gameChipsPositions".
class GameChipPositionData : public Record<GameChipPositionData> {
public:
    static void describe(Members<GameChipPositionData>& members);

    /// The entry's key.
    std::string chipType;
    /// Compared as text, so "10" comes before "9".
    std::string positionPriority;
    /// The chip of the least column and row ends on top.
    bool isLeftBottom = false;
};

/// The counts of removed balls that earn each praise, from one level on.
class SplashCombinationsConfig : public Record<SplashCombinationsConfig> {
public:
    static void describe(Members<SplashCombinationsConfig>& members);

    int level = 1;
    std::vector<int> scores;
};

/// The animation entry "SplashAnimation".
class SplashAnimationConfig : public Record<SplashAnimationConfig, BaseAnimationProperties> {
public:
    static void describe(Members<SplashAnimationConfig>& members);

    /// The index of the highest praise that so many balls earn on that level; -1 for none.
    int comboIndex(int levelId, double ballsRemoved) const;

    std::string animationName;
    /// One for each combo index.
    std::vector<std::string> skins;
    /// By ascending level.
    std::vector<Ref<SplashCombinationsConfig>> combinations;
};

} // namespace skyrowan
