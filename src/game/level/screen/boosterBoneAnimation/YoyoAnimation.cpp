/*
 * Drops the view from y 0 to the line's blow height, applies the booster, waits and climbs back
 * before destroying itself. Two events lead to climbBack: the delay after the descent and the
 * skeleton's own "apply" event. The _isClimbing flag lets the first of them through and turns the
 * other away.
 */
#include "game/level/screen/boosterBoneAnimation/YoyoAnimation.h"

#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/FieldConfig.h"
#include "game/rules/boosters/BoosterLineDestroyerMobile.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

constexpr double SCALE = 0.7;
constexpr double START_X = 0.1;
constexpr double BACK_DELAY = 0.5;
constexpr double BACK_TIME = 0.2;

} // namespace

void YoyoAnimation::onAnimationInit() {
    BoosterBoneAnimation::onAnimationInit();
    scaleView(fieldScale().y, SCALE);
    listenForApply(callback(this, &YoyoAnimation::climbBack));
    apply();
}

void YoyoAnimation::apply() {
    BoosterBoneAnimation::apply();
    if (!_animation) {
        // With no view to animate, the booster still takes effect at once.
        onApply();
        destroy();
        return;
    }
    _animation->moveTo(_animation->x() + setting("startX", START_X) * _animation->width(), 0);
    playFromSetupPose();
    descend();
}

void YoyoAnimation::descend() {
    auto* line = as<BoosterLineDestroyerMobile>(_booster.get());
    const double targetY = line ? line->elementsBlowY() : 0;
    const double fieldTop = context().level().field ? context().level().field->localToGlobal({0, 0}).y : 0;
    const double cellHeight = FieldMobile::config() ? FieldMobile::config()->cellSizeY : 0;
    // The time grows with the whole cells passed: a target of 460, a field top of 100 and cells of
    // 60 give 6, so a delay of 0.05 makes the drop last 0.3 s.
    const int cells = cellHeight > 0 ? static_cast<int>((targetY - fieldTop) / cellHeight) : 0;
    const double perCell = line ? line->delay() : 0;
    move(cells * perCell).animate("y", targetY).setOnComplete(callback(this, &YoyoAnimation::onDescended));
}

void YoyoAnimation::onDescended() {
    if (_isClimbing) {
        return;
    }
    onApply();
    _motions.hold(Clock::main().delayCall(callback(this, &YoyoAnimation::climbBack), setting("backDelay", BACK_DELAY)));
}

void YoyoAnimation::climbBack() {
    // The exchange sets the flag even when there is no view, so a second call ends here.
    if (std::exchange(_isClimbing, true) || !_animation) {
        return;
    }
    // A skeleton's "apply" may cut the descent short; the booster still takes effect, once.
    if (!_isBoosterUsed) {
        _motions.cancel();
        onApply();
    }
    stopListeningForApply();
    move(setting("backTime", BACK_TIME)).animate("y", 0).setOnComplete(callback(this, &YoyoAnimation::destroy));
}

} // namespace skyrowan
