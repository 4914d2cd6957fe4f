#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace skyrowan {

class SocialUserStorageData;

/// Whose the save is, and how far the server knows of it.
class SavedIdentity {
public:
    /// The social user id that the save belongs to; empty for none.
    static std::string lastUserID();
    /// Adopts the id of the player who is logged in. When the save was somebody else's, it starts over if allowed.
    static void updateLastUserID(bool isResetAllowed = true);
    static bool isGuest();
    /// The player who is logged in is not the save's.
    static bool isSyncRequired();
    /// The player who is logged in is the save's under another id.
    static bool isRelocatingUser();
    /// Stores the profile, by default that of the current login. Throws for one without an id.
    static void updateSocialUserData(const SocialUserStorageData* profile = nullptr);

    /// Compares the configured social application id with the stored one, for `isNewAppId`.
    static void checkAppId();
    static bool isNewAppId();
    static void updateAppId();

    /// A forced synchronisation, for a new player or application id, went through.
    static void updateFSyncFlag(bool sent);
    static bool isFSyncRequired();
    /// The server has accepted the device's real history.
    static void updateIsSynchronizedFlag(bool accepted);
    static bool isSynchronized();

private:
    static Ref<SocialUserStorageData> storedProfileOf(const std::string& userId);
};

} // namespace skyrowan
