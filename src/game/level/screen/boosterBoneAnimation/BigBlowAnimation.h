#pragma once

#include "game/level/screen/boosterBoneAnimation/BoosterBoneAnimation.h"

namespace skyrowan {

/// The bomb booster's bomb, and the animation of any booster without one of its own: it falls onto the cell and
/// bursts.
class BigBlowAnimation : public BoosterBoneAnimation {
public:
    static constexpr auto FLY_SOUND = "sound_booster_candybomb_fly";

    std::string animConfigKey() const override { return "BigBlow"; }
    void apply() override;

protected:
    void onAnimationInit() override;
    void removeAnimation() override;

private:
    void fall();
};

} // namespace skyrowan
