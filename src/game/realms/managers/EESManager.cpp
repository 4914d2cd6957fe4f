/*
 * Follows a server-driven episode from the record the server sends to the payment of its reward.
 * updateUserData copies the record's levels, length and rewards into the episode's settings, then
 * makes the episode current with either its remaining play time or its remaining display time.
 * Completion books the rewards through the base class, asks the server to end the realm, and then
 * pays silently or through a reward dialog. The steps share the user model's record, the current
 * episode and the silently completed key. Record times are milliseconds, time left is in seconds,
 * and setCurrentEpisode is handed minutes.
 */
#include "game/realms/managers/EESManager.h"

#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/PendingScores.h"
#include "game/realms/dialogs/ExtraEpisodeInvite.h"
#include "game/realms/dialogs/ExtraEpisodeWinMobile.h"
#include "game/records/save/RealmContract.h"
#include "game/server/RealmRequests.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"

#include "game/session/ServerClock.h"
#include "game/ui/dialogs/Dialogs.h"
#include <cmath>

namespace skyrowan {

Ref<RealmContract> EESManager::userRealmData() const {
    return Main::userModel()->realmServerUserData();
}

void EESManager::setUserRealmData(Ref<RealmContract> data) {
    Main::userModel()->setRealmServerUserData(as<RealmServerContract>(data.get()));
}

Ref<RealmServerContract> EESManager::serverRecord() const {
    const Ref<RealmContract> record = userRealmData();
    return as<RealmServerContract>(record.get());
}

// Seconds left of a started run. With a duration of 3,600,000, a start of 1,000,000 and the clock
// at 1,600 s, it gives 3600 - (1600 - 1000) = 3000. The result goes negative once the run is over.
double EESManager::playTimeLeft(const RealmServerContract& record) {
    return record.duration() / MILLISECONDS_PER_SECOND -
           (TimeUtil::getCurrentTimestampSec() - record.start() / MILLISECONDS_PER_SECOND);
}

// Seconds left for showing the episode before it is started. The start is rounded up to a whole
// second: a displayStart of 1,000,500 counts as 1001, so with a displayDuration of 600,000 and the
// clock at 1,101 s, 500 s remain.
double EESManager::displayTimeLeft(const RealmServerContract& record) {
    return record.displayDuration / MILLISECONDS_PER_SECOND -
           (TimeUtil::getCurrentTimestampSec() - std::ceil(record.displayStart / MILLISECONDS_PER_SECOND));
}

// The record overrides the configured settings only if its levelStart is positive; otherwise the
// settings stay as they were.
void EESManager::updateEpisodeDataSettings(ExtraEpisodeData* episodeData, RealmContract* realmUserData) {
    if (!episodeData || !episodeData->settings || !realmUserData || realmUserData->levelStart <= 0) {
        return;
    }
    ExtraEpisodeSettings& settings = *episodeData->settings;
    settings.showLevel = realmUserData->levelShow();
    settings.avaliableLevel = realmUserData->levelStart;
    settings.setDurationMinutes(realmUserData->duration() / MILLISECONDS_IN_MINUTE);
    const Value& rewards = realmUserData->rewards;
    if (!rewards.isList() || rewards.size() == 0) {
        return;
    }
    // Rewards come either as one flat list or as a list of lists, of which the last is taken. A
    // mixed list whose last entry is no list leaves the configured rewards in place. Copies are
    // taken because the loop below rewrites entries, which must not reach the record.
    const Value last = rewards.items().back();
    bool isFlat = true;
    for (const Value& entry : rewards.items()) {
        isFlat &= !entry.isList();
    }
    if (isFlat) {
        settings.rewards = rewards.deepCopy();
    } else if (last.isList()) {
        settings.rewards = last.deepCopy();
    }
    if (!settings.rewards.isList()) {
        return;
    }
    // Brings entries to the shapes that chargeExtraEpisodeRewards tells apart: 50 becomes
    // {"coinsCount": 50}, and {"id": "soft", "count": 5} becomes {"soft": 5}. Left alone, the
    // second would be taken there for a booster because it has an "id".
    for (Value& entry : settings.rewards.editItems()) {
        if (entry.isNumber()) {
            entry = Value::map({{"coinsCount", entry.toNumber()}});
        } else if (entry["id"].isString() && entry["id"].toString() == "soft") {
            entry = Value::map({{"soft", entry["count"]}});
        }
    }
}

// A record without a display length can still start by itself, provided the server has given it an
// end.
bool EESManager::isAutostartAvailable(const RealmServerContract& record, double displayLeft) const {
    return displayLeft > 0 || (record.displayDuration == 0 && record.end > 0);
}

void EESManager::updateUserData(RealmContract* realmServerUserData) {
    auto* record = as<RealmServerContract>(realmServerUserData);
    if (!record) {
        return;
    }
    const Ref<ExtraEpisodeData> episode = getEpisodeByKey(record->key);
    updateEpisodeDataSettings(episode, record);
    // A started, playable run is settled here even when its time is up, so it never falls through
    // to the display window below. The remaining seconds become minutes: 3000 / 60 = 50.
    if (record->start() != 0 && episode && isPlayEpisodeAvailable(record->key)) {
        if (const double left = playTimeLeft(*record); left > 0) {
            setCurrentEpisode(episode, left / 60);
        }
        return;
    }
    if (!isShowEpisodeButtonAvaliable(record->key)) {
        return;
    }
    // Zero means the episode has not been shown yet. The first showing fixes the start of the
    // display window, in milliseconds on the record and in seconds in EpisodeRecords. It has to
    // precede displayTimeLeft, which would otherwise count from zero.
    if (record->displayStart == 0) {
        const double now = context().get<ServerClock>().seconds();
        record->displayStart = now * MILLISECONDS_PER_SECOND;
        context().get<EpisodeRecords>().updateExtraEpisodeDisplayStartTime(now, record->key);
    }
    const double displayLeft = displayTimeLeft(*record);
    if (isAutostartAvailable(*record, displayLeft)) {
        setCurrentEpisode(episode, displayLeft / 60, true);
    }
}

// A missing record counts as enabled; isEpisodeOutdated therefore tests for the record separately.
bool EESManager::isEpisodeEnabled() const {
    const auto record = serverRecord();
    return !record || record->enabled;
}

bool EESManager::isPlayEpisodeAvailable(Key episodeKey, int lastLevelId) const {
    return AbstractEpisodeManager::isPlayEpisodeAvailable(episodeKey, lastLevelId) && isEpisodeEnabled();
}

bool EESManager::isEpisodeOutdated(Key episodeKey) const {
    // The main map never runs out, or no end-game request would be sent there.
    if (episodeKey == LOBBY) {
        return false;
    }
    return !userRealmData() || AbstractEpisodeManager::isEpisodeOutdated(episodeKey) || !isEpisodeEnabled();
}

bool EESManager::isOwnRealm(Key realm) const {
    return Realms::isExtraEpisodeServer(realm);
}

// Offers at most one key: the main map while the player is inside a realm of this kind, elsewhere
// the current episode until it is outdated.
std::vector<std::string> EESManager::getAvaliableEpisodesKeysToShow() const {
    const std::string& realm = context().flags().realm;
    if (realm != LOBBY && isOwnRealm(realm)) {
        return {LOBBY};
    }
    if (_currentExtraEpisode && !isEpisodeOutdated(_currentExtraEpisode->key)) {
        return {_currentExtraEpisode->key};
    }
    return {};
}

void EESManager::disableAllEpisodes() {
    if (_currentExtraEpisode) {
        forgetCurrentEpisode();
        removeTimers();
    }
}

Ref<DialogMobile> EESManager::getInviteDialogClass(Key realm) const {
    return make<ExtraServerEpisodeInvite>(realm, true);
}

void EESManager::updateExtraEpisodeSyncData(Key episodeKey) {
    context().get<PendingScores>().updateExtraEpisodeSyncData(episodeKey);
}

// Unlike the base version, a visible win shows its dialog first and sends the end-realm request
// from that dialog's callback. Both paths book the rewards at once, which fills the amounts that
// chargeRewards pays out later.
void EESManager::onExtraEpisodeCompleted(Key episodeKey, bool silent) {
    _silentCompletedEpisodeKey.clear();
    if (!getEpisodeByKey(episodeKey)) {
        return;
    }
    // The callbacks run after this method has returned, so they hold a Ref to the manager and
    // their own copy of the key.
    const Ref<EESManager> self = this;
    const std::string key = episodeKey;
    const auto sendEnd = [self, key](bool isSilent) {
        context().get<RealmRequests>().endRealm(callback([self, key, isSilent](const Value& reply) {
                                                    self->onServerEndRealmResponse(key, isSilent, reply);
                                                }),
                                                key);
    };
    if (silent) {
        chargeExtraEpisodeRewards(key);
        updateExtraEpisodeSyncData(key);
        completeEpisode(key);
        // While this key is set, the base isEpisodeOutdated does not judge the episode by its
        // remaining time.
        _silentCompletedEpisodeKey = key;
        sendEnd(true);
        return;
    }
    context().get<Dialogs>().addDialog(make<ExtraEpisodeWinMobile>(key, true), Dialogs::CONFIGURED_PRIORITY,
                                       callback([sendEnd] {
                                           context().get<Dialogs>().showLoadingLockerWithMoblieRoot(true);
                                           sendEnd(false);
                                       }));
    chargeExtraEpisodeRewards(key);
    updateExtraEpisodeSyncData(key);
    completeEpisode(key);
}

// Settling comes first on both paths: it stops the timers, applies the reply and lifts the loading
// locker. Only then is the reward paid, directly or through the dialog.
void EESManager::onServerEndRealmResponse(Key episodeKey, bool silent, const Value& reply) {
    settleEndRealm(reply);
    if (silent) {
        chargeRewards();
        return;
    }
    const Ref<EESManager> self = this;
    offerServerReward(episodeKey, callback([self] { self->collectServerReward(); }), true);
}

void EESManager::offerServerReward(Key episodeKey, Callback<> collect, bool waitsForMainMap) {
    const auto episode = getEpisodeByKey(episodeKey);
    // An episode without settings, or with rewards that are no list, still gets the dialog, with
    // an empty list.
    const Value rewards = episode && episode->settings && episode->settings->rewards.isList()
                              ? episode->settings->rewards.deepCopy()
                              : Value::list();
    const Ref<DialogMobile> dialog = rewardDialogClass(episodeKey);
    const auto offer = [dialog, collect, rewards] {
        context().get<Dialogs>().addDialog(dialog, Dialogs::CONFIGURED_PRIORITY, collect, rewards);
    };
    if (waitsForMainMap) {
        queueOnMainMap(callback(offer));
    } else {
        offer();
    }
}

// The reward is paid before the balance is read, so the request carries the balance as it stands
// after payment.
void EESManager::chargeServerReward() {
    chargeRewards();
    onRewardObtained();
    context().get<RealmRequests>().updateBalance(Main::userModel()->balance(), 0, {});
}

void EESManager::collectServerReward() {
    chargeServerReward();
    // The record is read again after payment. Without a positive end stamp it is dropped and the
    // current episode forgotten along with its timers; with one, both stay.
    const auto record = serverRecord();
    if (!record || record->end <= 0) {
        setUserRealmData(nullptr);
        disableAllEpisodes();
    }
}

} // namespace skyrowan
