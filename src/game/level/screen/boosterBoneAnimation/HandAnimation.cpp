/*
 * Moves an arm from y 0 down to its target, plays the initial animation there and moves it back up
 * before destroying itself. The steps chain through callbacks: apply starts reach, the end of that
 * move calls onReached, and the end of the animation calls withdraw.
 */
#include "game/level/screen/boosterBoneAnimation/HandAnimation.h"

#include "engine/time/Tween.h"
#include "foundation/Log.h"
#include "game/animation/bones/IBoneAnimation.h"

#include <exception>

namespace skyrowan {
namespace {

constexpr double SCALE = 0.28;
constexpr double MOVE_TIME = 0.25;

} // namespace

void HandAnimation::onAnimationInit() {
    BoosterBoneAnimation::onAnimationInit();
    scaleView(fieldScale().y, SCALE);
    _animation->gotoAndStop(INITIAL_ANIMATION);
    _animation->setCurrentAnimationName({});
    apply();
}

void HandAnimation::apply() {
    BoosterBoneAnimation::apply();
    if (_animation) {
        reach();
    }
}

void HandAnimation::reach() {
    _motions.cancel();
    // Read before setY(0) below overwrites it; the move needs it as its end point.
    _targetY = _animation->y();
    // An arm that is too short to reach the cell from the top of the screen is stretched.
    if (_targetY > _animation->height()) {
        // A target of 900 with a height of 600 makes the height 900.
        _animation->setHeight(_targetY);
    }
    _animation->setY(0);
    _animation->setToSetupPose();
    playOnce("prepare");
    move(setting("moveTime", MOVE_TIME))
        .animate("y", _targetY)
        .setOnComplete(callback(this, &HandAnimation::onReached));
    _animation->setVisible(true);
}

void HandAnimation::onReached() {
    try {
        _animation->setToSetupPose();
        playOnce(INITIAL_ANIMATION, callback(this, &HandAnimation::withdraw));
        listenForApply(callback(this, &HandAnimation::onApply));
    } catch (const std::exception& error) {
        Log::cherror(Log::CH_SKELVA, "HandAnimation |", error.what());
        destroy();
    }
}

void HandAnimation::withdraw() {
    if (!_animation) {
        return;
    }
    _animation->setToSetupPose();
    move(setting("moveTime", MOVE_TIME)).animate("y", 0).setOnComplete(callback(this, &HandAnimation::destroy));
    playOnce("deactivate");
}

void HandAnimation::removeAnimation() {
    _motions.cancel();
    BoosterBoneAnimation::removeAnimation();
}

} // namespace skyrowan
