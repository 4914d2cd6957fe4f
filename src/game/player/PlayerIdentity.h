#pragma once

#include "game/session/Service.h"

#include <string>

namespace skyrowan {

class SocialUserStorageData;

/// Whose the save is, and how far the server knows of it. The save answers it (`SavedIdentity`, given by
/// `assembleContext`); in a context not given its answer, these harmless answers stand: the save is nobody's, the
/// player is a guest whom nothing asks to synchronise, and a change keeps nothing.
class PlayerIdentity : public Service {
public:
    virtual ~PlayerIdentity() = default;

    /// The social user id that the save belongs to; empty for none.
    virtual std::string lastUserID() { return {}; }
    /// Adopts the id of the player who is logged in. When the save was somebody else's, it starts over if allowed.
    virtual void updateLastUserID(bool /*isResetAllowed*/ = true) {}
    virtual bool isGuest() { return true; }
    /// The player who is logged in is not the save's.
    virtual bool isSyncRequired() { return false; }
    /// The player who is logged in is the save's under another id.
    virtual bool isRelocatingUser() { return false; }
    /// Stores the profile, by default that of the current login. Throws for one without an id.
    virtual void updateSocialUserData(const SocialUserStorageData* /*profile*/ = nullptr) {}

    /// Compares the configured social application id with the stored one, for `isNewAppId`.
    virtual void checkAppId() {}
    virtual bool isNewAppId() { return false; }
    virtual void updateAppId() {}

    /// A forced synchronisation, for a new player or application id, went through.
    virtual void updateFSyncFlag(bool /*sent*/) {}
    virtual bool isFSyncRequired() { return false; }
    /// The server has accepted the device's real history.
    virtual void updateIsSynchronizedFlag(bool /*accepted*/) {}
    virtual bool isSynchronized() { return false; }
};

} // namespace skyrowan
