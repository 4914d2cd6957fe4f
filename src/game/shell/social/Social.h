#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/session/SocialEvents.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class UserModel;

/// The base of the connectors to a social network, and itself that of a player without one: it then does nothing.
class Social : public EventDispatcher {
public:
    using Text = const std::string&;

    virtual void getUserInfo() {}
    /// Empty while nobody is logged in.
    const std::string& userSocialId() const { return _userSocialId; }
    virtual void wallPost(Text /*extId*/, Text /*messageBody*/, Text /*headerBody*/ = "", Text /*photo*/ = "",
                          Text /*link*/ = "") {}
    virtual void loadFriendsInfo() {}
    virtual void getFriendsSids() {}
    /// Without a network only the console's test friends, who take every request at once, hear of it.
    virtual void inviteFriend(Text friendsSids = "", Text message = "", Text title = "", bool isAppUsers = false);
    virtual void postStory(Text /*actionName*/, const Value& /*data*/, Text /*appPostfix*/,
                           bool /*isExplicit*/ = true) {}
    virtual void getUserBalance() {}
    virtual void reachargeBallance(double /*price*/ = 0, double /*smsPrice*/ = 0, Text /*serviceName*/ = "",
                                   Text /*code*/ = "1") {}
    virtual void buyItem(Text /*type*/, const Value& /*item*/, Text /*product*/ = "", int /*quantity*/ = 1,
                         Text /*pricepointId*/ = "") {}
    virtual void getMobilePaymentsInfo() {}
    virtual void getUsersInfo(Text /*sid*/, Callback<Value> /*onAnswer*/) {}
    virtual void sendNotification(Text /*sid*/, Text /*text*/) {}
    virtual void checkCommunityLike(Callback<> /*onChecked*/ = {}) {}
    bool isCommunityLiked() const { return _isCommunityLiked; }

    /// Forgets the player and the friends, but not whether the community is liked.
    void resetData();

    /// The price points for paying by phone bill; null until they are loaded.
    Value mobilePaymentsInfo = nullptr;
    /// The ids of all friends, players first, and of those who play.
    std::vector<std::string> friendsSids;
    std::vector<std::string> friendsAppSids;
    /// The friends who play, all of them, and those who can be invited.
    std::vector<Ref<UserModel>> friends;
    std::vector<Ref<UserModel>> friendsAll;
    std::vector<Ref<UserModel>> friendsNotApp;
    ValueList friendsFilter;
    /// Purchases in progress, by their time stamps.
    Value paymentsList = Value::map();
    bool isFriendsLoaded = false;

protected:
    /// A person as the network records them: names, id and picture, the big one under that key of the picture.
    static Ref<UserModel> profileOf(const Value& entry, std::string_view bigPhotoKey = "url");
    /// The player's own record, the big photo under that key; the optional fields only where the answer has them.
    static void readPlayerProfile(UserModel& player, const Value& profile, std::string_view bigPhotoKey);
    /// The friends who play, from the profile's list: a fresh list of all ids, and each friend among the players.
    void takePlayingFriends(const Value& friendsData, std::string_view bigPhotoKey = "url");

    bool _isCommunityLiked = false;
    std::string _userSocialId;
};

} // namespace skyrowan
