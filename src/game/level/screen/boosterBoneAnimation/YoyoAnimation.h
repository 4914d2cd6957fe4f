#pragma once

#include "game/level/screen/boosterBoneAnimation/BoosterBoneAnimation.h"

namespace skyrowan {

/// The column booster's yo-yo: it drops from the top of the screen down the column and climbs back.
class YoyoAnimation : public BoosterBoneAnimation {
public:
    std::string animConfigKey() const override { return "YoyoBooster"; }
    void apply() override;

protected:
    void onAnimationInit() override;

private:
    void descend();
    void onDescended();
    void climbBack();

    bool _isClimbing = false;
};

} // namespace skyrowan
