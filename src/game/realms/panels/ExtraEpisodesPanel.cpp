/*
 * Drives the map buttons that lead into realms. update asks a manager for the keys on offer, takes
 * the first as the target if the rules allow it, and finds that target's manager; the view name,
 * the countdown and the touch handler all work from this target. activate and stopListening pair
 * the subscriptions to the manager's timer events. The derived panels swap the source of the keys
 * and the allowing rule, while the flow in update stays the same.
 */
#include "game/realms/panels/ExtraEpisodesPanel.h"

#include "engine/display/text/TextField.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/ExtraEpisodeTimerEvent.h"
#include "game/realms/managers/AESManager.h"
#include "game/realms/managers/BEESManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/realms/managers/STEESManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

namespace {

// A time that is not a number yields an empty text instead of being formatted.
std::string timecode(double seconds) {
    return std::isnan(seconds) ? std::string() : TimeUtil::secondsToTimecode(seconds);
}

} // namespace

std::vector<std::string> ExtraEpisodesPanel::getAvaliableEpisodesKeysToShow() const {
    return context().one<EEManager>().getAvaliableEpisodesKeysToShow();
}

std::string ExtraEpisodesPanel::viewName() const {
    // Empty until both parts are known: a configured name "Button" and a target with the alias
    // "Foo" give "ButtonFoo".
    if (_viewName.empty() || _targetRealm.empty()) {
        return {};
    }
    return _viewName + Realms::getRealmAlias(_targetRealm);
}

void ExtraEpisodesPanel::setViewName(const std::string& name) {
    // The name must be stored before update runs, since update selects no target while it is
    // empty.
    PanelController::setViewName(name);
    update();
}

void ExtraEpisodesPanel::update() {
    // Stored before isAllowedFor is asked, because baseAllows reads the list.
    _offeredKeys = getAvaliableEpisodesKeysToShow();
    const std::string candidate = _offeredKeys.empty() ? std::string() : _offeredKeys.front();
    // Cleared first, so a candidate that is missing or refused leaves the panel without a target
    // rather than with the previous one.
    _targetRealm.clear();
    if (!_viewName.empty() && !candidate.empty() && isAllowedFor(candidate)) {
        _targetRealm = candidate;
        _episodeManager = EpisodeManagersFactory::getManagerByEpisodeKey(candidate);
    }
    // An episode that is already over hides the view straight away, without waiting for a COMPLETE
    // event.
    if (AbstractEpisodeManager* manager = _episodeManager.get();
        manager && !_targetRealm.empty() && manager->isEpisodeOutdated(_targetRealm)) {
        onTimerComplete(false);
    }
}

bool ExtraEpisodesPanel::isPanelAllowed() const {
    // Applies the rule again instead of trusting the target alone, so a change since the last
    // update counts.
    return !_targetRealm.empty() && isAllowedFor(_targetRealm);
}

// The rule shared by the derived panels that call it: there must be keys on offer and a target,
// and the way back to the regular map can be turned off in the current episode's settings.
bool ExtraEpisodesPanel::baseAllows(const std::string& target) const {
    if (_offeredKeys.empty() || target.empty()) {
        return false;
    }
    const AbstractEpisodeManager* manager = _episodeManager.get();
    const auto& episode = manager ? manager->currentExtraEpisode() : nullptr;
    return !(target == Realms::REGULAR && episode && episode->settings && episode->settings->disableBackButton);
}

bool ExtraEpisodesPanel::isAllowedFor(const std::string& target) const {
    return baseAllows(target);
}

// Says whether the remaining time is written and its end acted upon. With no current episode it
// is; otherwise the episode must have been played or be of one of the two server kinds named here.
bool ExtraEpisodesPanel::showsCountdown() const {
    const AbstractEpisodeManager* manager = _episodeManager.get();
    const auto& episode = manager ? manager->currentExtraEpisode() : nullptr;
    return !episode || episode->isPlayed || Realms::isExtraEpisodeServer(episode->key) ||
           Realms::isSingleTimerEpisodeServer(episode->key);
}

void ExtraEpisodesPanel::activate() {
    PanelController::activate();
    AbstractEpisodeManager* manager = _episodeManager.get();
    // Looked up again on activation, and null without a view, so a field from an earlier view is
    // not reused.
    _timer = _view ? _view->getTextFieldByName(TIMER) : nullptr;
    if (manager && _timer && showsCountdown()) {
        _timer->setText(timecode(manager->getTimeRemainForEpisode(_targetRealm)));
    }
    if (manager) {
        manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::TICK,
                                                callback(this, &ExtraEpisodesPanel::onTick));
        manager->dispatcher()->addEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                                callback(this, &ExtraEpisodesPanel::onComplete));
    }
}

// Must pass the same object and methods as activate did, since they identify the listeners to
// remove.
void ExtraEpisodesPanel::stopListening() {
    if (AbstractEpisodeManager* manager = _episodeManager.get()) {
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::TICK,
                                                   callback(this, &ExtraEpisodesPanel::onTick));
        manager->dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                                   callback(this, &ExtraEpisodesPanel::onComplete));
    }
}

void ExtraEpisodesPanel::deactivate() {
    stopListening();
    PanelController::deactivate();
}

void ExtraEpisodesPanel::destroy() {
    stopListening();
    PanelController::destroy();
    _timer = nullptr;
    // Without target and keys, isPanelAllowed answers false and viewName is empty until the next
    // update.
    _targetRealm.clear();
    _offeredKeys.clear();
}

void ExtraEpisodesPanel::onTick(Event& event) {
    const auto& tick = static_cast<ExtraEpisodeTimerEvent&>(event);
    // Events for other episodes are filtered by key; the countdown rule is asked on each tick
    // because the current episode may have changed.
    if (tick.episodeKey() == _targetRealm && _timer && showsCountdown()) {
        _timer->setText(timecode(tick.timeRemainSec()));
    }
}

void ExtraEpisodesPanel::onComplete(Event& event) {
    const auto& complete = static_cast<ExtraEpisodeTimerEvent&>(event);
    if (complete.episodeKey() == _targetRealm && showsCountdown()) {
        onTimerComplete(complete.isLoop());
    }
}

// The loop flag makes no difference here: the button is hidden either way. Being virtual, the
// reaction can be replaced by a derived panel.
void ExtraEpisodesPanel::onTimerComplete(bool) {
    if (_view) {
        _view->setVisible(false);
    }
}

void ExtraEpisodesPanel::viewTouchHandler() {
    if (AbstractEpisodeManager* manager = _episodeManager.get()) {
        manager->showEnterDialog(_targetRealm);
    }
}

// The server kinds.

std::vector<std::string> ExtraServerEpisodePanel::getAvaliableEpisodesKeysToShow() const {
    return context().one<EESManager>().getAvaliableEpisodesKeysToShow();
}

// Without a manager nothing can be played, so the answer is false.
bool ExtraServerEpisodePanel::isPlayEpisodeAvailable(const std::string& key) const {
    const AbstractEpisodeManager* manager = _episodeManager.get();
    return manager && manager->isPlayEpisodeAvailable(key);
}

bool ExtraServerEpisodePanel::isAllowedFor(const std::string& target) const {
    if (!baseAllows(target)) {
        return false;
    }
    const std::string& realm = context().flags().realm;
    // A player already inside one of these server realms is not offered a button into another.
    if (Realms::isExtraEpisodeServer(realm) || Realms::isAdditionalEpisodeServer(realm) ||
        Realms::isSingleTimerEpisodeServer(realm)) {
        return false;
    }
    const AbstractEpisodeManager* manager = _episodeManager.get();
    const auto& episode = manager ? manager->currentExtraEpisode() : nullptr;
    // Without a current episode the button is allowed; with one, its own key decides, not the
    // target's.
    return !episode || isPlayEpisodeAvailable(episode->key);
}

std::vector<std::string> AdditionalServerEpisodePanel::getAvaliableEpisodesKeysToShow() const {
    return context().one<AESManager>().getAvaliableEpisodesKeysToShow();
}

// Does not call baseAllows: apart from needing a target, the decision is left to the manager.
bool AdditionalServerEpisodePanel::isAllowedFor(const std::string& target) const {
    return !target.empty() && context().one<AESManager>().isShowEpisodeButtonAvaliable(target);
}

// Tries three answers in order: an announcement, a waiting dialog, then the usual enter dialog.
void AdditionalServerEpisodePanel::viewTouchHandler() {
    AESManager& manager = context().one<AESManager>();
    if (manager.showAnnouncementDialog(_targetRealm)) {
        return;
    }
    // With 3600 left until the episode is available the waiting dialog opens; at 0 the touch goes
    // on to the enter dialog. An empty target counts as 0.
    if ((_targetRealm.empty() ? 0 : manager.getTimeToEpisodeAvailable(_targetRealm)) > 0) {
        manager.showWaitForInviteDialog(_targetRealm);
        return;
    }
    ExtraServerEpisodePanel::viewTouchHandler();
}

std::vector<std::string> BackgroundServerEpisodePanel::getAvaliableEpisodesKeysToShow() const {
    return context().one<BEESManager>().getAvaliableEpisodesKeysToShow();
}

// Adds to the server rule that there must be a level left to win.
bool BackgroundServerEpisodePanel::isAllowedFor(const std::string& target) const {
    if (!ExtraServerEpisodePanel::isAllowedFor(target)) {
        return false;
    }
    const Ref<AppUserModel>& player = Main::userModel();
    const auto& record = player ? player->realmBackgroundServerUserData() : nullptr;
    // No record or no history counts as not finished. With 40 levels, a last won level of 39 keeps
    // the button (39 < 40) and 40 removes it.
    return !record || !record->history() ||
           WinProgress::getLastWinLevelId(record->key) < LevelHelper::getLevelsAmount(record->key);
}

// Only the source of the keys differs; the allowing rule is the one inherited from
// ExtraServerEpisodePanel.
std::vector<std::string> SingleTimerEpisodePanel::getAvaliableEpisodesKeysToShow() const {
    return context().one<STEESManager>().getAvaliableEpisodesKeysToShow();
}

} // namespace skyrowan
