/*
 * Pulses the glow by chaining one scale tween: each finished half swing starts the next, with
 * decorMaxScale and decorMinScale taking turns as the goal. setEnableState() shows the parts and
 * starts the chain. hide() only makes them invisible, so the chain ends by itself when the current
 * half swing completes. Display objects that the view lacks are skipped.
 */
#include "game/level/hud/helpers/GameHelperBottomDecorationView.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "game/level/hud/helpers/GameHelperSlotAnimationProperty.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void GameHelperBottomDecorationView::construct(DialogView* view, const std::string& path) {
    Object::construct();
    if (!view) {
        throw Error("GameHelperDecorationView| view is null");
    }
    _progress = view->getDisplayByName(path + ".decorationProgress");
    _activate = view->getDisplayByName(path + ".decorationActivate");
    _startScale = _progress ? _progress->scaleX() : 1;
    _config = make<GameHelperSlotAnimationProperty>();
}

void GameHelperBottomDecorationView::hide() {
    for (DisplayObject* part : {_progress.get(), _activate.get()}) {
        if (part) {
            part->setVisible(false);
        }
    }
}

void GameHelperBottomDecorationView::setEnableState() {
    for (DisplayObject* part : {_progress.get(), _activate.get()}) {
        if (part) {
            part->setVisible(true);
        }
    }
    // Comes after the parts are shown, because pulse() gives up on an invisible glow.
    setProgress(0);
}

void GameHelperBottomDecorationView::setProgress(double fraction) {
    if (fraction >= 1) {
        return;
    }
    // Linear in the charge: with decorMinInterval 1 and decorMaxInterval 0.4, a charge of 0.5
    // gives 1 + (0.4 - 1) * 0.5 = 0.7.
    const double halfPeriod =
        _config->decorMinInterval + (_config->decorMaxInterval - _config->decorMinInterval) * fraction;
    pulse(halfPeriod, _config->decorMaxScale);
}

void GameHelperBottomDecorationView::pulse(double halfPeriod, double factor) {
    if (!_progress || !_progress->visible()) {
        return;
    }
    if (_tween) {
        _tween->reset(_progress, halfPeriod);
    } else {
        _tween = make<Tween>(_progress.get(), halfPeriod);
    }
    const double next = factor == _config->decorMaxScale ? _config->decorMinScale : _config->decorMaxScale;
    // Measured from the scale taken at construction, so repeated swings do not add up.
    _tween->scaleTo(_startScale * factor);
    _tween->setOnComplete(callback(this, [this, halfPeriod, next] { pulse(halfPeriod, next); }));
    if (!Clock::main().contains(_tween.get())) {
        Clock::main().add(_tween.get());
    }
}

void GameHelperBottomDecorationView::dispose() {
    if (_tween) {
        Clock::main().remove(_tween.get());
        _tween = nullptr;
    }
}

} // namespace skyrowan
