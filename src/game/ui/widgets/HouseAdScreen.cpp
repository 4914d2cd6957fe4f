/*
 * Runs a timed full-screen ad and reports once whether it was watched to the end. Showing it puts
 * a screen into the root's locker container; construction builds the view from its configuration
 * and starts a repeating timer. Each tick advances the elapsed time, redraws the countdown, bar
 * and skip button, and finishes the ad at its full length. A skip takes the same way out, which
 * stops the timer and touches, removes the screen and calls the end callback.
 */
#include "game/ui/widgets/HouseAdScreen.h"

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Timer.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr Milliseconds TICK = 100;
// The same step as TICK, in seconds; the two must change together or the countdown runs at the
// wrong speed.
constexpr double TICK_SECONDS = 0.1;
constexpr auto KIND_VIDEO = "video";
constexpr auto POSTER = "background.poster";
constexpr auto POSTER_VIDEO = "background.posterVideo";
constexpr auto REWARD_NOTE = "background.rewardNote";
constexpr auto PROGRESS = "background.progress";
constexpr auto INTERACTIVE_LAYER = "interactiveLayer";
/// The bar's rounded ends need this much of its width to draw.
constexpr double SMALLEST_BAR = 36;
constexpr std::uint32_t BACKDROP_COLOR = 0x6cc8f8;

} // namespace

void HouseAdScreen::show(const std::string& kind, double seconds, double skipDelay, Callback<bool> onEnd) {
    // The callback runs before this returns, so a caller must be ready for an immediate answer.
    if (onScreen() || !MobileRoot::hasInstance()) {
        onEnd(false);
        return;
    }
    const auto screen = make<HouseAdScreen>(kind, seconds, skipDelay, onEnd);
    // Above the loading locker, which covers the screen while a rewarded video is asked for.
    MobileRoot::instance().loadingLockerContainer()->addChild(screen);
}

HouseAdScreen* HouseAdScreen::onScreen() {
    if (!MobileRoot::hasInstance()) {
        return nullptr;
    }
    for (const Ref<DisplayObject>& child : MobileRoot::instance().loadingLockerContainer()->children()) {
        if (auto* screen = as<HouseAdScreen>(child.get())) {
            return screen;
        }
    }
    return nullptr;
}

void HouseAdScreen::construct(const std::string& kind, double seconds, double skipDelay, Callback<bool> onEnd) {
    Sprite::construct();
    _kind = kind;
    _seconds = std::max(0.0, seconds);
    // Needs the length set first: a delay of 10 for an ad of 5 seconds becomes 5, so the skip
    // shows by the end at the latest.
    _skipDelay = std::clamp(skipDelay, 0.0, _seconds);
    _onEnd = onEnd;
    buildView();
    refresh();
    _scope.hold(Timer::every(TICK, callback(this, &HouseAdScreen::tick)));
}

void HouseAdScreen::buildView() {
    const Value entry = DialogView::configOf(VIEW);
    // Without a configuration there is no view and refresh does nothing, but the timer still ends
    // the ad.
    if (entry.isNull()) {
        return;
    }
    // Behind the view, for the sides of a screen wider than the view's.
    addChild(make<Quad>(DisplayManager::stageWidth(), DisplayManager::stageHeight(), BACKDROP_COLOR));
    _view = make<DialogView>(entry);
    // The view is drawn for the width; on a wider screen its height bounds it.
    const double fit = std::min(1.0, DisplayManager::stageHeight() / std::max(1.0, _view->height()));
    // A view 800 high on a stage 600 high is scaled by 0.75; one that fits keeps its scale.
    _view->setScale(_view->scale() * fit);
    _view->moveTo((DisplayManager::stageWidth() - _view->width()) / 2,
                  (DisplayManager::stageHeight() - _view->height()) / 2);
    // The countdown and the skip stand at the screen's top corners, also where the screen is taller than the view.
    if (const Ref<DisplayObject> corners = _view->getDisplayByName(INTERACTIVE_LAYER); corners && _view->y() > 0) {
        // The offset is in stage units and the layer moves in the view's, hence the division: a
        // view at y 60 with scale 0.5 lifts the layer by 120.
        corners->setY(corners->y() - _view->y() / _view->scale());
    }
    const bool isVideo = _kind == KIND_VIDEO;
    _view->setElementVisible(POSTER, !isVideo);
    _view->setElementVisible(POSTER_VIDEO, isVideo);
    _view->setElementVisible(REWARD_NOTE, isVideo);
    if (const Ref<Button> skipButton = _view->getButtonByName(BUTTON_SKIP)) {
        skipButton->setText(Language::getText(isVideo ? "house_ad_skip" : "house_ad_close"));
        _scope.listen(skipButton.get(), TouchEvent::TOUCH, callback(this, &HouseAdScreen::onSkipTouch));
    }
    if (const Ref<DisplayObject> bar = _view->getDisplayByName(PROGRESS)) {
        // Measured before the first refresh shrinks the bar; later widths and positions are all
        // worked out from these two values.
        _progressWidth = bar->width();
        _progressLeft = bar->getBounds(bar->parent()).left();
    }
    _view->initalizeTweens();
    _view->activateTweens();
    addChild(_view);
}

void HouseAdScreen::dispose() {
    _scope.cancel();
    if (_view) {
        _view->removeTweens();
    }
    Sprite::dispose();
}

bool HouseAdScreen::isSkipShown() const {
    return _elapsed >= _skipDelay;
}

void HouseAdScreen::tick() {
    // Adds up ticks instead of reading a clock, and stops at the length so that the time left
    // never goes below zero.
    _elapsed = std::min(_seconds, _elapsed + TICK_SECONDS);
    refresh();
    if (_elapsed >= _seconds) {
        finish(true);
    }
}

void HouseAdScreen::refresh() {
    if (!_view) {
        return;
    }
    _view->setElementVisible(BUTTON_SKIP, isSkipShown());
    // Rounds up, so 4.2 seconds left shows as 5 and 0 appears only at the end.
    _view->updateElementText(COUNTDOWN, static_cast<int>(std::ceil(secondsLeft())));
    if (const Ref<DisplayObject> bar = _view->getDisplayByName(PROGRESS); bar && _seconds > 0) {
        // A bar 300 wide is 150 at half time; at a twentieth it would be 15 and is held at 36.
        bar->setWidth(std::max(SMALLEST_BAR, _progressWidth * (_elapsed / _seconds)));
        // The bar stands by its centre; it grows from the left.
        bar->setX(bar->x() + _progressLeft - bar->getBounds(bar->parent()).left());
    }
}

void HouseAdScreen::onSkipTouch(TouchEvent& event) {
    if (isSkipShown() && DialogMobile::isTouchPhaseValid(event)) {
        skip();
    }
}

void HouseAdScreen::skip() {
    finish(_elapsed >= _seconds);
}

void HouseAdScreen::finish(bool watched) {
    // A finished ad has neither callback nor parent, so a second call stops here and nothing is
    // reported twice.
    if (!_onEnd && !parent()) {
        return;
    }
    _scope.cancel();
    // Taken out before the removal, which may destroy this screen; from here on only locals are
    // used. As the screen is gone by the time the callback runs, the callback can show another ad.
    const Callback<bool> onEnd = std::exchange(_onEnd, nullptr);
    removeFromParent(true);
    onEnd(watched);
}

} // namespace skyrowan
