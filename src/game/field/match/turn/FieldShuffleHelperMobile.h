#pragma once

#include "game/animation/bones/BaseAnimationProperties.h"
#include "game/board/Shuffle.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class BallMobile;
class FieldMobile;
class IBoneAnimation;

/// How a reshuffle looks, from the display entry "FieldShuffleHelperMobile".
class FieldShuffleHelperConfig : public Record<FieldShuffleHelperConfig, BaseAnimationProperties> {
public:
    static void describe(Members<FieldShuffleHelperConfig>& members);

    std::string animationName;
    double animationScale = 1;
    double animationShowDuration = 0.5;
    double ballUpAlpha = 1;
    double putBallUpDuration = 0.5;
    double dropBallDownDuration = 0.5;
    double dropBallDownDelay = 1;
};

/// Rearranges the balls when no move is left, recolouring a few if no colour has three.
class FieldShuffleHelperMobile : public Object {
public:
    void construct();
    /// Takes `context().level().field`.
    void initialization();
    void destroy();

    /// False when no reshuffle can help; the balls then stand as they did. `force` skips the test for room.
    bool shuffle(bool force = false);

private:
    struct Records;

    /// Rearranges the balls' records, and then the balls' views as their records now stand.
    bool tryToShuffle(Records& records);

    void putBallsUp(const std::vector<GridPoint>& movable);
    void putBallUp(BallMobile* ball);
    void dropBallDown(BallMobile* ball, bool wasTouchable);
    void showAnimation();
    void hideAnimation();
    void disposeAnimation();

    Weak<FieldMobile> _field;
    /// Empty after `destroy`.
    Ref<FieldShuffleHelperConfig> _config;
    Ref<IBoneAnimation> _animation;
    Shuffle::Recoloring _needed;
    /// Swapping passes of the current shuffle.
    int _replacedCount = 0;
};

} // namespace skyrowan
