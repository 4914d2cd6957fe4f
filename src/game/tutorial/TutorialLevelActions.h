#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyrowan {

class BallMobile;
class TutorialStepData;

/// What a step changes on the level it teaches: the booster that it lends, the chips that may be swapped or aimed at,
/// and the level's own moments that a step starts.
class TutorialLevelActions {
public:
    TutorialLevelActions() = delete;

    /// A field step that shows a booster lends one when the player has none.
    static void lendBooster(const TutorialStepData& step);
    /// Lets only the hand's swap be made, and locks the chips under the darkening.
    static void lockSwitches(const TutorialStepData& step);
    /// The gingerbread man's step and the basket's, which the configuration names.
    static void applySpecialConditions(const TutorialStepData& step);
    /// The balls on the cells that the step allows the booster, or all of them when it allows none.
    static std::vector<Ref<BallMobile>> ballsAllowedForBooster(const TutorialStepData* step, int boosterId,
                                                               const std::vector<Ref<BallMobile>>& balls);
};

} // namespace skyrowan
