#pragma once

#include "game/field/chips/bomb/BallBombViewControllerV2.h"

namespace skyrowan {

/// Plays a colour bomb's blast with slices of the bomb flying from the middle of the field, each with a trail.
class BallBombViewControllerV3 : public BallBombViewControllerV2 {
protected:
    void createSpallAnimation(GameChip* target, bool fromBomb, bool colored) override;

private:
    void addTrail(Image* slice) const;
};

} // namespace skyrowan
