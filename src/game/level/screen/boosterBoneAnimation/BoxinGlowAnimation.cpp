/*
 * Punches at the row's first cell, slides along the row at the pace of the booster's blast, then
 * withdraws. The apply step starts as soon as the skeleton is ready; the clip's event sets the
 * booster off and starts the slide, whose end leads to the closing clip and destruction.
 */
#include "game/level/screen/boosterBoneAnimation/BoxinGlowAnimation.h"

#include "engine/time/Tween.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/FieldConfig.h"
#include "game/rules/boosters/BoosterLineDestroyerMobile.h"

namespace skyrowan {
namespace {

constexpr double SCALE = 0.5;
constexpr double START_X = 0.25;
constexpr double START_Y = 0.3;
constexpr double BACK_TIME = 0.2;

} // namespace

void BoxinGlowAnimation::onAnimationInit() {
    BoosterBoneAnimation::onAnimationInit();
    scaleView(fieldScale().x, SCALE);
    apply();
}

void BoxinGlowAnimation::apply() {
    BoosterBoneAnimation::apply();
    if (!_animation) {
        return;
    }
    _animation->moveTo(_animation->x() - setting("startX", START_X) * _animation->width(),
                       _animation->y() + setting("startY", START_Y) * _animation->height());
    playFromSetupPose();
    listenForApply(callback(this, &BoxinGlowAnimation::onApply));
}

void BoxinGlowAnimation::onApply() {
    BoosterBoneAnimation::onApply();
    // The booster's effect has just run and may have led to destroy, so the view is checked again.
    if (!_animation) {
        return;
    }
    auto* line = as<BoosterLineDestroyerMobile>(_booster.get());
    const double distance = line ? line->elementsBlowX() : 0;
    const double cellWidth = FieldMobile::config() ? FieldMobile::config()->cellSizeX : 0;
    // A distance of 350 with cells 50 wide gives 7 cells; at 0.05 s each the slide lasts 0.35 s.
    // The distance is in the field's units, so the target below scales it to the stage.
    const int cells = cellWidth > 0 ? static_cast<int>(distance / cellWidth) : 0;
    const double perCell = line ? line->delay() : 0;
    move(cells * perCell)
        .animate("x", _animation->x() + distance * fieldScale().x)
        .setOnComplete(callback(this, &BoxinGlowAnimation::slideBack));
}

void BoxinGlowAnimation::slideBack() {
    if (!_animation) {
        return;
    }
    move(setting("backTime", BACK_TIME)).animate("x", 0);
    playOnce("deactivate", callback(this, &BoxinGlowAnimation::destroy));
}

} // namespace skyrowan
