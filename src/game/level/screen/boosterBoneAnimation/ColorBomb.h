#pragma once

#include "game/level/screen/boosterBoneAnimation/BoosterBoneAnimation.h"

namespace skyrowan {

/// The colour bomb booster's bomb, which bursts where its icon has flown and goes with the next change of turn.
class ColorBomb : public BoosterBoneAnimation {
public:
    std::string animConfigKey() const override { return "ColorBomb"; }
    void apply() override;
    void destroy() override;

protected:
    void onAnimationInit() override;

private:
    Scope _turn;
    /// The icon may land before the skeleton is built.
    bool _isApplyWaiting = false;
};

} // namespace skyrowan
