#pragma once

#include "engine/core/Callback.h"
#include "game/realms/managers/EESManager.h"
#include "game/shell/Realms.h"

namespace skyrowan {

/// Runs the background server episodes, which have no map of their own: entering one opens its next level's node
/// dialog over the current screen, and its countdown ends it wherever the player is.
class BEESManager : public EESManager {
public:
    std::string_view groupName() const override { return Realms::REALMS_CONFIG_BEES; }
    /// The current episode's key, or empty.
    std::string backgroundRealm() const;
    void updateUserData(RealmContract* realmServerUserData) override;
    void showEnterDialog(Key realm, bool hideCloseButton = false) override;
    void goToEpisodeRealm(Key realmKey, bool isForce = false, Key from = {},
                          Callback<> startRealmHandler = {}) override;
    void goToRegularEpisodeRealm(bool isForce = false) override;
    void loadEpisodeAssets(Key realmKey, Callback<> onComplete = {});
    std::string currentRealm() const override;
    std::vector<std::string> getAvaliableEpisodesKeysToShow() const override;
    Ref<RealmContract> userRealmData() const override;
    void setUserRealmData(Ref<RealmContract> data) override;

protected:
    void showLevelStartDialog(Key realmKey, int customPriority = -1);
    void onExtraEpisodeCompleted(Key episodeKey, bool silent = false) override;
    void onServerEndRealmResponse(Key episodeKey, bool silent, const Value& reply) override;
    std::string nextRealmKey() const override { return currentMapRealm(); }
    Ref<DialogMobile> rewardDialogClass(Key realm) const override;
    void updateTimer(Key episodeKey, double durationMinutes, bool isLoop = false) override;
    void removeTimers() override;
    bool isOwnRealm(Key realm) const override;

private:
    static std::string currentMapRealm();
    void onTimerCompleteHandler(Event& event);
    void runTimeUpAfterLevel();

    Scope _timeUp;
};

} // namespace skyrowan
