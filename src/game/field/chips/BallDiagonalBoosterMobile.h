#pragma once

#include "game/field/chips/BlastingBall.h"

namespace skyrowan {

/// A diagonal chip, which clears both diagonals through its cell.
class BallDiagonalBoosterMobile : public BlastingBall {
public:
    void construct(int colorId, bool fromChild = false);

protected:
    std::string animationViewName() const override;
    std::string textureName() const override;
    Firings::Kind firingKind() const override { return Firings::Kind::DIAGONAL; }
};

/// A helper's diagonal chip, with short beams.
class BallDiagonaLimitedBoosterMobile : public BallDiagonalBoosterMobile {
public:
    void construct(int colorId, bool fromChild = false);
};

} // namespace skyrowan
