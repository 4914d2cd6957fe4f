#pragma once

#include "game/level/screen/boosterBoneAnimation/BoosterBoneAnimation.h"

namespace skyrowan {

/// The single-chip booster's hand: it reaches down from the top of the screen to the cell and takes the chip.
class HandAnimation : public BoosterBoneAnimation {
public:
    std::string animConfigKey() const override { return "HandBooster"; }
    void apply() override;

protected:
    void onAnimationInit() override;
    void removeAnimation() override;

private:
    void reach();
    void onReached();
    void withdraw();

    double _targetY = 0;
};

} // namespace skyrowan
