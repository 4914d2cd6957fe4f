/*
 * Feeds the player's single-timer server record to the base manager. updateUserData() aligns the
 * display window with the play window, refreshes the settings and makes the episode current while
 * time is left; isStartRealmSendNeeded() marks the first visit.
 */
#include "game/realms/managers/STEESManager.h"

#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

namespace skyrowan {

Ref<RealmContract> STEESManager::userRealmData() const {
    return Main::userModel()->realmSingleTimerServerUserData();
}

void STEESManager::setUserRealmData(Ref<RealmContract> data) {
    Main::userModel()->setRealmSingleTimerServerUserData(as<RealmServerContract>(data.get()));
}

void STEESManager::updateUserData(RealmContract* realmServerUserData) {
    auto* record = as<RealmServerContract>(realmServerUserData);
    const Ref<ExtraEpisodeData> episode = record ? getEpisodeByKey(record->key) : nullptr;
    // A start of 0 means no countdown yet, so nothing is touched.
    if (!episode || record->start() == 0) {
        return;
    }
    // The starts are equal after the first pass, so each new start is reported once. It is sent in
    // seconds: 90000 goes out as 90.
    if (record->displayStart != record->start()) {
        // The display window is the play window.
        record->displayDuration = record->duration();
        record->displayStart = record->start();
        context().get<EpisodeRecords>().updateExtraEpisodeDisplayStartTime(record->start() / MILLISECONDS_PER_SECOND,
                                                                           record->key);
    }
    updateEpisodeDataSettings(episode, record);
    if (isPlayEpisodeAvailable(record->key) || isShowEpisodeButtonAvaliable(record->key)) {
        if (const double left = playTimeLeft(*record); left > 0) {
            setCurrentEpisode(episode, left / 60, !record->visited);
        }
    }
    // Runs with no time left too, so the current episode still learns of the visit.
    if (_currentExtraEpisode && _currentExtraEpisode->key == record->key) {
        _currentExtraEpisode->isPlayed = record->visited;
    }
}

bool STEESManager::isStartRealmSendNeeded(RealmContract* realmUserData, Key targetRealmKey) {
    // Setting the flag here lets only the first visit report the start. Single-timer keys then
    // always get false, which keeps them from the base's check.
    if (realmUserData && realmUserData->key == targetRealmKey && !realmUserData->visited &&
        Realms::isSingleTimerEpisodeServer(targetRealmKey)) {
        realmUserData->visited = true;
        context().get<EpisodeRecords>().updateExtraEpisodeStartTime(realmUserData->start() / MILLISECONDS_PER_SECOND,
                                                                    targetRealmKey);
    }
    return !Realms::isSingleTimerEpisodeServer(targetRealmKey) &&
           EESManager::isStartRealmSendNeeded(realmUserData, targetRealmKey);
}

} // namespace skyrowan
