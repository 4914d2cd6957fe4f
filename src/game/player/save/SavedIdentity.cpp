/*
 * Tells whose save the device holds by comparing the user who is logged in with the last user id,
 * which is kept in local storage and cached for the context. From this follow whether the player
 * is a guest, needs a sync or is the same person under another id. Stored profiles, one per
 * external id, serve that last comparison. The app id and the two sync flags are kept beside them.
 * checkAppId has to run before isNewAppId and isGuest can take a changed app id into account.
 */
#include "game/player/save/SavedIdentity.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "game/player/MergeManager.h"
#include "game/player/contracts/SocialUserStorageData.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/LiveSave.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/storage/LocalStorage.h"

namespace skyrowan {
namespace {

constexpr auto USER_ID_KEY = "userExternalID";
constexpr auto PROFILE_KEY_PREFIX = "socialUserData_";
constexpr auto FORCED_SYNC_KEY = "fSync";
constexpr auto SYNCHRONIZED_KEY = "synchronization";

/// What the game knows of whose save it holds, which each context keeps for its own game.
struct Identity : UnkeyedObject {
    // Empty until lastUserID has read a stored id or updateLastUserID has set one.
    std::string cachedUserId;
    bool hasAppIdChanged = false;
};

Identity& identity() {
    return context().one<Identity>();
}

/// None while nobody is logged in.
Ref<SocialUserStorageData> currentProfile() {
    if (!context().get<SocialFront>().connector() || context().get<SocialFront>().connector()->userSocialId().empty()) {
        return nullptr;
    }
    const auto user = Frame::userModel();
    const auto profile = make<SocialUserStorageData>();
    profile->externalID = user->ExternalID;
    profile->social = SettingsConfig::social();
    profile->photoBig = user->PhotoBig();
    profile->firstName = user->FirstName;
    profile->lastName = user->LastName;
    profile->email = user->email;
    return profile;
}

} // namespace

// Storage is read only while the cache is empty and the save is registered. An empty result is not
// remembered as an answer, so the next call looks again.
std::string SavedIdentity::lastUserID() {
    std::string& userId = identity().cachedUserId;
    if (userId.empty() && LiveSave::isRegistered()) {
        userId = LocalStorage::getString(USER_ID_KEY).value_or("");
    }
    return userId;
}

void SavedIdentity::updateLastUserID(bool isResetAllowed) {
    const std::string userId = MergeManager::userSocialId();
    if (userId.empty()) {
        Log::warning("GameDataManager | updateLastUserID | MergeManager.userSocialId == null");
        return;
    }
    // This comes before the new id is kept, because lastUserID would return the new id afterwards
    // and the change of user would go unnoticed. With "A" kept and "B" logged in, the data is
    // reset if allowed; with no id kept yet, the data stays and passes to the user who logs in.
    if (isResetAllowed && !lastUserID().empty() && lastUserID() != userId) {
        context().get<GameSave>().resetData();
    }
    identity().cachedUserId = userId;
    LocalStorage::saveString(USER_ID_KEY, userId);
}

// Someone who is logged out but was known before is no guest, unless the app id has changed since.
bool SavedIdentity::isGuest() {
    return MergeManager::userSocialId().empty() && (lastUserID().empty() || isNewAppId());
}

// Also true when no last user is known, since an empty id differs from the one logged in.
// isRelocatingUser leaves that case out.
bool SavedIdentity::isSyncRequired() {
    return !MergeManager::userSocialId().empty() && MergeManager::userSocialId() != lastUserID();
}

bool SavedIdentity::isRelocatingUser() {
    if (!isSyncRequired() || lastUserID().empty()) {
        return false;
    }
    const auto current = currentProfile();
    auto stored = storedProfileOf(lastUserID());
    // Without a stored profile of the last user, the current one is saved under its own id and
    // then compared with itself.
    if (!stored) {
        updateSocialUserData(current);
        stored = current;
    }
    return SocialUserStorageData::isSameUser(stored, current);
}

Ref<SocialUserStorageData> SavedIdentity::storedProfileOf(const std::string& userId) {
    // An unregistered save is marked as registered here and answers with no profile, without
    // looking into storage. The next call does look.
    if (!LiveSave::isRegistered()) {
        LiveSave::markRegistered();
        return nullptr;
    }
    const Value stored = LocalStorage::getObject(PROFILE_KEY_PREFIX + userId);
    return stored.isNull() ? nullptr : make<SocialUserStorageData>(stored);
}

// A null profile stands for the user who is logged in, and if there is none nothing is saved. The
// external id is part of the storage key, so a profile without one is refused with an error.
void SavedIdentity::updateSocialUserData(const SocialUserStorageData* profile) {
    if (!profile) {
        profile = currentProfile();
    }
    if (!profile) {
        return;
    }
    if (profile->externalID.empty()) {
        throw Error("Cannot save user data without 'externalID' parameter.");
    }
    LocalStorage::saveObject(PROFILE_KEY_PREFIX + profile->externalID, profile);
}

// The result is held only in memory, so it has to be worked out again in each context. The stored
// id stays as it is until updateAppId replaces it, which also clears the flag.
void SavedIdentity::checkAppId() {
    const std::string stored = ApplicationDataManager::appId();
    const std::string configured = MainConfig::setting("appID");
    bool& hasChanged = identity().hasAppIdChanged;
    hasChanged = stored != configured;
    if (hasChanged) {
        Log::info(fmt::format("GameDataManager | checkAppId | changed from '{}' to '{}'", stored, configured));
    }
}

bool SavedIdentity::isNewAppId() {
    return identity().hasAppIdChanged;
}

void SavedIdentity::updateAppId() {
    identity().hasAppIdChanged = false;
    ApplicationDataManager::setAppId(MainConfig::setting("appID"));
}

void SavedIdentity::updateFSyncFlag(bool sent) {
    LocalStorage::saveBoolean(FORCED_SYNC_KEY, sent);
}

// Storage holds whether the sync was sent, so the answer is the opposite of the stored flag.
bool SavedIdentity::isFSyncRequired() {
    return !LocalStorage::getBoolean(FORCED_SYNC_KEY);
}

void SavedIdentity::updateIsSynchronizedFlag(bool accepted) {
    LocalStorage::saveBoolean(SYNCHRONIZED_KEY, accepted);
}

bool SavedIdentity::isSynchronized() {
    return LocalStorage::getBoolean(SYNCHRONIZED_KEY);
}

} // namespace skyrowan
