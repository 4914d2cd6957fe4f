/*
 * Shows the wait before a realm opens and lets the player in once it is over. prepare stores the
 * realm, the seconds and the action; activate starts a one-second timer whose ticks lower
 * _remaining and redraw the text; deactivate stops it. _remaining is the shared state that decides
 * both whether the timer group shows and what the main button does.
 */
#include "game/realms/dialogs/WaitForEpisodeInviteDialog.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Timer.h"
#include "foundation/time/TimeUtil.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

void WaitForEpisodeInviteDialog::prepare(const Value& params) {
    _targetRealm = params[0].toString();
    const double remaining = params[1].toNumber();
    // A missing or unreadable number counts as no wait, so the main button leads in at once.
    _remaining = std::isnan(remaining) ? 0 : remaining;
    _mainButtonAction = params[2].isCallback() ? params[2].to<Callback<const std::string&>>() : nullptr;
    if (_view) {
        _timerText = _view->getTextFieldByName(TIMER);
        setTimerVisible(_remaining > 0);
        updateTimer();
    }
    DialogMobile::prepare(params);
}

void WaitForEpisodeInviteDialog::setTimerVisible(bool visible) {
    if (_view) {
        _view->setElementVisible(TIMER_GROUP, visible);
    }
}

void WaitForEpisodeInviteDialog::updateTimer() {
    if (_remaining > 0) {
        if (_timerText) {
            _timerText->setText(TimeUtil::secondsToTimecode(_remaining));
        }
    } else {
        setTimerVisible(false);
    }
}

void WaitForEpisodeInviteDialog::activate() {
    if (_remaining > 0) {
        startTimer();
    }
    closeOnTap(CLOSE_BUTTON);
    onTap(MAIN_BUTTON, callback(this, &WaitForEpisodeInviteDialog::onMainButtonTouch));
    DialogMobile::activate();
}

void WaitForEpisodeInviteDialog::deactivate() {
    stopTimer();
    DialogMobile::deactivate();
}

void WaitForEpisodeInviteDialog::startTimer() {
    // Rounding up makes the ticks cover a fraction: 2.5 seconds give 3 ticks, leaving 1.5, 0.5 and
    // then 0.
    const int count = static_cast<int>(std::ceil(_remaining));
    if (_timer) {
        _timer->reset();
        _timer->setRepeatCount(count);
    } else {
        _timer = make<Timer>(1000, count);
        _timer->addEventListener(Timer::TIMER, callback(this, &WaitForEpisodeInviteDialog::onTimerTick));
        _timer->addEventListener(Timer::TIMER_COMPLETE, callback(this, &WaitForEpisodeInviteDialog::onTimerComplete));
    }
    _timer->start();
}

void WaitForEpisodeInviteDialog::stopTimer() {
    // _remaining is kept, so a later activate builds a new timer and counts on from there.
    if (const Ref<Timer> timer = std::exchange(_timer, nullptr)) {
        timer->cancel();
    }
    if (_view) {
        updateTimer();
    }
}

void WaitForEpisodeInviteDialog::onTimerTick() {
    // The clamp keeps the last tick of a fractional wait from going below zero.
    _remaining = std::max(0.0, _remaining - 1);
    updateTimer();
}

void WaitForEpisodeInviteDialog::onTimerComplete() {
    if (_timer) {
        _timer->stop();
    }
}

void WaitForEpisodeInviteDialog::onMainButtonTouch() {
    // While the wait lasts, the button just closes the dialog.
    if (_remaining <= 0 && _mainButtonAction) {
        // Entering the realm force-hides every dialog, this one among them, which must then not close again.
        const Ref<WaitForEpisodeInviteDialog> self = this;
        // Emptied before it runs, the action cannot be started twice by another touch.
        std::exchange(_mainButtonAction, nullptr)(_targetRealm);
        if (!isShown() || isHiding()) {
            return;
        }
    }
    closeDialog();
}

} // namespace skyrowan
