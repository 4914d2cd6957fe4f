/*
 * Runs the episodes of one group: which are offered, how the player enters and leaves their
 * realms, and how long they last. The group's data comes from EpisodeGroup, and subclasses supply
 * the group name and the user's record. updateUserData turns that record into the current episode
 * and its countdown; goToEpisodeRealm checks access, asks the server to start a realm on first
 * entry, and hands over to startRealmState, which switches the screen. _currentExtraEpisode and
 * _episodesTimers are shared by these paths and should change together through setCurrentEpisode.
 */
#include "game/realms/managers/AbstractEpisodeManager.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "foundation/time/TimeUtil.h"
#include "game/ads/OneSignalManager.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/ExtraEpisodeTimer.h"
#include "game/realms/dialogs/ExtraEpisodeAlert.h"
#include "game/realms/dialogs/ExtraEpisodeInvite.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/flow/EndReply.h"
#include "game/server/RealmRequests.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/Variables.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

// Empty when no level is current, so reports can be sent from anywhere.
std::string currentLevelType() {
    return context().flags().currentLevel ? context().flags().currentLevel->levelType() : std::string();
}

} // namespace

void AbstractEpisodeManager::construct() {
    // One dispatcher serves successive countdowns, so its listeners stay attached when updateTimer
    // replaces a timer.
    _dispatcher = make<EventDispatcher>();
}

int AbstractEpisodeManager::lastWonLobbyLevel() {
    return WinProgress::getLastWinLevelId(Realms::REGULAR);
}

int AbstractEpisodeManager::nextLobbyLevel(int lastLevelId) {
    // Zero means that no level was given: after winning level 12 the answer is 13. Any other value
    // is used as it is, without adding one.
    return lastLevelId != 0 ? lastLevelId : lastWonLobbyLevel() + 1;
}

EpisodeGroup& AbstractEpisodeManager::group() const {
    // Looked up on first use, because groupName is virtual and the subclass must be fully built
    // before it is asked.
    if (!_group) {
        _group = &EpisodeGroup::named(groupName());
    }
    return *_group;
}

void AbstractEpisodeManager::setup(const Value& config) {
    group().setup(config, description());
}

void AbstractEpisodeManager::applySettings(Key episodeKey, ExtraEpisodeSettings* settings) {
    group().applySettings(episodeKey, settings);
}

std::vector<std::string> AbstractEpisodeManager::getExtraEpisodesKeys() const {
    return group().keys();
}

Ref<ExtraEpisodeData> AbstractEpisodeManager::getEpisodeByKey(Key key) const {
    return group().byKey(key);
}

AbstractEpisodeManager::Episodes AbstractEpisodeManager::getAllExtraEpisodes() const {
    return group().all();
}

AbstractEpisodeManager::Episodes AbstractEpisodeManager::getAvaliableEpisodeDataToShow(bool isSortByPriority,
                                                                                       int lastLevelId) const {
    Episodes shown;
    // The filter goes through the virtual check, so a subclass changes this list by overriding
    // isShowEpisodeButtonAvaliable.
    for (const std::string& key : group().keys()) {
        if (isShowEpisodeButtonAvaliable(key, lastLevelId)) {
            shown.push_back(group().byKey(key));
        }
    }
    return isSortByPriority ? EpisodeGroup::sortedByPriority(std::move(shown)) : shown;
}

AbstractEpisodeManager::Episodes AbstractEpisodeManager::getAvaliableEpisodesToPlay(bool isSortByPriority,
                                                                                    int lastLevelId) const {
    Episodes playable;
    for (const std::string& key : group().keys()) {
        if (isPlayEpisodeAvailable(key, lastLevelId)) {
            playable.push_back(group().byKey(key));
        }
    }
    return isSortByPriority ? EpisodeGroup::sortedByPriority(std::move(playable)) : playable;
}

// The current episode is offered only while it can be played; otherwise the caller gets null.
ExtraEpisodeData* AbstractEpisodeManager::getExtraEpsiodeToInvite() const {
    return _currentExtraEpisode && isPlayEpisodeAvailable(_currentExtraEpisode->key) ? _currentExtraEpisode.get()
                                                                                     : nullptr;
}

bool AbstractEpisodeManager::isUserPlayedExtraEpisode() const {
    return _currentExtraEpisode && _currentExtraEpisode->isPlayed;
}

bool AbstractEpisodeManager::isShowEpisodeButtonAvaliable(Key episodeKey, int lastLevelId) const {
    return group().isShownAt(episodeKey, nextLobbyLevel(lastLevelId));
}

bool AbstractEpisodeManager::isPlayEpisodeAvailable(Key episodeKey, int lastLevelId) const {
    const auto episode = getEpisodeByKey(episodeKey);
    return episode && episode->isAvailableOnLevel(nextLobbyLevel(lastLevelId));
}

std::vector<std::string> AbstractEpisodeManager::getAvaliableEpisodesKeysToShow() const {
    // Inside an episode's realm the one thing offered is the way back to the main map.
    if (!Realms::isRegular()) {
        return {LOBBY};
    }
    if (_currentExtraEpisode && !isEpisodeOutdated(_currentExtraEpisode->key)) {
        return {_currentExtraEpisode->key};
    }
    return {};
}

double AbstractEpisodeManager::getTimeRemainForEpisode(Key targetEpisode) const {
    const ExtraEpisodeTimer* timer = getTimer(targetEpisode);
    // Zero also means that no countdown runs for this episode; RealmCountdown leaves its field
    // empty then.
    return timer ? timer->getRemainTimeSec() : 0;
}

std::string AbstractEpisodeManager::currentRealm() const {
    return context().flags().realm;
}

// Invite and entry.

void AbstractEpisodeManager::showEnterDialog(Key realm, bool hideCloseButton) {
    if (realm.empty()) {
        return;
    }
    // The way back needs no invitation, and being forced it skips the report of a closed episode.
    if (realm == LOBBY) {
        goToRegularEpisodeRealm(true);
        return;
    }
    // Debug mode lifts the level check here and again in goToEpisodeRealm.
    if (!isPlayEpisodeAvailable(realm) && !DebugSwitches::isEEMode()) {
        showPlayUnavailableAlert(realm);
        return;
    }
    const Ref<AbstractEpisodeManager> self = this;
    // The action may run long after this call, so it owns its copy of the key and a reference to
    // the manager.
    const std::string key = realm;
    const auto enter = callback([self, key] { self->goToEpisodeRealm(key); });
    context().get<Dialogs>().addDialog(getInviteDialogClass(realm), Dialogs::CONFIGURED_PRIORITY, enter, realm,
                                       hideCloseButton);
}

Ref<DialogMobile> AbstractEpisodeManager::getInviteDialogClass(Key realm) const {
    return make<ExtraEpisodeInvite>(realm, true);
}

int AbstractEpisodeManager::getLevelRequiredToEnter(Key realm) const {
    const auto episode = getEpisodeByKey(realm);
    // An unknown episode falls back to level 1, so the alert still has a number to show.
    return episode ? episode->getNearestAvailableLevel(nextLobbyLevel()) : 1;
}

void AbstractEpisodeManager::showPlayUnavailableAlert(Key realm) {
    const int level = getLevelRequiredToEnter(realm);
    const std::string key = "alert_description_" + realm;
    std::string text = Language::getText(key, level);
    // A result equal to the key is taken as a missing text, and the key is then tried in lower
    // case, which covers realms with capitals in their names.
    if (text == key) {
        std::string lower = key;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        text = Language::getText(lower, level);
    }
    ExtraEpisodeAlert::showMessage(text, realm);
}

// A record for this realm with no start time marks the first entry, the one that the server has to
// be told of.
bool AbstractEpisodeManager::isStartRealmSendNeeded(RealmContract* realmUserData, Key targetRealmKey) {
    return realmUserData && realmUserData->key == targetRealmKey && realmUserData->start() == 0;
}

void AbstractEpisodeManager::goToEpisodeRealm(Key realmKey, bool isForce, Key from, Callback<> startRealmHandler) {
    const std::string place = from.empty() ? std::string(Variables::Place::EXTRA_EPISODE_BUTTON) : from;
    // Going to the realm that is already current would restart its screen, so it does nothing.
    if (realmKey.empty() || realmKey == context().flags().realm) {
        return;
    }
    const std::string target = realmKey;
    if (target != LOBBY) {
        if (!isPlayEpisodeAvailable(target) && !DebugSwitches::isEEMode()) {
            showPlayUnavailableAlert(target);
            return;
        }
        const Ref<RealmContract> record = userRealmData();
        // The first entry times its countdown from the current episode's settings, and every entry needs the realm's
        // history for its map: without them the realm stays where it is.
        const bool needsStart = record && record->key == target && record->start() == 0;
        const bool hasEpisode =
            _currentExtraEpisode && _currentExtraEpisode->key == target && _currentExtraEpisode->settings;
        const bool hasHistory = DebugSwitches::isEEMode() || Main::userModel()->getHistoryByRealm(target);
        if ((needsStart && !hasEpisode) || !hasHistory) {
            Log::warning(description(), "- goToEpisodeRealm | no episode or history for", target);
            showPlayUnavailableAlert(target);
            return;
        }
        // The realm changes only after the checks above have passed, so a refused entry leaves the
        // player where they were.
        Realms::updateCurrentRealm(target);
        EndReply::resetOldHistory();
        if (isStartRealmSendNeeded(record, target)) {
            const Ref<AbstractEpisodeManager> self = this;
            // The reply's user data is applied before the screen starts, since startRealmState
            // reads the realm's history from the user model.
            context().get<RealmRequests>().startRealm(callback([self, target, startRealmHandler](const Value& reply) {
                                                          self->onRealmStarted(reply);
                                                          self->startRealmState(target, startRealmHandler);
                                                      }),
                                                      target);
            // The dialogs go at once, without waiting for the server's reply.
            context().get<Dialogs>().hideAllDialogs(true);
            if (_currentExtraEpisode && _currentExtraEpisode->settings) {
                const double minutes = _currentExtraEpisode->settings->durationMinutes();
                // The countdown of the run replaces a looping one that was kept while the episode
                // was on offer.
                updateTimer(_currentExtraEpisode->key, minutes, false);
                OneSignalManager::startRealm(static_cast<int>(std::trunc(minutes)));
            }
            // The reply starts the screen, so falling through would start it a second time. The
            // start is reported from onRealmStarted, not as an ordinary entry.
            return;
        }
        context().get<LevelReports>().extraEpisodeEnter(target, place, lastWonLobbyLevel(), context().flags().realm,
                                                        currentLevelType());
    } else if (!Realms::isRegular() && !isForce) {
        // The report names the realm being left, so it is sent before the switch to the main map.
        const std::string realm = context().flags().realm;
        context().get<LevelReports>().extraEpisodeClosed(realm, Main::userModel()->getLastLevelIdByRealm(realm), realm,
                                                         currentLevelType());
    }
    context().get<Dialogs>().hideAllDialogs(true);
    startRealmState(target, std::move(startRealmHandler));
}

void AbstractEpisodeManager::goToRegularEpisodeRealm(bool isForce) {
    goToEpisodeRealm(LOBBY, isForce);
}

void AbstractEpisodeManager::startRealmState(Key realmKey, Callback<> startRealmHandler) {
    context().flags().isNewLevelComplete = false;
    // The fresh level info has to be in place before its number is set below.
    context().flags().currentLevel = LevelInfo::getLevelInfoByObject();
    const History history = Main::userModel()->getHistoryByRealm(realmKey);
    // Without a history there is no level to open, so the screen does not change; debug mode goes
    // on with level 1.
    if (!history && !DebugSwitches::isEEMode()) {
        return;
    }
    // The size of the history serves as the level number: four entries open level 4.
    context().flags().currentLevel->setIdLevel(
        DebugSwitches::isEEMode() || !history ? 1 : static_cast<int>(history->size()));
    // A handler given for the main map is not kept.
    if (realmKey != LOBBY) {
        _startRealmHandler = std::move(startRealmHandler);
    }
    // The screen of the main map also forgets the silently completed realm.
    const Ref<AbstractEpisodeManager> self = this;
    // Set before startState, so that it is in place even if the screen starts at once.
    MobileRoot::instance().setStateStartedHandler(callback([self] { self->onStateStarted(); }));
    MobileRoot::instance().startState(realmKey);
}

void AbstractEpisodeManager::onStateStarted() {
    // The realm's own handler goes first, then the start of the last level is shown over the new
    // screen.
    _startRealmHandler.callOnce();
    showLastLevelStart();
    if (MobileRoot::currentStateID() == LOBBY) {
        _silentCompletedEpisodeKey.clear();
    }
}

void AbstractEpisodeManager::onRealmStarted(const Value& data) {
    // The user data is refreshed first, so the report below reads the last won level from the new
    // state.
    Main::updateUser(data);
    if (_currentExtraEpisode) {
        context().get<LevelReports>().extraEpisodeStarted(_currentExtraEpisode->key, lastWonLobbyLevel(),
                                                          currentRealm(), currentLevelType());
    }
}

void AbstractEpisodeManager::showLastLevelStart(Key realm) {
    MapState::showLastLevelStart(realm);
}

void AbstractEpisodeManager::regularLevelComplete(int id) {
    if (!_currentExtraEpisode || !_currentExtraEpisode->settings) {
        return;
    }
    // Winning the episode's opening level invites the player: with an available level of 20,
    // completing level 20 does so. The second test also accepts a level that the episode names as
    // nearest when asked about the one after it.
    if (_currentExtraEpisode->settings->avaliableLevel == id ||
        _currentExtraEpisode->getNearestAvailableLevel(id + 1) == id) {
        showEnterDialog(_currentExtraEpisode->key);
    }
}

// The player's record and the countdown.

void AbstractEpisodeManager::updateUserData(RealmContract* realmUserData) {
    if (!realmUserData) {
        return;
    }
    const Ref<ExtraEpisodeData> episode = getEpisodeByKey(realmUserData->key);
    // The record's start level goes into the settings before the availability checks below.
    updateEpisodeDataSettings(episode, realmUserData);
    if (realmUserData->start() != 0 && episode && isPlayEpisodeAvailable(realmUserData->key)) {
        // All in seconds: a run of 3600 that began 600 ago has 3000 left, passed on as 50 minutes.
        // A run with nothing left does not become the current episode.
        const double left = realmUserData->duration() - (TimeUtil::getCurrentTimestampSec() - realmUserData->start());
        if (left > 0) {
            setCurrentEpisode(episode, left / 60);
        }
    } else if (isShowEpisodeButtonAvaliable(realmUserData->key) && episode && episode->settings) {
        // Not started yet but on offer: the countdown loops over the waiting time, and the episode
        // is marked as not played.
        setCurrentEpisode(episode, episode->settings->awaitDurationMinutes, true);
    }
}

void AbstractEpisodeManager::updateEpisodeDataSettings(ExtraEpisodeData* episodeData, RealmContract* realmUserData) {
    // A start level of zero or less leaves the configured level in force.
    if (episodeData && episodeData->settings && realmUserData && realmUserData->levelStart > 0) {
        episodeData->settings->avaliableLevel = realmUserData->levelStart;
    }
}

void AbstractEpisodeManager::setCurrentEpisode(ExtraEpisodeData* episodeData, double timerDurationMinutes,
                                               bool isUserNotPlayedEpisode) {
    if (!episodeData || episodeData->key.empty() || !episodeData->settings) {
        return;
    }
    // Only a change to another episode ends the previous one, and only when that one is outdated.
    // Its timers are removed here because updateTimer returns early on a zero duration and would
    // leave them running.
    if (_currentExtraEpisode && _currentExtraEpisode->key != episodeData->key) {
        _lastEpisodeKey = _currentExtraEpisode->key;
        if (isEpisodeOutdated(_lastEpisodeKey)) {
            completeEpisode(_lastEpisodeKey, true);
            removeTimers();
        }
    }
    _currentExtraEpisode = episodeData;
    _currentExtraEpisode->isPlayed = !isUserNotPlayedEpisode;
    updateTimer(episodeData->key, timerDurationMinutes, isUserNotPlayedEpisode);
}

ExtraEpisodeTimer* AbstractEpisodeManager::getTimer(Key key) const {
    // Searched from the back, so the latest timer added for a key wins.
    for (auto timer = _episodesTimers.rbegin(); timer != _episodesTimers.rend(); ++timer) {
        if ((*timer)->episodeKey() == key) {
            return *timer;
        }
    }
    return nullptr;
}

void AbstractEpisodeManager::updateTimer(Key episodeKey, double durationMinutes, bool isLoop) {
    // A zero or unreadable duration changes nothing, and a countdown already running goes on.
    if (episodeKey.empty() || durationMinutes == 0 || std::isnan(durationMinutes)) {
        return;
    }
    const auto startNew = [&] {
        // The timer gets the dispatcher before it starts, so its first event already reaches the
        // listeners.
        const auto timer = make<ExtraEpisodeTimer>(episodeKey, durationMinutes, isLoop);
        timer->activate(_dispatcher);
        timer->start();
        return timer;
    };
    const auto found =
        std::ranges::find_if(_episodesTimers, [&](const auto& each) { return each->episodeKey() == episodeKey; });
    if (found != _episodesTimers.end()) {
        // A loop asked for again must not begin anew on each update of the user's data. A real
        // run, by contrast, replaces what is there, as its time left has just been worked out.
        if (isLoop) {
            return;
        }
        (*found)->stop();
        (*found)->disable();
        isLoop = false;
        *found = startNew();
        return;
    }
    // An episode without a timer yet takes over the whole list, so the countdowns of others end
    // here.
    removeTimers();
    _episodesTimers = {startNew()};
}

void AbstractEpisodeManager::removeTimers() {
    // A listener of "complete" may come here from inside the ending countdown's own tick: the list is emptied first.
    const auto timers = std::exchange(_episodesTimers, {});
    for (const auto& timer : timers) {
        timer->stop();
        timer->disable();
    }
}

} // namespace skyrowan
