#pragma once

#include "foundation/records/Record.h"

#include <array>
#include <string>

namespace skyrowan {

/// One pose of a falling ball's view, and the time to reach it.
struct Squash {
    double seconds = 0;
    /// Shares of the fitted scale.
    double scaleX = 1;
    double scaleY = 1;
    /// How far above its rest the view stands.
    double lift = 0;
};

/// How balls stretch as they start to fall and squash as they land, from the animation entry "BallMobile".
class BallTweenData : public Record<BallTweenData> {
public:
    enum LandingPhase : std::size_t { END_FALLING, MOVE_DOWN, MOVE_UP, PRE_SCALE, STOP, LANDING_PHASES };

    static void describe(Members<BallTweenData>& members);
    /// The one that all balls of the game share.
    static Ref<BallTweenData> ofGame();

    Squash fallStart() const;
    std::array<Squash, LANDING_PHASES> landing() const;
    /// One of `landing`, without the others: each phase of every landing asks for its own.
    Squash landingPhase(std::size_t phase) const;

    double startFallingDuration = 0.2;
    double startFallingScaleX = 0.8;
    double startFallingScaleY = 1.1;
    double startFallingSpace = -5;
    double endFallingDuration = 0.08;
    double endFallingScaleX = 1;
    double endFallingScaleY = 1;
    double endFallingSpaceY = -15;
    double moveDownDuration = 0.08;
    double moveDownScaleX = 1.3;
    double moveDownScaleY = 0.7;
    double moveDownSpaceY = -30;
    double moveUpDuration = 0.08;
    double moveUpScaleX = 0.9;
    double moveUpScaleY = 1.1;
    double moveUpSpaceY = 0;
    double preScaleDuration = 0.08;
    double preScaleScaleX = 1;
    double preScaleScaleY = 1;
    double preScaleSpaceY = 0;
    double stopFallingDuration = 0.8;
    std::string transition = "linear";
};

} // namespace skyrowan
