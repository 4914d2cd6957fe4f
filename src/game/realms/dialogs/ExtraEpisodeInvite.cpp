/*
 * Sets up an invite whose close button, countdown and label depend on what the player has already
 * done in the target realm. The realm comes from construct, and prepare may replace it before it
 * starts the countdown. A tap on the main button only sets a flag and hides the dialog;
 * onHideComplete reads that flag and runs the action, so hiding in another way leaves the action
 * unrun.
 */
#include "game/realms/dialogs/ExtraEpisodeInvite.h"

#include "engine/display/text/TextField.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/Reports.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void ExtraEpisodeInvite::construct(const std::string& realm, bool isAdditionalName) {
    // The subclasses share the base's view: the name is built here rather than from the class.
    const std::string alias = Realms::getRealmAlias(realm);
    // The name is already complete here, so the base is told not to add to it. Without
    // isAdditionalName the alias alone is the name.
    DialogMobile::construct(isAdditionalName ? std::string(VIEW_NAME) + alias : alias, false);
    _targetRealm = realm;
    _manager = EpisodeManagersFactory::getManagerByEpisodeKey(realm);
}

// True only when the record for the realm's kind exists, carries the target key and shows no
// start. The first kind that matches decides. No player, no record or an unmatched kind gives
// false, and prepare then leaves the close button visible unless it was told to hide it.
bool ExtraEpisodeInvite::isUnstartedRealm() const {
    const Ref<AppUserModel>& player = Main::userModel();
    if (!player) {
        return false;
    }
    const auto unstarted = [this](const RealmContract* record) {
        return record && record->key == _targetRealm && record->start() == 0;
    };
    if (Realms::isExtraEpisodeServer(_targetRealm)) {
        return unstarted(player->realmServerUserData());
    }
    if (Realms::isAdditionalEpisodeServer(_targetRealm)) {
        return unstarted(player->realmAdditionalServerUserData());
    }
    if (Realms::isBackgroundEpisodeServer(_targetRealm)) {
        return unstarted(player->realmBackgroundServerUserData());
    }
    if (Realms::isSingleTimerEpisodeServer(_targetRealm)) {
        const auto& record = player->realmSingleTimerServerUserData();
        // This record tells entry by its visited flag instead of a start of zero, so the lambda
        // above does not fit.
        return record && record->key == _targetRealm && !record->visited;
    }
    if (Realms::isStoryEpisode(_targetRealm)) {
        return unstarted(player->realmStoryUserData());
    }
    return false;
}

bool ExtraEpisodeInvite::showsCountdown() const {
    const AbstractEpisodeManager* manager = _manager.get();
    const auto& episode = manager ? manager->currentExtraEpisode() : nullptr;
    // Without a current episode the countdown is shown. It is left out only for an unplayed
    // episode whose key is neither an extra-server nor a single-timer one.
    return !episode || episode->isPlayed || Realms::isExtraEpisodeServer(episode->key) ||
           Realms::isSingleTimerEpisodeServer(episode->key);
}

// Before the player enters, the countdown is the time left to take up the invite; entering starts the realm's own
// time, which its map counts down.
void ExtraEpisodeInvite::labelCountdown() const {
    // Uses _view unchecked, so call it only where the view is known to exist, as prepare does.
    const AbstractEpisodeManager* manager = _manager.get();
    const auto& episode = manager ? manager->currentExtraEpisode() : nullptr;
    const bool isWaiting = episode && episode->key == _targetRealm && !episode->isPlayed;
    if (TextField* label = _view->getTextFieldByName(TIMER_LABEL)) {
        label->setText(Language::getText(isWaiting ? "realm_invite_join_within" : "realm_invite_ends"));
    }
}

void ExtraEpisodeInvite::prepare(const Value& params) {
    _mainButtonAction = params[0].isCallback() ? params[0].to<Callback<>>() : nullptr;
    if (params[1].isString()) {
        _targetRealm = params[1].toString();
    }
    const bool hideClose = params[2].isBool() && params[2].toBool();
    if (_view) {
        _view->setSkipBackButtonAction(hideClose);
        _view->setElementVisible(CLOSE_BUTTON, !hideClose && !isUnstartedRealm());
        context().get<EpisodeRecords>().updateServerRealmStatus(_targetRealm);
        TextField* timer = _view->getTextFieldByName(TIMER);
        // A repeated prepare may find the earlier countdown running; it must stop even if the new
        // state shows no timer.
        _countdown->stop();
        if (timer && showsCountdown()) {
            _countdown->start(timer, _manager.get(), _targetRealm, callback(this, &ExtraEpisodeInvite::onComplete));
            labelCountdown();
        } else if (timer) {
            // Hides the whole group, so the label goes together with the time.
            _view->setElementVisible(TIMER_GROUP, false);
        }
    }
    DialogMobile::prepare(params);
}

void ExtraEpisodeInvite::activate() {
    closeOnTap(CLOSE_BUTTON);
    onTap(MAIN_BUTTON, callback(this, &ExtraEpisodeInvite::onMainButton));
    DialogMobile::activate();
}

void ExtraEpisodeInvite::deactivate() {
    _countdown->stop();
    DialogMobile::deactivate();
}

void ExtraEpisodeInvite::onComplete(bool isLoop) {
    if (!isLoop) {
        setCloseOnHide(true);
        hide();
    }
}

void ExtraEpisodeInvite::onMainButton() {
    context().get<Reports>().popupActivity(name(), "ok");
    // Must be set before the hide, because onHideComplete decides by it whether to run the action.
    _isUserActed = true;
    setCloseOnHide(true);
    hide();
}

void ExtraEpisodeInvite::onHideComplete() {
    _countdown->stop();
    // The action is moved to a local and the flag cleared before the base finishes the hide. It
    // then runs last, when this dialog has nothing left to do.
    const Callback<> action = _isUserActed ? std::exchange(_mainButtonAction, nullptr) : nullptr;
    _isUserActed = false;
    DialogMobile::onHideComplete();
    if (action) {
        action();
    }
}

} // namespace skyrowan
