#pragma once

#include "game/social/FriendModel.h"

#include <string>
#include <vector>

namespace skyrowan {

/// The player's in-game friends, one list for the process, filled from the friends replies of the game server and
/// joined by the unlock helpers that the save keeps.
class FriendsModelData {
public:
    using Friends = std::vector<Ref<FriendModel>>;

    /// The most picture addresses that `getFriendsForLevel` gives.
    static constexpr std::size_t MAX_NUM_AVATAR = 1;
    static constexpr const char* FAKE_FRIEND_PREFIX = "fakeFBFriend_";
    static constexpr const char* FAKE_USER_PREFIX = "fakeFBUser_";

    FriendsModelData() = delete;

    /// Empties the list whenever the player's social id changes, from now on.
    static void setup();

    /// Merges one friends reply, then the stored helpers, and announces GAME_FRIENDS_RECEIVED; a reply whose
    /// "success" is not true changes nothing.
    static void update(const Value& data);

    static Friends& list();
    static Ref<FriendModel> getFriendBySid(const std::string& sid);
    static bool isHasFriend(const std::string& sid) { return getFriendBySid(sid) != nullptr; }

    /// Friends who helped open the episode (0 and above) or, failing that, the gate level (above 0).
    static Friends getUnlockHelpers(int episodeId = -1, int levelId = -1);
    static Friends getEpisodeHelpers(int episodeId);
    static Friends getLevelHelpers(int levelId);
    /// Social friends who do not play and were not invited yet.
    static Friends getFriendsToInvite();
    /// The ranking on a level, best first: the player when they have a result there, and the friends who have
    /// come at least two levels further.
    static Friends getSortedFriends(int levelId, bool withMe = true);
    /// The pictures of the friends whose last level is that one.
    static std::vector<std::string> getFriendsForLevel(int levelId);

    static Ref<UserModel> createFakeUser(int id, bool isFriend = false);
    static Ref<FriendModel> createFakeFriend(int id, int level);

    /// The stored helpers' gates join the friends they name.
    static void mergeStoredHelpers();
    /// Drops the friends of another social id than the player's, and says so.
    static void forgetOtherPlayersFriends();

private:
};

} // namespace skyrowan
