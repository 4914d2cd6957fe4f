#pragma once

#include "engine/core/Ref.h"
#include "game/records/levelfiles/Grid.h"

#include <memory>

namespace skyrowan {

class BallMobile;
class BlockerMobile;

/// What a blast hits on one cell: the blocker, or else the ball.
struct BlowObject {
    Ref<BallMobile> ball;
    Ref<BlockerMobile> blocker;
};

/// The match pass, which decides what a swap or a fall has matched and blows it.
class FieldMatchChecker {
public:
    FieldMatchChecker() = delete;

    /// From a swap, a match spends the move and none takes the swap back. Without `updateMatrix`, whatever the blow
    /// matrix already holds counts as a match.
    static void checkThreeInLineMobile(bool fromSwapBalls, bool updateMatrix = true, bool ignoreActivated = false);

    /// The colours of the chips that were matched or blown. The field shares it only once a pass has ended, and the
    /// goals clear only the field's: that is how a pass sees what was blown during a colour bomb's hold.
    static Grid<int>& matrix() { return *matrixOfLevel(); }
    static void setMatrix(std::shared_ptr<Grid<int>> matrix) { matrixOfLevel() = std::move(matrix); }

private:
    /// The level's.
    static std::shared_ptr<Grid<int>>& matrixOfLevel();
};

} // namespace skyrowan
