#pragma once

#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/shell/Realms.h"

namespace skyrowan {

class RealmServerContract;

/// Runs the extra server episodes, whose records come from the server's replies, and is the base of the other
/// server-driven kinds. Their times and lengths are milliseconds.
class EESManager : public AbstractEpisodeManager {
public:
    std::string_view groupName() const override { return Realms::REALMS_CONFIG_EES; }
    static constexpr double MILLISECONDS_IN_MINUTE = 60000;

    void updateUserData(RealmContract* realmServerUserData) override;
    bool isPlayEpisodeAvailable(Key episodeKey, int lastLevelId = 0) const override;
    bool isEpisodeOutdated(Key episodeKey) const override;
    std::vector<std::string> getAvaliableEpisodesKeysToShow() const override;
    void disableAllEpisodes() override;
    Ref<RealmContract> userRealmData() const override;
    void setUserRealmData(Ref<RealmContract> data) override;

protected:
    /// The kind's record, if it is a server record.
    Ref<RealmServerContract> serverRecord() const;
    void updateEpisodeDataSettings(ExtraEpisodeData* episodeData, RealmContract* realmUserData) override;
    virtual bool isAutostartAvailable(const RealmServerContract& record, double displayTimeLeft) const;
    bool isEpisodeEnabled() const;
    Ref<DialogMobile> getInviteDialogClass(Key realm) const override;
    void onExtraEpisodeCompleted(Key episodeKey, bool silent = false) override;
    virtual void updateExtraEpisodeSyncData(Key episodeKey);
    /// After the reply of the end-realm request.
    virtual void onServerEndRealmResponse(Key episodeKey, bool silent, const Value& reply);
    /// The realm in whose group the kind's keys stand, to tell a realm of the kind inside `getAvaliable…`.
    virtual bool isOwnRealm(Key realm) const;
    /// After the reward is collected: pays it, tells the server the balance, and drops the record of a run that the
    /// server has not stamped as ended.
    void collectServerReward();
    /// Pays the collected reward and tells the server the balance.
    void chargeServerReward();
    /// The reward dialog of the episode's rewards, collected by `collect`.
    void offerServerReward(Key episodeKey, Callback<> collect, bool waitsForMainMap);
    static double playTimeLeft(const RealmServerContract& record);
    static double displayTimeLeft(const RealmServerContract& record);
    /// The base's operations, for kinds that skip this kind's own.
    bool basePlayTest(Key episodeKey, int lastLevelId) const {
        return AbstractEpisodeManager::isPlayEpisodeAvailable(episodeKey, lastLevelId);
    }
};

} // namespace skyrowan
