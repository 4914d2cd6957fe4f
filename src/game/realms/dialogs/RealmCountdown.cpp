/*
 * Ties a text field to the countdown of one realm. start looks up the time left, shows it and
 * subscribes to the manager's dispatcher, whose events then drive onTick and onComplete until stop
 * unsubscribes. Starting again is allowed, as start begins by stopping.
 */
#include "game/realms/dialogs/RealmCountdown.h"

#include "engine/display/text/TextField.h"
#include "foundation/time/TimeUtil.h"
#include "game/realms/ExtraEpisodeTimerEvent.h"
#include "game/realms/managers/AbstractEpisodeManager.h"

#include <cmath>

namespace skyrowan {

void RealmCountdown::start(TextField* field, AbstractEpisodeManager* manager, const std::string& realm,
                           Callback<bool> onComplete) {
    // This must come before _manager is replaced, since stop detaches from the manager held until
    // now.
    stop();
    _field = field;
    _manager = manager;
    _realm = realm;
    _onComplete = std::move(onComplete);
    if (!field) {
        return;
    }
    field->setText("");
    const double left = manager ? manager->getTimeRemainForEpisode(realm) : 0;
    // Zero also stands for a missing manager, so past this check the manager can be used without a
    // further test.
    if (left == 0 || std::isnan(left)) {
        return;
    }
    field->setText(TimeUtil::secondsToTimecode(left));
    manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::TICK, callback(this, &RealmCountdown::onTick));
    manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                            callback(this, &RealmCountdown::onComplete));
}

void RealmCountdown::stop() {
    // The manager is held weakly and may be gone by now, in which case nothing is left to detach
    // from.
    if (AbstractEpisodeManager* manager = _manager.get()) {
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::TICK,
                                                   callback(this, &RealmCountdown::onTick));
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                                   callback(this, &RealmCountdown::onComplete));
    }
}

void RealmCountdown::onTick(Event& event) {
    const auto& tick = static_cast<ExtraEpisodeTimerEvent&>(event);
    // The dispatcher carries the events of whichever episode is counting, so those of other realms
    // are filtered out by key.
    if (tick.episodeKey() == _realm && _field) {
        _field->setText(TimeUtil::secondsToTimecode(tick.timeRemainSec()));
    }
}

void RealmCountdown::onComplete(Event& event) {
    const auto& complete = static_cast<ExtraEpisodeTimerEvent&>(event);
    if (complete.episodeKey() == _realm && _onComplete) {
        _onComplete(complete.isLoop());
    }
}

} // namespace skyrowan
