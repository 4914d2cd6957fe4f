/*
 * Binds the fields of the chip effect records to the keys that the configuration uses for them,
 * and works out which praise a number of removed balls earns on a level.
 */
#include "game/field/effects/ChipEffectConfigs.h"

namespace skyrowan {

void GameChipTopDecorationConfig::describe(Members<GameChipTopDecorationConfig>& members) {
    members.field("viewName", &GameChipTopDecorationConfig::viewName);
}

// The pending call and the tweens of a cycle are not bound here: they are state of the running
// cycle, not part of the entry.
void BallPeriodicAnimationData::describe(Members<BallPeriodicAnimationData>& members) {
    members.field("chipType", &BallPeriodicAnimationData::chipType);
    members.field("animationType", &BallPeriodicAnimationData::animationType);
    members.field("delay", &BallPeriodicAnimationData::delay);
    members.field("randomDeltaDelay", &BallPeriodicAnimationData::randomDeltaDelay);
    members.field("count", &BallPeriodicAnimationData::count);
    members.field("countVariance", &BallPeriodicAnimationData::countVariance);
    members.field("configName", &BallPeriodicAnimationData::configName);
    members.field("pexName", &BallPeriodicAnimationData::pexName);
    members.field("textureName", &BallPeriodicAnimationData::textureName);
    members.field("params", &BallPeriodicAnimationData::params);
    members.field("isTargetReset", &BallPeriodicAnimationData::isTargetReset);
    members.field("customTargetName", &BallPeriodicAnimationData::customTargetName);
}

void GameChipPositionData::describe(Members<GameChipPositionData>& members) {
    members.field("chipType", &GameChipPositionData::chipType);
    members.field("positionPriority", &GameChipPositionData::positionPriority);
    members.field("isLeftBottom", &GameChipPositionData::isLeftBottom);
}

void SplashCombinationsConfig::describe(Members<SplashCombinationsConfig>& members) {
    members.field("level", &SplashCombinationsConfig::level);
    members.field("scores", &SplashCombinationsConfig::scores);
}

void SplashAnimationConfig::describe(Members<SplashAnimationConfig>& members) {
    members.field("animationName", &SplashAnimationConfig::animationName);
    members.field("skins", &SplashAnimationConfig::skins);
    members.field("combinations", &SplashAnimationConfig::combinations);
}

// Goes from the last table to the first, so with ascending levels the latest table that the level
// has reached is tried first. If none of its scores is met, the earlier tables still get a turn.
// With tables {level 1: 10, 20} and {level 5: 15, 30}, 25 balls on level 6 give 0 from the second
// table, and 12 balls give 0 from the first.
int SplashAnimationConfig::comboIndex(int levelId, double ballsRemoved) const {
    for (auto table = combinations.rbegin(); table != combinations.rend(); ++table) {
        const std::vector<int>& scores = (*table)->scores;
        // The size is cast before the subtraction, so an empty list starts at -1 and is skipped
        // instead of wrapping round.
        for (int index = static_cast<int>(scores.size()) - 1; index >= 0 && (*table)->level <= levelId; --index) {
            if (scores[index] <= ballsRemoved) {
                return index;
            }
        }
    }
    return -1;
}

} // namespace skyrowan
