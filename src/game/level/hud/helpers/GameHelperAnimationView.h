#pragma once

#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class DialogView;
class DisplayObject;
class IBoneAnimation;
class Tween;

/// The dragon of a helper slot: plays one animation once, then loops the one named current.
class GameHelperAnimationView : public Object {
public:
    static constexpr auto NOT_AVAILABLE = "locked";
    static constexpr auto AVAILABLE = "sad_ice";
    static constexpr auto ENABLED = "jump2";
    static constexpr auto DISABLED = "sad";
    static constexpr auto IDLE = "idle";
    static constexpr auto JUMP = "jump";
    static constexpr auto COLLECT = "chew";

    void construct(DialogView* view, const std::string& path);

    void setNotAvailableState() { playThenLoop(NOT_AVAILABLE); }
    void setAvailableState() { playThenLoop(AVAILABLE); }
    void setEnableState() { playThenLoop(ENABLED); }
    /// During a jump only names what loops after it.
    void setDisableState() { playUnlessJumping(DISABLED); }
    void setUsedState() { playUnlessJumping(IDLE); }
    void playIdleAnimation();
    void playJumpAnimation() { playThenLoop(JUMP); }
    void playCollectAnimation() { playOnceKeepingLoop(COLLECT); }
    /// Plays once without becoming current; the current one loops after it.
    void playOnceKeepingLoop(const std::string& name);
    /// Tweens over 1 s to the start scale plus the value.
    void setScale(double value);
    const std::string& currentAnimation() const { return _current; }
    void dispose();

private:
    void setCurrent(const std::string& name);
    void playThenLoop(const std::string& name);
    void playUnlessJumping(const std::string& name);
    void loopCurrent();

    Ref<IBoneAnimation> _animation;
    Ref<DisplayObject> _block;
    Ref<Tween> _scaleTween;
    double _startScale = 1;
    std::string _current;
};

} // namespace skyrowan
