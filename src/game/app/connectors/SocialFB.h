#pragma once

#include "game/shell/social/Social.h"

#include <string>

namespace skyrowan {

/// The connector of a game that runs in a web page of the social network: each operation calls a function of the
/// page's script, which answers through a callback registered beforehand. It reads the profile and the friends, sends
/// invitations, buys coins through the network's payment dialog and checks that they arrived.
class SocialFB : public Social {
public:
    /// The network's code for a payment that the player cancelled.
    static constexpr int PAYMENT_CANCELLED_CODE = 1383010;
    /// Balance checks of one purchase before the player is told that it is still under way.
    static constexpr int MAX_BALANCE_CHECKS = 10;

    /// Takes the player's id from the settings and loads the profile.
    void construct();

    void getUserInfo() override;
    /// Prepares nothing that reaches the page.
    void wallPost(Text extId, Text messageBody, Text headerBody = "", Text photo = "", Text link = "") override;
    void inviteFriend(Text friendsSids = "", Text message = "", Text title = "", bool isAppUsers = false) override;
    void buyItem(Text type, const Value& item, Text product = "", int quantity = 1, Text pricepointId = "") override;
    void getMobilePaymentsInfo() override;
    void sendNotification(Text /*sid*/, Text /*text*/) override {}
    void checkCommunityLike(Callback<> onChecked = {}) override;

    void getInvitableFriends();
    void getInAppFriends();

private:
    static std::string purchaseReason(const std::string& product);

    void listen(const char* name, void (SocialFB::*method)(const Value&));
    void onUserInfo(const Value& profile);
    void readProfile(const Value& profile);
    void onInvitableFriends(const Value& list);
    void onInAppFriends(const Value& list);
    void onInviteAnswer(const Value& answer);
    void onPricePoints(const Value& answer);
    void onPaymentAnswer(const Value& answer);
    void checkBalance(const Value& answer);
    void settle(const std::string& stamp, const Value& record, const Value& answer);
    void onCommunityLike(const Value& isLiked);

    Callback<> _checkCommunityLikeCallback;
};

} // namespace skyrowan
