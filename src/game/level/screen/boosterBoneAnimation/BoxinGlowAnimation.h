#pragma once

#include "game/level/screen/boosterBoneAnimation/BoosterBoneAnimation.h"

namespace skyrowan {

/// The row booster's boxing glove: it punches in at the row's first cell and slides along the row.
class BoxinGlowAnimation : public BoosterBoneAnimation {
public:
    std::string animConfigKey() const override { return "BoxinGlove"; }
    void apply() override;

protected:
    void onAnimationInit() override;
    void onApply() override;

private:
    void slideBack();
};

} // namespace skyrowan
