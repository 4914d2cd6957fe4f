/*
 * Drops the bomb onto its cell and bursts it there. Once the skeleton is ready, the fall starts
 * together with a timer that calls the apply step. That step plays the clip once: the clip's event
 * sets the booster off and its end destroys the animation.
 */
#include "game/level/screen/boosterBoneAnimation/BigBlowAnimation.h"

#include "engine/time/Clock.h"
#include "engine/time/Transitions.h"
#include "engine/time/Tween.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {
namespace {

constexpr double SCALE = 0.5;
constexpr double FALL_TIME = 0.8;
// Counted from the start of the fall, not its end: with both defaults the clip begins 0.18 s into
// a 0.8 s drop, 0.62 s before landing.
constexpr double APPLY_DELAY = 0.18;

} // namespace

void BigBlowAnimation::onAnimationInit() {
    BoosterBoneAnimation::onAnimationInit();
    const Point field = fieldScale();
    _animation->setScaleX(field.x * setting("scale", SCALE));
    _animation->setScaleY(field.y * setting("scale", SCALE));
    fall();
    _animation->gotoAndStop(INITIAL_ANIMATION);
}

void BigBlowAnimation::fall() {
    context().get<Sounds>().playSound(FLY_SOUND);
    _animation->setVisible(true);
    // The base has just placed the view at its cell, so this must be read before y is overwritten.
    const double targetY = _animation->y();
    _animation->setY(-_animation->height());
    _motions.hold(
        Clock::main().delayCall(callback(this, &BigBlowAnimation::apply), setting("delayStart", APPLY_DELAY)));
    move(setting("delay", FALL_TIME), Transitions::EASE_IN).animate("y", targetY);
}

void BigBlowAnimation::apply() {
    BoosterBoneAnimation::apply();
    if (!_animation) {
        return;
    }
    playOnce(INITIAL_ANIMATION, callback(this, &BigBlowAnimation::destroy));
    _animation->setVisible(true);
    listenForApply(callback(this, &BigBlowAnimation::onApply));
}

void BigBlowAnimation::removeAnimation() {
    context().get<Sounds>().stopSound(FLY_SOUND);
    BoosterBoneAnimation::removeAnimation();
}

} // namespace skyrowan
