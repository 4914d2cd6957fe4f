#include "game/realms/dialogs/ExtraEpisodeEnterFinalLevel.h"

#include "engine/display/text/TextField.h"
#include "foundation/time/TimeUtil.h"
#include "game/realms/AbstractEpisodeManager.h"
#include "game/realms/EpisodeManagersFactory.h"
#include "game/realms/ExtraEpisodeTimerEvent.h"
#include "game/session/GVars.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

void ExtraEpisodeEnterFinalLevel::construct(const std::string& realm, bool isAdditionalName) {
    DialogMobile::construct(Realms::getRealmAlias(realm), isAdditionalName);
}

void ExtraEpisodeEnterFinalLevel::prepare(const Value& params) {
    _mainButtonAction = params[0].isCallback() ? params[0].to<Callback<>>() : nullptr;
    _targetRealm = params[1].isString() && !params[1].toString().empty() ? params[1].toString() : GVars::realm();
    _timer = _view ? _view->getTextFieldByName(TIMER) : nullptr;
    stopListening();
    _manager = EpisodeManagersFactory::getManagerByEpisodeKey(_targetRealm);
    if (_timer) {
        _timer->setText("");
        AbstractEpisodeManager* manager = _manager.get();
        const double left = manager ? manager->getTimeRemainForEpisode(_targetRealm) : 0;
        if (left != 0 && !std::isnan(left)) {
            _timer->setText(TimeUtil::secondsToTimecode(left));
            manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::TICK,
                                                    callback(this, &ExtraEpisodeEnterFinalLevel::onTick));
            manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                                    callback(this, &ExtraEpisodeEnterFinalLevel::onComplete));
        }
    }
    DialogMobile::prepare(params);
}

void ExtraEpisodeEnterFinalLevel::activate() {
    closeOnTap(CLOSE_BUTTON);
    onTap(MAIN_BUTTON, callback(this, &ExtraEpisodeEnterFinalLevel::onMainButton));
    DialogMobile::activate();
}

void ExtraEpisodeEnterFinalLevel::deactivate() {
    stopListening();
    DialogMobile::deactivate();
}

void ExtraEpisodeEnterFinalLevel::stopListening() {
    if (AbstractEpisodeManager* manager = _manager.get()) {
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::TICK,
                                                   callback(this, &ExtraEpisodeEnterFinalLevel::onTick));
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                                   callback(this, &ExtraEpisodeEnterFinalLevel::onComplete));
    }
}

void ExtraEpisodeEnterFinalLevel::onTick(Event& event) {
    const auto& tick = static_cast<ExtraEpisodeTimerEvent&>(event);
    if (tick.episodeKey() == _targetRealm && _timer) {
        _timer->setText(TimeUtil::secondsToTimecode(tick.timeRemainSec()));
    }
}

void ExtraEpisodeEnterFinalLevel::onComplete(Event& event) {
    if (static_cast<ExtraEpisodeTimerEvent&>(event).episodeKey() == _targetRealm) {
        hide();
    }
}

void ExtraEpisodeEnterFinalLevel::onMainButton() {
    if (const Callback<> action = std::exchange(_mainButtonAction, nullptr)) {
        action();
    }
    hide();
}

} // namespace skyrowan
