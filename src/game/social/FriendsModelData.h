#pragma once

#include "game/shell/Frame.h"
#include "game/social/FriendModel.h"
#include "game/social/UnlockHelper.h"

#include <fmt/format.h>

namespace skyrowan {

/// Holds the player's friends.
// TODO(social): everything.
class FriendsModelData {
public:
    static void update(const Value& /*reply*/) {}
    static std::vector<Ref<UnlockHelper>> getUnlockHelpers(int /*episodeId*/ = -1, int /*levelId*/ = -1) { return {}; }

    /// The in-game friends.
    static std::vector<Ref<FriendModel>>& list() {
        static std::vector<Ref<FriendModel>> friends;
        return friends;
    }
    static Ref<FriendModel> getFriendBySid(const std::string& socialId) {
        for (const Ref<FriendModel>& friendModel : list()) {
            if (friendModel && friendModel->user && friendModel->user->ExternalID == socialId) {
                return friendModel;
            }
        }
        return nullptr;
    }
    /// A made-up profile: "fakeFBFriend_" and the id for a friend, else "fakeFBUser_" and the id.
    static Ref<UserModel> createFakeUser(int id, bool isFriend) {
        const auto profile = make<UserModel>();
        profile->ExternalID = fmt::format("{}{}", isFriend ? "fakeFBFriend_" : "fakeFBUser_", id);
        profile->Nickname = fmt::format("Friend {}", id);
        profile->FirstName = fmt::format("Friend{}", id);
        profile->LastName = fmt::format("Fake{}", id);
        return profile;
    }
    /// The fake friend of that id, among the social connector's friends, who has won that many levels.
    static Ref<FriendModel> createFakeFriend(int id, int levelsCount) {
        Ref<UserModel> profile;
        if (Frame::social()) {
            const std::string socialId = fmt::format("fakeFBFriend_{}", id);
            for (const Ref<UserModel>& candidate : Frame::social()->friends) {
                if (candidate && candidate->ExternalID == socialId) {
                    profile = candidate;
                }
            }
        }
        const Value levels = Value::list();
        for (int level = 1; level <= levelsCount; ++level) {
            levels.push(Value::map({{"level", level}, {"stars", 3}, {"scores", 5000 + 50000 * id}}));
        }
        return make<FriendModel>(profile ? profile : createFakeUser(id, true),
                                 Value::map({{"episodes", Value::list({1, 2, 3})}, {"levels", levels}}));
    }
};

} // namespace skyrowan
