#pragma once

#include "game/realms/managers/EESManager.h"
#include "game/shell/Realms.h"

namespace skyrowan {

/// Runs the additional server episodes, which run again a while after each end, and are announced before the main
/// map's progress reaches them.
class AESManager : public EESManager {
public:
    std::string_view groupName() const override { return Realms::REALMS_CONFIG_AES; }
    bool isPlayEpisodeAvailable(Key episodeKey, int lastLevelId = 0) const override;
    bool isShowEpisodeButtonAvaliable(Key episodeKey, int lastLevelId = 0) const override;
    bool isEpisodeOutdated(Key episodeKey) const override;
    std::vector<std::string> getAvaliableEpisodesKeysToShow() const override;
    void showEpisodeOutdatedAlert(bool) override {}
    /// Whole seconds until the next run may start; it reads the kind's record whatever key is asked.
    double getTimeToEpisodeAvailable(Key episodeKey = {}) const;
    void showWaitForInviteDialog(Key realm);
    /// True when it queued the announcement.
    bool showAnnouncementDialog(Key realm);
    Ref<RealmContract> userRealmData() const override;
    void setUserRealmData(Ref<RealmContract> data) override;

protected:
    void updateEpisodeDataSettings(ExtraEpisodeData* episodeData, RealmContract* realmUserData) override;
    bool isAutostartAvailable(const RealmServerContract& record, double displayTimeLeft) const override;
    void updateExtraEpisodeSyncData(Key) override {}
    bool isOwnRealm(Key realm) const override;
    Ref<DialogMobile> rewardDialogClass(Key realm) const override;
    /// A new announcement and a new wait dialog, in the realm's look.
    virtual Ref<DialogMobile> getAnnouncementDialogClass(Key realm) const;
    virtual Ref<DialogMobile> getWaitForEpisodeInviteDialogClass(Key realm) const;
};

} // namespace skyrowan
