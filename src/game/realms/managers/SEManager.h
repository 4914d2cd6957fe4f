#pragma once

#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/records/save/RealmContract.h"

namespace skyrowan {

/// Runs the story episodes: one record made on the device from the main map's progress, with no countdown; a story
/// never runs out of time, and ends only when finished or passed by.
class SEManager : public AbstractEpisodeManager {
public:
    /// The record to keep at that progress: the given one, a new one, or none.
    static Ref<StoryRealmContract> updateRealmUserData(StoryRealmContract* current, int lul);
    /// Records the scores of the story at that progress for the next synchronisation; the save keeps its record.
    static void updateLastStoryRealmContract(int lul);
    /// The story episode of the stretch that holds the level before `lul`.
    Ref<ExtraEpisodeData> getExtraEpisodeDataByLul(int lul, bool softSearch = false) const;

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

private:
    static Ref<StoryRealmContract> makeRecord(const ExtraEpisodeData& episode);
};

} // namespace skyrowan
