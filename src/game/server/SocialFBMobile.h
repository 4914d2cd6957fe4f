#pragma once

#include "game/session/SocialEvents.h"
#include "game/shell/social/Social.h"

#include <string>
#include <vector>

namespace skyrowan {

class SocialNetwork;
struct SocialAnswer;
struct SocialDialogOutcome;
class SocialInvitation;

/// An achievement to publish on the player's page.
struct ExplicitPostData {
    std::string actionType;
    std::string objectType;
    std::string title;
    /// An address in URI-encoded form.
    std::string image;
    std::string description;
    std::string message;
};

/// The connector of the phone's social network: logs the player in, reads the profile and the friends, sends requests
/// to friends in batches, publishes achievements and reports app events.
class SocialFBMobile : public Social {
public:
    static constexpr auto READ_PERMISSIONS = "email, user_friends";
    static constexpr auto PUBLISH_PERMISSION = "publish_actions";
    static constexpr auto INVITABLE_FRIENDS_PATH = "/me/invitable_friends";
    static constexpr auto INVITABLE_FRIENDS_FIELDS = "id,first_name,link,picture,last_name,email,birthday,gender";
    static constexpr int FRIENDS_LIMIT = 1000;
    static constexpr int INVITE_BATCH_SIZE = 50;
    static constexpr auto ACTIVATE_APP_EVENT = "fb_mobile_activate_app";
    static constexpr auto TUTORIAL_COMPLETION_EVENT = "fb_mobile_tutorial_completion";

    /// The fields of the player's profile that are asked for, in order.
    static const std::vector<std::string>& profileFields();

    static void setup(const std::string& appId);
    static void activateApp();
    /// The network's own event for a finished tutorial.
    static void trackTutorialComplete();
    /// False while the client is not ready.
    static bool hasOpenedSession();
    /// The client works on this device and was set up.
    static bool isReady();
    /// Calls back at once, without waiting for the network's report.
    static void logout(Callback<> onDone = {});

    void startSession();
    void getUserInfo() override;
    void inviteFriend(Text friendsSids = "", Text message = "", Text title = "", bool isAppUsers = false) override;
    void explicitPost(const ExplicitPostData& post);
    void wallPost(Text extId, Text messageBody, Text headerBody = "", Text photo = "", Text link = "") override;

private:
    static SocialNetwork& network();
    static void sendAppEvent(const std::string& name, const Value& parameters);

    void send(EventName name);
    void listenForLogin(bool on);
    void onLoggedIn();
    void onLoginCancelled();
    void onLoginFailed(const Value& message);
    void onLoggedOut();
    void onProfile(const SocialAnswer& answer);
    void readProfile(const Value& profile);
    void readPlayingFriends(const Value& friendsData);
    void requestInvitableFriends();
    void onInvitableFriends(const SocialAnswer& answer);
    void forgetFriends();
    void sendBatch(SocialInvitation& invitation);
    void onBatchOutcome(SocialInvitation& invitation, const SocialDialogOutcome& outcome);
    void sendPost(const std::string& path, const Value& parameters);
};

} // namespace skyrowan
