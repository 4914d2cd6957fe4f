#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <vector>

namespace skyrowan {

class BallMobile;
class DisplayObjectContainer;

/// What the board, the rules, the level screen and the common views ask of the tutorial: whether a step covers the
/// screen, which cells a step allows a booster, whether a step holds back a level's start. The tutorial answers it;
/// in a context not given its answer, these harmless answers stand, and the game plays as if there were no steps.
class TutorialGate : public Service {
public:
    virtual ~TutorialGate() = default;

    /// Whether a step shows over the screen, so that an armed booster acts above it.
    virtual bool isStepShowing() { return false; }
    /// The layer that a showing step draws on; none while no step shows.
    virtual DisplayObjectContainer* stepLayer() { return nullptr; }
    /// Hides whatever step shows, as a dialog opens over it.
    virtual void hide() {}
    /// The level and jigsaw screens call it when they are set up.
    virtual void gameStateStart() {}
    virtual bool hasStepsOnLevel(int /*levelId*/) { return false; }
    /// True when a map step of the level holds back its start dialog; with `runBlockerStep` it starts that step.
    virtual bool isShowLevelStartBlocked(int /*levelId*/, bool /*runBlockerStep*/) { return false; }
    /// The chips among `balls` that the level's step lets the booster take.
    virtual std::vector<Ref<BallMobile>> ballsAllowedForBooster(int /*boosterId*/,
                                                                const std::vector<Ref<BallMobile>>& balls) {
        return balls;
    }
};

} // namespace skyrowan
