/*
 * Turns touches into a brightening highlight and a release callback. A touch that begins puts the
 * shared filter on the button and tweens its brightness up; one that ends may run the callback,
 * then fades the filter and removes it. Listening starts with `activate()`, also through
 * `setTouchCallback()`, and stops with `disable()`.
 */
#include "game/ui/widgets/SButton.h"

#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/utils/FatFingersUtil.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/BallColorFilter.h"

namespace skyrowan {
namespace {

constexpr double HIGHLIGHT_BRIGHTNESS = 0.1;

/// The pressed button's filter: one serves all the game's buttons, since only the pressed one carries it.
struct Highlight {
    Ref<BallColorFilter> filter;
};

const Ref<BallColorFilter>& highlightFilter() {
    Ref<BallColorFilter>& filter = context().one<Highlight>().filter;
    if (!filter) {
        filter = make<BallColorFilter>();
    }
    return filter;
}

} // namespace

void SButton::dispose() {
    _touchCallback = nullptr;
    Button::dispose();
}

void SButton::setTouchCallback(Callback<> onRelease) {
    _touchCallback = std::move(onRelease);
    activate();
}

void SButton::activate() {
    addEventListener(TouchEvent::TOUCH, callback(this, &SButton::onHighlightTouch));
}

void SButton::disable() {
    removeEventListener(TouchEvent::TOUCH, callback(this, &SButton::onHighlightTouch));
}

void SButton::onHighlightTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::Began)) {
        highlight();
    } else if (Touch* touch = event.getTouch(this, TouchPhase::Ended)) {
        // A cancelled touch, or one released outside the padding area, skips the callback but
        // still fades the highlight.
        if (!touch->cancelled() && FatFingersUtil::isInPaddingArea(this, touch)) {
            _touchCallback();
        }
        fadeHighlight();
    }
}

void SButton::highlight() {
    if (!DisplayManager::isHW()) {
        return;
    }
    // The shared filter may still carry the brightness of an earlier press, so it starts again
    // from 0.
    highlightFilter()->setBrightness(0);
    setFilter(highlightFilter());
    Clock::main().tween(highlightFilter(), HIGHLIGHT_DURATION).animate("brightness", HIGHLIGHT_BRIGHTNESS);
}

void SButton::fadeHighlight() {
    // If there is no highlight to fade, as when another filter has taken its place, whatever
    // filter is set goes at once without a tween.
    if (!DisplayManager::isHW() || !is<BallColorFilter>(filter())) {
        return setFilter(nullptr);
    }
    Clock::main().tween(filter(), HIGHLIGHT_DURATION).animate("brightness", 0).setOnComplete(callback(this, [this] {
        setFilter(nullptr);
    }));
}

} // namespace skyrowan
