#pragma once

#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/records/save/RealmContract.h"
#include "game/shell/Realms.h"

namespace skyrowan {

/// Runs the story episodes: one record made on the device from the main map's progress (`SavedStory`), with no
/// countdown; a story never runs out of time, and ends only when finished or passed by.
class SEManager : public AbstractEpisodeManager {
public:
    std::string_view groupName() const override { return Realms::REALMS_CONFIG_SE; }
    bool checkCurrentEpisodeComplete() const { return false; }
    void updateUserData(RealmContract* realmUserData) override;
    double getTimeRemainForEpisode(Key) const override { return 0; }
    bool isPlayEpisodeAvailable(Key episodeKey, int lastLevelId = 0) const override;
    bool isEpisodeOutdated(Key episodeKey) const override;
    Ref<RealmContract> userRealmData() const override;
    void setUserRealmData(Ref<RealmContract> data) override;

protected:
    Ref<DialogMobile> getInviteDialogClass(Key realm) const override;
    void updateEpisodeDataSettings(ExtraEpisodeData*, RealmContract*) override {}
    void updateTimer(Key, double, bool) override {}
    void showLastLevelStart(Key realm = {}) override;
};

} // namespace skyrowan
