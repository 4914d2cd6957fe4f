/*
 * Narrows the base manager to the one story record in the player's model: an episode is playable
 * or outdated only if its key is that record's.
 */
#include "game/realms/managers/SEManager.h"

#include "game/player/AppUserModel.h"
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

void SEManager::updateUserData(RealmContract* realmUserData) {
    // Without a record the base is not called, so its state stays as it was.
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
    // A duration of 0 marks the player's story as outdated.
    return story && story->key == episodeKey && story->duration() == 0;
}

Ref<DialogMobile> SEManager::getInviteDialogClass(Key realm) const {
    return make<StoryEpisodeInvite>(realm, true);
}

void SEManager::showLastLevelStart(Key realm) {
    // An empty realm stands for the current one; the lobby has no level start to show.
    const std::string& target = realm.empty() ? context().flags().realm : realm;
    if (target != LOBBY) {
        AbstractEpisodeManager::showLastLevelStart(target);
    }
}

} // namespace skyrowan
