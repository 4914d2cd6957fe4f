#pragma once

#include "game/ui/views/DialogView.h"

namespace skyrowan {

/// A chip's view, with a bone animation "chipAnim" and particles "createAnim"; either may be missing.
class GameChipView : public DialogView {
public:
    void startJumpAnimation() { playOnce("startJump", "flyJump"); }
    void stopJumpAnimation() { playOnce("stopJump", "idle"); }
    void startIdleAnimation() { playOnce("idle"); }
    void playFlyingTargetAnimation();
    void playCreateAnimation();

private:
    /// Without a loop's name, the one before goes on afterwards.
    void playOnce(const std::string& name, const std::string& loopName = {});
};

} // namespace skyrowan
