#include "game/realms/managers/SEManager.h"

#include "game/player/AppUserModel.h"
#include "game/player/GameDataManager.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/realms/dialogs/ExtraEpisodeInvite.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {

Ref<RealmContract> SEManager::userRealmData() const {
    return Main::userModel()->realmStoryUserData();
}

void SEManager::setUserRealmData(Ref<RealmContract> data) {
    Main::userModel()->setRealmStoryUserData(std::move(data));
}

Ref<ExtraEpisodeData> SEManager::getExtraEpisodeDataByLul(int lul, bool softSearch) const {
    const int level = lul - 1;
    Ref<ExtraEpisodeData> found;
    for (const auto& [key, episode] : extraEpisodesMap()) {
        const auto& settings = episode->settings;
        if (!settings || settings->avaliableLevel > level || (!softSearch && settings->maxLevel < level)) {
            continue;
        }
        if (!found || settings->avaliableLevel > found->settings->avaliableLevel) {
            found = episode;
        }
    }
    return found;
}

Ref<StoryRealmContract> SEManager::makeRecord(const ExtraEpisodeData& episode) {
    const auto record = make<StoryRealmContract>();
    record->key = episode.key;
    record->levelStart = episode.settings->avaliableLevel;
    record->setDuration(episode.settings->durationMinutes() * 60);
    record->setMaxAvailableLevel(episode.settings->maxLevel);
    if (GameDataManager::getExtraEpisodesHelperData()->hasCompletedTutorial(episode.key)) {
        record->tutorial = "1";
    }
    return record;
}

Ref<StoryRealmContract> SEManager::updateRealmUserData(StoryRealmContract* current, int lul) {
    const auto episode = context().one<SEManager>().getExtraEpisodeDataByLul(lul);
    if (!current) {
        return episode ? makeRecord(*episode) : nullptr;
    }
    if (!episode) {
        return nullptr;
    }
    if (current->duration() == 0) {
        const auto following = context().one<SEManager>().getExtraEpisodeDataByLul(lul + 1);
        return following ? makeRecord(*following) : Ref<StoryRealmContract>(current);
    }
    if (episode->key != current->key) {
        return makeRecord(*episode);
    }
    return current;
}

void SEManager::updateLastStoryRealmContract(int lul) {
    auto& save = *GameDataManager::startGameContract();
    const Ref<StoryRealmContract> held = save.storyRealm;
    const auto episode = context().one<SEManager>().getExtraEpisodeDataByLul(lul, true);
    if (!episode || (held && held->key == episode->key)) {
        return;
    }
    save.storyRealm = makeRecord(*episode);
    GameDataManager::updateStartGameContract();
    GameDataManager::updateExtraEpisodeSyncData(episode->key, true);
    save.storyRealm = held;
    GameDataManager::updateStartGameContract();
}

void SEManager::updateUserData(RealmContract* realmUserData) {
    if (realmUserData) {
        AbstractEpisodeManager::updateUserData(realmUserData);
    }
}

bool SEManager::isPlayEpisodeAvailable(Key episodeKey, int lastLevelId) const {
    const Ref<RealmContract> story = userRealmData();
    return story && story->key == episodeKey && AbstractEpisodeManager::isPlayEpisodeAvailable(episodeKey, lastLevelId);
}

bool SEManager::isEpisodeOutdated(Key episodeKey) const {
    const Ref<RealmContract> story = userRealmData();
    return story && story->key == episodeKey && story->duration() == 0;
}

Ref<DialogMobile> SEManager::getInviteDialogClass(Key realm) const {
    return make<StoryEpisodeInvite>(realm, true);
}

void SEManager::showLastLevelStart(Key realm) {
    const std::string& target = realm.empty() ? context().flags().realm : realm;
    if (target != LOBBY) {
        AbstractEpisodeManager::showLastLevelStart(target);
    }
}

} // namespace skyrowan
