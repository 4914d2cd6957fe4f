/*
 * Keeps a countdown text in step with the realm's manager and hides the panel when time is up.
 * activate subscribes to the manager's events and fills in the first value, ticks then refresh the
 * text, and update recomputes it from the manager. Both deactivate and destroy unsubscribe.
 */
#include "game/realms/panels/ExtraEpisodeTimerPanel.h"

#include "engine/display/text/TextField.h"
#include "foundation/time/TimeUtil.h"
#include "game/realms/ExtraEpisodeTimerEvent.h"
#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/session/Context.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void ExtraEpisodeTimerPanel::construct(AbstractEpisodeManager* manager, std::string name) {
    PanelController::construct(std::move(name));
    _episodeManager = manager;
}

// False when the manager, the current episode or its settings are missing, so the timer stays
// visible unless the settings turn it off.
bool ExtraEpisodeTimerPanel::isTimerDisabled() const {
    const AbstractEpisodeManager* manager = _episodeManager.get();
    const auto& episode = manager ? manager->currentExtraEpisode() : nullptr;
    return episode && episode->settings && episode->settings->disableLobbyTimer;
}

void ExtraEpisodeTimerPanel::activate() {
    PanelController::activate();
    AbstractEpisodeManager* manager = _episodeManager.get();
    if (!manager) {
        return;
    }
    // Subscribes before the view is checked, which is why the handlers test _view and _timer
    // themselves.
    manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::TICK,
                                            callback(this, &ExtraEpisodeTimerPanel::onTick));
    manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                            callback(this, &ExtraEpisodeTimerPanel::onComplete));
    if (!_view) {
        return;
    }
    _timer = _view->getTextFieldByName(TIMER);
    // The first value is written here so that the text is right before the first tick arrives.
    if (_timer) {
        _timer->setText(TimeUtil::secondsToTimecode(manager->getTimeRemainForEpisode(context().flags().realm)));
    }
    if (isTimerDisabled()) {
        _view->setVisible(false);
    }
}

void ExtraEpisodeTimerPanel::update() {
    AbstractEpisodeManager* manager = _episodeManager.get();
    if (!_view || !manager) {
        return;
    }
    const double left = manager->getTimeRemainForEpisode(context().flags().realm);
    // At zero or below the panel is hidden and the old text stays. Nothing in this class makes the
    // view visible again.
    if (left > 0) {
        if (_timer) {
            _timer->setText(TimeUtil::secondsToTimecode(left));
        }
    } else {
        _view->setVisible(false);
    }
    // Checked after the time, so a disabled timer is hidden however much time is left.
    if (isTimerDisabled()) {
        _view->setVisible(false);
    }
}

// The manager is held weakly; once it is gone there is nothing to unsubscribe from.
void ExtraEpisodeTimerPanel::stopListening() {
    if (AbstractEpisodeManager* manager = _episodeManager.get()) {
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::TICK,
                                                   callback(this, &ExtraEpisodeTimerPanel::onTick));
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                                   callback(this, &ExtraEpisodeTimerPanel::onComplete));
    }
}

void ExtraEpisodeTimerPanel::deactivate() {
    stopListening();
    PanelController::deactivate();
}

void ExtraEpisodeTimerPanel::destroy() {
    // Covers a panel that is destroyed without having been deactivated first.
    stopListening();
    PanelController::destroy();
    _timer = nullptr;
}

void ExtraEpisodeTimerPanel::onTick(Event& event) {
    const auto& tick = static_cast<ExtraEpisodeTimerEvent&>(event);
    // Ticks for other episodes are ignored, as is a tick when the view has no such text field.
    if (tick.episodeKey() == context().flags().realm && _timer) {
        _timer->setText(TimeUtil::secondsToTimecode(tick.timeRemainSec()));
    }
}

void ExtraEpisodeTimerPanel::onComplete(Event& event) {
    if (static_cast<ExtraEpisodeTimerEvent&>(event).episodeKey() == context().flags().realm && _view) {
        _view->setVisible(false);
    }
}

} // namespace skyrowan
