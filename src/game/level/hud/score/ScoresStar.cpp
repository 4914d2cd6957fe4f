/*
 * Lights a star with a sound, a pop and a blink, either on a given display object or on an image
 * it makes itself. activate is the way in: it shows the star, and at the first call goes on to the
 * sound and decreaseStar, whose fade leads to the blink. Subclasses replace decreaseStar and can
 * reuse fadeIn to keep that chain.
 */
#include "game/level/hud/score/ScoresStar.h"

#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/display/BallColorFilter.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {
namespace {

constexpr double POP_SCALE = 3;
constexpr double POP_ALPHA = 0.3;
constexpr double BLINK_BRIGHTNESS = 0.2;

} // namespace

// init comes before activate, so subclasses have their resources ready. The mark is set before
// activate too, which makes an active star appear without sound or pop.
void ScoresStar::construct(DisplayObject* star, bool isActive) {
    _star = star ? star : getImage().get();
    init();
    _isActivated = isActive;
    if (isActive) {
        activate();
    }
}

Ref<DisplayObject> ScoresStar::getImage() {
    const Ref<Image> image = ImageManagerMobile::createImage(TEXTURE_NAME);
    // Integer division keeps the pivot on a whole pixel: a width of 45 gives 22.
    image->setPivotX(toInt32(image->width()) / 2);
    image->setPivotY(toInt32(image->height()) / 2);
    image->moveTo(image->pivotX(), image->pivotY());
    addChild(image);
    return image;
}

void ScoresStar::dispose() {
    _effects.cancel();
    Sprite::dispose();
}

void ScoresStar::activate() {
    setVisible(true);
    _star->setVisible(true);
    if (std::exchange(_isActivated, true)) {
        return;
    }
    if (soundEnabled) {
        playSound();
    }
    decreaseStar();
}

void ScoresStar::playSound() const {
    context().get<Sounds>().playSound(_soundName.empty() ? "sound_progress_star_on_map" : _soundName);
}

// The star starts three times as large and half a turn back, then settles at scale 1 and its
// former angle within 0.3 seconds.
void ScoresStar::decreaseStar() {
    const double upright = _star->rotation();
    _star->setScale(POP_SCALE);
    _star->setRotation(upright - PI);
    fadeIn(POP_ALPHA).scaleTo(1).animate("rotation", upright);
}

Tween& ScoresStar::fadeIn(double startAlpha) {
    // Removes a filter that an interrupted blink may have left on.
    _star->setFilter(nullptr);
    _star->setAlpha(startAlpha);
    Tween& tween = Clock::main().tween(_star, DECREASE_ANIMATION_DURATION).fadeTo(1);
    return _effects.hold(Ref(&tween))->setOnComplete(callback(this, &ScoresStar::blinkStar));
}

void ScoresStar::blinkStar() {
    if (!DisplayManager::isHW()) {
        return;
    }
    const auto filter = make<BallColorFilter>();
    _star->setFilter(filter);
    Tween& blink = Clock::main().tween(filter, BLINK_ANIMATION_DURATION).animate("brightness", BLINK_BRIGHTNESS);
    // The second pass runs backwards, so the brightness returns to its start before the filter is
    // taken off.
    blink.setRepeatCount(2).setReverse(true).setOnComplete(callback(this, [this] { _star->setFilter(nullptr); }));
    _effects.hold(Ref(&blink));
}

} // namespace skyrowan
