/*
 * Adds a waiting period between runs to the server episodes of its base class. The wait is worked
 * out from the server record and the server clock, and it gates play, while the episode button may
 * show before the wait is over. The user's record is kept in the user model, so this class holds
 * no state. It also queues the announcement and wait dialogs and picks the dialog classes for its
 * realms.
 */
#include "game/realms/managers/AESManager.h"

#include "game/player/AppUserModel.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/dialogs/AESAnnouncement.h"
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/realms/dialogs/WaitForEpisodeInviteDialog.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

#include "game/session/Context.h"
#include "game/session/ServerClock.h"
#include "game/ui/dialogs/Dialogs.h"
#include <cmath>

namespace skyrowan {

namespace {

/// A run may start this long after the wait has passed, so that the server has surely opened it.
constexpr double RESTART_MARGIN_SECONDS = 10;
// Waits below this get the margin added, including those that have just run out.
constexpr double SHORT_WAIT_SECONDS = 60;

} // namespace

Ref<RealmContract> AESManager::userRealmData() const {
    return Main::userModel()->realmAdditionalServerUserData();
}

void AESManager::setUserRealmData(Ref<RealmContract> data) {
    Main::userModel()->setRealmAdditionalServerUserData(as<RealmServerContract>(data.get()));
}

bool AESManager::isOwnRealm(Key realm) const {
    // Inside its own realm the kind offers its episode, not the way back.
    return Realms::isExtraEpisodeServer(realm);
}

double AESManager::getTimeToEpisodeAvailable(Key) const {
    const auto record = serverRecord();
    // Without a recorded end there is nothing to wait for.
    if (!record || record->end <= 0) {
        return 0;
    }
    // The next run opens at end plus restartTime, both in milliseconds. With end 1000000 and
    // restartTime 600000, that is second 1600: at second 1500 the wait is 100, at 1560 it is 40 +
    // 10 = 50, at 1605 it is -5 + 10 = 5, and from 1610 on it is 0.
    double wait = std::floor(record->restartTime / MILLISECONDS_PER_SECOND - context().get<ServerClock>().seconds() +
                             record->end / MILLISECONDS_PER_SECOND);
    if (wait < SHORT_WAIT_SECONDS) {
        wait += RESTART_MARGIN_SECONDS;
    }
    return std::max(0.0, wait);
}

bool AESManager::isPlayEpisodeAvailable(Key episodeKey, int lastLevelId) const {
    return EESManager::isPlayEpisodeAvailable(episodeKey, lastLevelId) && getTimeToEpisodeAvailable(episodeKey) <= 0;
}

bool AESManager::isShowEpisodeButtonAvaliable(Key episodeKey, int lastLevelId) const {
    const auto record = serverRecord();
    if (record && record->start() > 0) {
        return EESManager::isShowEpisodeButtonAvaliable(episodeKey, lastLevelId);
    }
    // Before a run has started, the button follows the base class's play rule. The qualified call
    // leaves out this class's wait, so the button can show while the wait goes on.
    return EESManager::isPlayEpisodeAvailable(episodeKey, lastLevelId);
}

bool AESManager::isEpisodeOutdated(Key episodeKey) const {
    // While the user still has a record, the episode does not count as outdated.
    return EESManager::isEpisodeOutdated(episodeKey) && !userRealmData();
}

std::vector<std::string> AESManager::getAvaliableEpisodesKeysToShow() const {
    std::vector<std::string> keys = EESManager::getAvaliableEpisodesKeysToShow();
    // The record's key stands in when the base class offers nothing, so an episode that is waiting
    // keeps its place.
    if (const Ref<RealmContract> record = userRealmData(); keys.empty() && record) {
        keys.push_back(record->key);
    }
    return keys;
}

void AESManager::updateEpisodeDataSettings(ExtraEpisodeData* episodeData, RealmContract* realmUserData) {
    EESManager::updateEpisodeDataSettings(episodeData, realmUserData);
    if (episodeData && episodeData->settings) {
        const int levels = WinProgress::getMaxLevelIdForRealm(Realms::REGULAR);
        episodeData->settings->maxLevel = levels;
        // The cap runs after the base update, so the start level that it leaves is limited too:
        // with 40 levels on the main map, 50 becomes 40.
        episodeData->settings->avaliableLevel = std::min(episodeData->settings->avaliableLevel, levels);
    }
}

bool AESManager::isAutostartAvailable(const RealmServerContract& record, double displayTimeLeft) const {
    // The virtual check includes the wait, so this second way to autostart stays shut until the
    // wait is over.
    return EESManager::isAutostartAvailable(record, displayTimeLeft) || isPlayEpisodeAvailable(record.key);
}

void AESManager::showWaitForInviteDialog(Key realm) {
    if (realm.empty() || !Realms::isAdditionalEpisodeServer(realm)) {
        return;
    }
    const Ref<AESManager> self = this;
    // The order matches WaitForEpisodeInviteDialog::prepare: realm, seconds, action. The action
    // holds a reference that keeps this manager alive as long as the dialog may call it.
    context().get<Dialogs>().addDialog(getWaitForEpisodeInviteDialogClass(realm), Dialogs::CONFIGURED_PRIORITY, realm,
                                       getTimeToEpisodeAvailable(realm),
                                       callback([self](const std::string& key) { self->goToEpisodeRealm(key); }));
}

bool AESManager::showAnnouncementDialog(Key realm) {
    const auto record = serverRecord();
    const auto episode = getEpisodeByKey(realm);
    // The announcement is for players who have not got there yet: with an available level of 30, a
    // last won level of 29 shows it and 30 does not.
    if (!Realms::isAdditionalEpisodeServer(realm) || !record || record->start() <= 0 || !episode ||
        !episode->settings || lastWonLobbyLevel() >= episode->settings->avaliableLevel) {
        return false;
    }
    context().get<Dialogs>().addDialog(getAnnouncementDialogClass(realm), Dialogs::CONFIGURED_PRIORITY, Value(), realm,
                                       episode->settings->avaliableLevel);
    return true;
}

Ref<DialogMobile> AESManager::rewardDialogClass(Key realm) const {
    return make<ExtraEpisodeRewardFlexible>(realm, true);
}

Ref<DialogMobile> AESManager::getAnnouncementDialogClass(Key realm) const {
    return make<AESAnnouncement>(Realms::getRealmAlias(realm), true);
}

Ref<DialogMobile> AESManager::getWaitForEpisodeInviteDialogClass(Key realm) const {
    return make<WaitForEpisodeInviteDialog>(Realms::getRealmAlias(realm), true);
}

} // namespace skyrowan
