#pragma once

#include "engine/core/Ref.h"
#include "game/player/PlayerIdentity.h"

#include <string>

namespace skyrowan {

/// Whose the save is, and how far the server knows of it: the context's `PlayerIdentity`, which it answers.
class SavedIdentity : public PlayerIdentity {
public:
    std::string lastUserID() override;
    void updateLastUserID(bool isResetAllowed) override;
    bool isGuest() override;
    bool isSyncRequired() override;
    bool isRelocatingUser() override;
    void updateSocialUserData(const SocialUserStorageData* profile) override;
    void checkAppId() override;
    bool isNewAppId() override;
    void updateAppId() override;
    void updateFSyncFlag(bool sent) override;
    bool isFSyncRequired() override;
    void updateIsSynchronizedFlag(bool accepted) override;
    bool isSynchronized() override;

private:
    static Ref<SocialUserStorageData> storedProfileOf(const std::string& userId);
};

} // namespace skyrowan
