/*
 * Plays the bomb's clip in place and sets the booster off at the clip's event. The next state
 * change destroys it, not the end of the clip.
 */
#include "game/level/screen/boosterBoneAnimation/ColorBomb.h"

#include "game/animation/bones/IBoneAnimation.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {

void ColorBomb::onAnimationInit() {
    BoosterBoneAnimation::onAnimationInit();
    // Without an entry the view's scale is left alone, so the default of 1 is never used.
    if (hasSetting("scale")) {
        scaleView(DisplayManager::textScale(), 1);
    }
    if (std::exchange(_isApplyWaiting, false)) {
        apply();
    }
}

void ColorBomb::apply() {
    // A request that comes too early is remembered, and the set-up runs it once.
    if (_animation && !_animation->isReady()) {
        _isApplyWaiting = true;
        return;
    }
    BoosterBoneAnimation::apply();
    if (!_animation) {
        return;
    }
    playFromSetupPose();
    listenForApply(callback(this, &ColorBomb::onApply));
    _turn.listen(context().bus(), GameEvents::STATE_CHANGE, callback(this, &ColorBomb::destroy));
}

void ColorBomb::destroy() {
    _turn.cancel();
    BoosterBoneAnimation::destroy();
}

} // namespace skyrowan
