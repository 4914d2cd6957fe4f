/*
 * Runs a background episode without leaving the current screen. Entry goes through
 * goToEpisodeRealm, which makes sure the realm's levels are known and then opens the node dialog
 * for the next one. Completion pays and closes the episode locally before telling the server,
 * whose reply clears the player's record and leads to the reward. The countdown takes a separate
 * path and ends in the outdated alert, held back while a level is being played. Both paths hang on
 * the current episode's key, so once that episode is dropped the realm falls back to the one in
 * the context flags.
 */
#include "game/realms/managers/BEESManager.h"

#include "engine/host/Host.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/Answer.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/ExtraEpisodeTimerEvent.h"
#include "game/realms/dialogs/BEESNodeDialogCombined.h"
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/server/RealmRequests.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"

namespace skyrowan {

namespace {

constexpr double QUEUE_DELAY_SECONDS = 0.5;
// Shared by two waits: the one before a realm's assets and levels are fetched, and the one between
// entering the map and the time-up alert. Changing it moves both.
constexpr double LOAD_DELAY_SECONDS = 1;

void showQueueSoon() {
    Clock::main().delayCall(callback([] { context().get<Dialogs>().showDialogsQueue(); }), QUEUE_DELAY_SECONDS);
}

} // namespace

Ref<RealmContract> BEESManager::userRealmData() const {
    return Main::userModel()->realmBackgroundServerUserData();
}

void BEESManager::setUserRealmData(Ref<RealmContract> data) {
    Main::userModel()->setRealmBackgroundServerUserData(as<RealmServerContract>(data.get()));
}

// Also serves as `nextRealmKey`, so after the reward the next level comes from the realm the
// player is in, not from the finished episode.
std::string BEESManager::currentMapRealm() {
    return context().flags().realm;
}

std::string BEESManager::backgroundRealm() const {
    return _currentExtraEpisode ? _currentExtraEpisode->key : std::string();
}

std::string BEESManager::currentRealm() const {
    const std::string realm = backgroundRealm();
    return realm.empty() ? context().flags().realm : realm;
}

bool BEESManager::isOwnRealm(Key realm) const {
    return Realms::isBackgroundEpisodeServer(realm);
}

std::vector<std::string> BEESManager::getAvaliableEpisodesKeysToShow() const {
    return EESManager::getAvaliableEpisodesKeysToShow();
}

// The display length is written into the record itself before the base reads it. A record that
// isn't a server contract is ignored, leaving the current episode and its countdown as they were.
void BEESManager::updateUserData(RealmContract* realmServerUserData) {
    auto* record = as<RealmServerContract>(realmServerUserData);
    if (!record) {
        return;
    }
    if (record->displayDuration == 0) {
        // A thousand times the play length, in the same unit: the episode stays offered for long.
        record->displayDuration = record->duration() * MILLISECONDS_PER_SECOND;
    }
    EESManager::updateUserData(record);
}

// Skips the invite: a playable realm goes straight to its node dialog.
void BEESManager::showEnterDialog(Key realm, bool) {
    if (realm.empty()) {
        return;
    }
    if (isPlayEpisodeAvailable(realm)) {
        goToEpisodeRealm(realm);
    } else {
        showPlayUnavailableAlert(realm);
    }
}

void BEESManager::loadEpisodeAssets(Key realmKey, Callback<> onComplete) {
    if (!MobileRoot::isReady()) {
        onComplete.callOnce();
        return;
    }
    if (!onComplete) {
        onComplete = callback([] { Host::trace("BEESManager | loadAssetsCompleteHandler"); });
    }
    DisplayManager::loadStateAssets(DisplayManager::getStateAssetsDescriptor(realmKey), std::move(onComplete));
}

// For a background realm `isForce`, `from` and `startRealmHandler` play no part, as no realm
// screen starts.
void BEESManager::goToEpisodeRealm(Key realmKey, bool isForce, Key from, Callback<> startRealmHandler) {
    if (!Realms::isBackgroundEpisodeServer(realmKey)) {
        EESManager::goToEpisodeRealm(realmKey, isForce, from, std::move(startRealmHandler));
        return;
    }
    const Ref<BEESManager> self = this;
    // The key arrives by reference, while the callbacks below run after this call has returned, so
    // they capture a copy.
    const std::string realm = realmKey;
    if (LevelHelper::hasLevelsForRealm(realm)) {
        // Not waited for: the dialog opens at once when the levels are already known.
        loadEpisodeAssets(realm);
        showLevelStartDialog(realm);
        return;
    }
    const auto onLevels = callback([self, realm](const Value& reply) {
        const Value levels = Answer::field(reply, "levels");
        if (levels.isNull()) {
            return;
        }
        LevelHelper::setLevelsDataForKey(levels, realm);
        self->showLevelStartDialog(realm);
    });
    // Three steps in sequence: the delay, the assets, then the request for levels. The dialog
    // opens only from the reply, since it needs the level data stored there.
    Clock::main().delayCall(
        callback([self, realm, onLevels] {
            self->loadEpisodeAssets(
                realm, callback([realm, onLevels] { context().get<RealmRequests>().getInfoLevels(onLevels, realm); }));
        }),
        LOAD_DELAY_SECONDS);
}

void BEESManager::showLevelStartDialog(Key realmKey, int customPriority) {
    // The level after the last win, capped at the realm's last. With 10 levels, a last win of 4
    // gives 5, and a last win of 10 gives 11, cut to 10.
    const int level = std::min(WinProgress::getLastWinLevelId(realmKey) + 1, LevelHelper::getLastLevelId(realmKey));
    const Ref<LevelData> levelData = LevelHelper::getLevelData(level, realmKey);
    if (!levelData) {
        return;
    }
    LevelHelper::changeCurrentLevel(level, realmKey);
    const Ref<NodeData> node = LevelHelper::getNodeDataByLevelId(level, realmKey, false);
    if (!node) {
        return;
    }
    // The cap above keeps pointing at the last level once it is won, so this check stops a
    // finished episode from opening again.
    if (node->isLastNode && LevelHelper::getNodeProgress(node, realmKey) >= 1) {
        return;
    }
    if (context().get<Dialogs>().getDialogByName("StoryEpisodeInvite")) {
        showQueueSoon();
        return;
    }
    const MapState::StartHandler start = callback(&MapState::startGame);
    context().get<Dialogs>().addDialog(make<BEESNodeDialogCombined>(realmKey, true), customPriority, start, levelData,
                                       node);
}

void BEESManager::goToRegularEpisodeRealm(bool) {
    showQueueSoon();
}

void BEESManager::onExtraEpisodeCompleted(Key episodeKey, bool silent) {
    _silentCompletedEpisodeKey.clear();
    if (!getEpisodeByKey(episodeKey)) {
        return;
    }
    // Copied because the steps below may change the string that `episodeKey` refers to, and the
    // server's reply needs the key later.
    const std::string key = episodeKey;
    chargeExtraEpisodeRewards(key);
    updateExtraEpisodeSyncData(key);
    completeEpisode(key);
    _silentCompletedEpisodeKey = key;
    const Ref<BEESManager> self = this;
    context().get<RealmRequests>().endRealm(
        callback([self, key, silent](const Value& reply) { self->onServerEndRealmResponse(key, silent, reply); }), key);
}

void BEESManager::onServerEndRealmResponse(Key episodeKey, bool silent, const Value& reply) {
    removeTimers();
    // A null reply keeps the record and the current episode, yet the locker still lifts and the
    // reward step still follows.
    if (!reply.isNull()) {
        applyEndRealmReply(reply);
        setUserRealmData(nullptr);
        disableAllEpisodes();
    }
    if (!MobileRoot::isInGameState()) {
        if (StateView* view = MobileRoot::instance().getCurrentStateView()) {
            view->panels()->update();
        }
    }
    context().get<Dialogs>().hideLoadingLocker();
    // A silent completion pays the withheld rewards at once; otherwise they wait for the callback
    // handed to the reward offer.
    if (silent) {
        chargeRewards();
        return;
    }
    const Ref<BEESManager> self = this;
    offerServerReward(episodeKey, callback([self] { self->chargeServerReward(); }), false);
}

Ref<DialogMobile> BEESManager::rewardDialogClass(Key realm) const {
    return make<ExtraEpisodeRewardFlexible>(realm, true);
}

void BEESManager::updateTimer(Key episodeKey, double durationMinutes, bool isLoop) {
    EESManager::updateTimer(episodeKey, durationMinutes, isLoop);
    // Only the current episode with time left gets the listener, so a countdown that has already
    // run out doesn't raise the alert from here.
    if (episodeKey == backgroundRealm() && getTimeRemainForEpisode(episodeKey) > 0) {
        dispatcher()->addEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                       callback(this, &BEESManager::onTimerCompleteHandler));
    }
}

void BEESManager::removeTimers() {
    dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                      callback(this, &BEESManager::onTimerCompleteHandler));
    EESManager::removeTimers();
}

void BEESManager::onTimerCompleteHandler(Event& event) {
    // The dispatcher carries the events of every countdown of this manager, so those for other
    // keys are passed over.
    if (static_cast<ExtraEpisodeTimerEvent&>(event).episodeKey() != backgroundRealm()) {
        return;
    }
    dispatcher()->removeEventListener(ExtraEpisodeTimerEvent::COMPLETE,
                                      callback(this, &BEESManager::onTimerCompleteHandler));
    const Ref<BEESManager> self = this;
    // During a level the alert waits for the next entry to the map, so it doesn't interrupt play.
    if (MobileRoot::isInGameState()) {
        _timeUp.listen(context().bus(), MapState::ON_MAP_STATE_ENTER,
                       callback(this, &BEESManager::runTimeUpAfterLevel));
        return;
    }
    // Out of the countdown's own tick, and once the application is in front again.
    Clock::main().delayCall(callback([self] { self->showEpisodeOutdatedAlert(); }), 0);
}

void BEESManager::runTimeUpAfterLevel() {
    // Ends the wait after one map entry; otherwise each later entry would schedule the alert
    // again.
    _timeUp.cancel();
    const Ref<BEESManager> self = this;
    Clock::main().delayCall(callback([self] { self->showEpisodeOutdatedAlert(); }), LOAD_DELAY_SECONDS);
}

} // namespace skyrowan
