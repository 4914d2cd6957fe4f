/*
 * Swells a chip's views and lets them settle again in two tweens, the second started when the
 * first completes. `swellChip` chooses the views and the rest state of each, `swellView` sends a
 * view out, and `settleView` brings it back to that rest state. An unset place or scale in the
 * rest state means that the way back leaves it alone.
 */
#include "game/field/effects/reactions/ChipSwellAnimation.h"

#include "engine/display/Display.h"
#include "game/field/effects/GameChipDecoration.h"
#include "game/field/effects/GameChipTopDecoration.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"

namespace skyrowan {

void ChipSwellAnimation::swellChip(GameChip& chip, const Swell& swell) {
    // A swell only shows, so where nobody sees the field the reaction plays its time with the chips left at rest.
    if (!Display::mayBeSeen()) {
        return;
    }
    // A view that an earlier reaction has pushed aside must come home too.
    const auto home = swell.offset ? chip.posSprite().value_or(Point()) : chip.posSprite();
    swellView(chip.sprite(), swell, {home, chip.originScale()});
    if (const auto* ball = as<BallMobile>(&chip); ball && ball->isMoved()) {
        return;
    }
    // The decoration's home is the chip's own position, and having no rest scale it is moved but
    // never scaled.
    swellView(chip.decoration(), swell, {Point{chip.x(), chip.y()}});
    if (const auto& marker = chip.direction()) {
        swellView(marker->topView(), swell, {marker->topViewPos(), marker->originalScaleTopView()});
    }
}

void ChipSwellAnimation::swellView(DisplayObject* view, const Swell& swell, const Rest& rest) {
    if (!view) {
        return;
    }
    // Earlier tweens are dropped first, so that two reactions do not pull at one view. The next
    // line restores the alpha that a dropped fade may have left part way.
    removeTweensIdsByObject(view, context().level().field->animationClock());
    view->setAlpha(1);
    Tween& tween = addTween(view, swell.seconds, swell.transition).setDelay(swell.delay);
    if (swell.offset) {
        tween.moveTo(view->x() + swell.offset->x, view->y() + swell.offset->y);
    }
    if (rest.scale) {
        // The factor applies to the rest scale, not the current one, so repeated swells do not add
        // up: a rest scale of 0.8 swollen by 1.25 always aims at 1.
        tween.scaleTo(*rest.scale * swell.scale);
    }
    // `swell` and `rest` are captured by value, because the caller's objects may be gone by the
    // time the tween ends.
    tween.setOnComplete(callback(view, [view, swell, rest] { settleView(view, swell, rest); }));
}

void ChipSwellAnimation::settleView(DisplayObject* view, const Swell& swell, const Rest& rest) {
    Tween& tween = addTween(view, swell.seconds, swell.transition);
    if (rest.place) {
        tween.moveTo(rest.place->x, rest.place->y);
    }
    if (rest.scale) {
        tween.scaleTo(*rest.scale);
    }
    tween.setOnComplete(callback(view, [view] { removeTweensIdsByObject(view, nullptr); }));
}

} // namespace skyrowan
