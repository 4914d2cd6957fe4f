/*
 * Tests SocialFBMobile against a scripted social network. The fixture installs ScriptedNetwork as
 * the service, connects the connector to SocialFront and writes the connector's events into heard.
 * A test first sets the network's answers, then starts a session, a request or a post, and calls
 * settle, because the answers come by timer in a later turn. Afterwards it compares heard, the
 * connector's friend lists and the calls that the network wrote down.
 */
#include "engine/services/Services.h"
#include "engine/services/SocialNetwork.h"
#include "engine/services/local/LocalNetworkState.h"
#include "engine/time/Timer.h"
#include "game/server/SocialFBMobile.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/device/ConnectionMonitor.h"
#include "game/shell/social/SocialFront.h"
#include "game/ui/dialogs/Dialogs.h"
#include "support/Harness.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using Kind = SocialDialogOutcome::Kind;

/// A social network whose answers the test writes beforehand; each comes in a later turn, as a network's would.
class ScriptedNetwork : public SocialNetwork {
public:
    bool isAvailable() const override { return available; }
    bool isSupported() const override { return available; }
    void initialize(const std::string&) override {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>&) override {
        events.push_back(name);
    }
    bool isAuthenticated() const override { return sessionOpen; }
    void logout() override {
        sessionOpen = false;
        ++logouts;
    }
    void authenticate(const std::string& permissions) override {
        askedPermissions = permissions;
        // The report is read when the timer runs, not when the login is asked for. The session is
        // opened or closed before the dispatch, so that listeners already find the state that the
        // report speaks of.
        later([this] {
            sessionOpen = loginReport == LOGGED_IN;
            dispatch(loginReport, "refused");
        });
    }
    void requestProfile(const std::vector<std::string>&, AnswerCallback onAnswer) override {
        later([this, onAnswer] { onAnswer(profile); });
    }
    void graphRequest(const std::string& path, const std::string& method, const Value&, const std::string&,
                      AnswerCallback onAnswer) override {
        // Only method and path are kept. Every call gets the invitable answer, posts included.
        graphCalls.push_back(method + " " + path);
        later([this, onAnswer] { onAnswer(invitable); });
    }
    bool isPermissionGranted(const std::string& permission) const override { return permissions.contains(permission); }
    void requestPublishPermissions(const std::string& permission) override {
        ++permissionRequests;
        // Always grants. The permission is stored before the dispatch, so a listener that asks at
        // once finds it, and it stays for later posts.
        later([this, permission] {
            permissions.insert(permission);
            dispatch(PERMISSION_UPDATED);
        });
    }
    void showShareDialog(const std::string&, const std::string&, const std::string&, const std::string&,
                         DialogCallback) override {}
    void showGameRequestDialog(const std::string&, const std::string&, const Value&, const std::string& filter,
                               const std::string& recipients, DialogCallback onOutcome) override {
        // Recipients are counted by their commas: "p1,p2,p3" for app_users is written as
        // "app_users:3". An empty string would count as 1.
        dialogs.push_back(filter + ":" + std::to_string(std::ranges::count(recipients, ',') + 1));
        // Scripted outcomes are used up from the front, one for each dialog. Once none is left, a
        // dialog finishes and names all its recipients, so a test needs to script only the first
        // batches.
        const SocialDialogOutcome outcome = outcomes.empty() ? finishedWith(recipients) : outcomes.front();
        if (!outcomes.empty()) {
            outcomes.erase(outcomes.begin());
        }
        later([onOutcome, outcome] { onOutcome(outcome); });
    }

    // Splits the ids at the commas. For "a,b" the start moves from 0 to 2 to 4 and the list
    // becomes a and b; the min replaces "not found" by the length, so that the last id ends the
    // loop.
    static SocialDialogOutcome finishedWith(const std::string& recipients) {
        const Value to = Value::list();
        for (std::size_t start = 0; start < recipients.size();) {
            const std::size_t comma = std::min(recipients.find(',', start), recipients.size());
            to.push(recipients.substr(start, comma - start));
            start = comma + 1;
        }
        return {.kind = Kind::Finished, .answer = Value::map({{"to", to}})};
    }

    bool available = true;
    bool sessionOpen = false;
    EventName loginReport = LOGGED_IN;
    std::string askedPermissions;
    SocialAnswer profile;
    SocialAnswer invitable = {.data = Value::map({{"data", Value::list()}})};
    std::set<std::string> permissions;
    std::vector<SocialDialogOutcome> outcomes;
    std::vector<std::string> dialogs;
    std::vector<std::string> graphCalls;
    std::vector<std::string> events;
    int logouts = 0;
    int permissionRequests = 0;

private:
    void later(std::function<void()> function) {
        // Even with no delay the answer goes through the timer, so the connector has returned from
        // its call before it is answered.
        Timer::after(0, callback(this, [function] { function(); }));
    }
};

// The picture's address is made from the id, so that "900001" gives "portrait900001" and a test
// can tell whose picture arrived.
Value person(const std::string& id, const std::string& name) {
    return Value::map(
        {{"id", id},
         {"first_name", name},
         {"last_name", "Doe"},
         {"picture", Value::map({{"data", Value::map({{"url", "portrait" + id}, {"is_silhouette", false}})}})}});
}

// With 3 it gives "p1,p2,p3". With 70 and 51 it gives p51 to p120, which are the recipients left
// of 120 when the first fifty drop out.
std::string ids(int count, int first = 1) {
    std::string text;
    for (int id = first; id < first + count; ++id) {
        text += (text.empty() ? "" : ",") + fmt::format("p{}", id);
    }
    return text;
}

class SocialConnectorTest : public HarnessTest {
protected:
    SocialConnectorTest() {
        ConnectionMonitor::setup();
        // The scripted network is in place before SocialFBMobile is set up and made, so both steps
        // already meet it.
        network = make<ScriptedNetwork>();
        Services::install<SocialNetwork>(network);
        SocialFBMobile::setup("app");
        connector = make<SocialFBMobile>();
        context().get<SocialFront>().connect(connector);
        // Events are written down by their text in the order they come. The text can differ from
        // the constant's name: FRIENDS_INVITE_FAIL is heard as
        // "SocialEvents::FRIENDS_INVITED_FAILED".
        for (const EventName name :
             {SocialEvents::EXTERNAL_USER_INFO_LOADED, SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED,
              SocialEvents::LOGIN_SUCCESS, SocialEvents::LOGIN_FAILED, SocialEvents::LOGIN_CANCELED,
              SocialEvents::FRIENDS_INVITE_CANCEL, SocialEvents::FRIENDS_INVITE_FAIL}) {
            connector->addEventListener(name,
                                        callback(connector.get(), [this, name] { heard.emplace_back(name.text()); }));
        }
        // This event carries its recipients, so it has a listener of its own that writes them down
        // too, as in "success a,b".
        connector->addEventListener(SocialEvents::FRIENDS_INVITE_SUCCESS,
                                    callback(connector.get(), [this](const Value& recipients) {
                                        heard.push_back("success " + recipients.toString());
                                    }));
        network->profile = {.data = person("900001", "Ann")};
        // The empty entry beside Ben has neither id nor name and must not become a friend.
        network->profile.data.set("friends",
                                  Value::map({{"data", Value::list({person("900002", "Ben"), Value::map()})}}));
        network->invitable = {.data = Value::map({{"data", Value::list({person("900003", "Cid")})}})};
    }

    // Long enough for a chain of answers, where each one sets off the next request: login,
    // profile, invitable friends.
    void settle() { wait(0.1); }

    Ref<ScriptedNetwork> network;
    Ref<SocialFBMobile> connector;
    std::vector<std::string> heard;
};

TEST_F(SocialConnectorTest, AFreshLoginReadsTheProfileThePlayingAndTheInvitableFriends) {
    connector->startSession();
    settle();
    EXPECT_EQ(network->askedPermissions, "email, user_friends");
    // The friends event comes twice, first for the playing friends in the profile and then for the
    // invitable ones of the graph call.
    EXPECT_THAT(heard, ElementsAre("SocialEvents::LOGIN_SUCCESS", "SocialEvents::EXTERNAL_USER_INFO_LOADED",
                                   "SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED",
                                   "SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED"));
    EXPECT_EQ(connector->userSocialId(), "900001");
    EXPECT_EQ(Frame::userModel()->FirstName, "Ann");
    EXPECT_EQ(Frame::userModel()->PhotoBig(), "portrait900001");
    // friendsSids joins both kinds of friends, while friendsAppSids has only those who play.
    EXPECT_THAT(connector->friendsSids, ElementsAre("900002", "900003"));
    EXPECT_THAT(connector->friendsAppSids, ElementsAre("900002"));
    ASSERT_EQ(connector->friends.size(), 1u);
    EXPECT_EQ(connector->friends[0]->FirstName, "Ben");
    EXPECT_EQ(connector->friendsAll.size(), 2u);
    ASSERT_EQ(connector->friendsNotApp.size(), 1u);
    EXPECT_EQ(connector->friendsNotApp[0]->ExternalID, "900003");
    EXPECT_TRUE(connector->isFriendsLoaded);
    EXPECT_THAT(network->graphCalls, ElementsAre("GET /me/invitable_friends"));
}

TEST_F(SocialConnectorTest, AProfileWithoutFriendsStillBringsTheInvitableOnes) {
    // Without this part one of the two friends events falls away, but the graph call must still go
    // out.
    network->profile.data.erase("friends");
    connector->startSession();
    settle();
    EXPECT_THAT(heard, ElementsAre("SocialEvents::LOGIN_SUCCESS", "SocialEvents::EXTERNAL_USER_INFO_LOADED",
                                   "SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED"));
    EXPECT_THAT(connector->friendsSids, ElementsAre("900003"));
}

TEST_F(SocialConnectorTest, AFailedOrCancelledLoginOrProfileIsReportedAndFreesTheScreen) {
    struct Case {
        EventName report;
        bool profileFails;
        const char* heard;
    };
    for (const Case& test : {Case{SocialNetwork::LOGIN_FAILED, false, "SocialEvents::LOGIN_FAILED"},
                             Case{SocialNetwork::LOGIN_CANCELLED, false, "SocialEvents::LOGIN_CANCELED"},
                             Case{SocialNetwork::LOGGED_IN, true, "SocialEvents::LOGIN_FAILED"}}) {
        // Network, connector and dialogs live on through all cases, so what the last case left is
        // cleared first.
        heard.clear();
        network->sessionOpen = false;
        network->graphCalls.clear();
        network->loginReport = test.report;
        // A failing profile is not put back for a later case, so the case that sets it has to
        // stand last.
        network->profile = test.profileFails ? SocialAnswer{.error = "gone"} : network->profile;
        // The locker is shown first because the check that it is gone would otherwise hold without
        // the connector doing anything.
        context().get<Dialogs>().showLoadingLocker();
        connector->startSession();
        settle();
        // Only the last event counts, as a login that succeeds can be heard before its profile
        // fails.
        EXPECT_EQ(heard.back(), test.heard);
        EXPECT_FALSE(context().get<Dialogs>().isLocked());
        EXPECT_TRUE(network->graphCalls.empty()) << "no invitable friends without a profile";
    }
}

TEST_F(SocialConnectorTest, OfflineTheStartGoesOnWithoutASocialId) {
    // Cuts the local network state off by hand. The assertion makes sure that the game sees this
    // before the session starts.
    as<LocalNetworkState>(&Services::get<NetworkState>())->setConnected(false);
    ASSERT_FALSE(TransportManager::isOnline());
    connector->startSession();
    settle();
    // The loaded event comes without any login event, so whoever waits for it goes on, only with
    // an empty id.
    EXPECT_THAT(heard, ElementsAre("SocialEvents::EXTERNAL_USER_INFO_LOADED"));
    EXPECT_TRUE(connector->userSocialId().empty());
}

// Without its client, a session start would send nothing while the start or a login from the menus waits for it
// under the locker.
TEST_F(SocialConnectorTest, WithoutTheClientASessionStartIsAFailedLogin) {
    network->available = false;
    context().get<Dialogs>().showLoadingLocker();
    connector->startSession();
    settle();
    // Being offline ends with the loaded event, but a missing client ends with a failure.
    EXPECT_THAT(heard, ElementsAre("SocialEvents::LOGIN_FAILED"));
    EXPECT_FALSE(context().get<Dialogs>().isLocked());
    EXPECT_FALSE(SocialFBMobile::hasOpenedSession());
}

// A session kept from an earlier run brings no report of its end, so nothing else would empty the lists.
TEST_F(SocialConnectorTest, LoggingOutOfAResumedSessionForgetsTheFriendsAndTheId) {
    // With a session already open no login is asked for, and the profile is read straight away.
    network->sessionOpen = true;
    connector->startSession();
    settle();
    EXPECT_THAT(heard.front(), "SocialEvents::EXTERNAL_USER_INFO_LOADED") << "no login for a resumed session";
    ASSERT_EQ(connector->friendsAll.size(), 2u);
    bool isDone = false;
    // There is no settle before the check: the callback has to run before logout returns.
    SocialFBMobile::logout(callback([&] { isDone = true; }));
    EXPECT_TRUE(isDone);
    EXPECT_EQ(network->logouts, 1);
    EXPECT_TRUE(connector->friends.empty());
    EXPECT_TRUE(connector->friendsAll.empty());
    EXPECT_TRUE(connector->friendsNotApp.empty());
    EXPECT_TRUE(connector->friendsSids.empty());
    // This list keeps its content through a logout, unlike the four above, so code that reads it
    // later still gets the earlier ids.
    EXPECT_THAT(connector->friendsAppSids, ElementsAre("900002"));
    EXPECT_TRUE(connector->userSocialId().empty());
}

TEST_F(SocialConnectorTest, LogoutCallsBackAlsoWithoutTheClient) {
    // The network must not be called without a client, yet the callback still has to come, or a
    // caller waiting for it would never go on.
    network->available = false;
    bool isDone = false;
    SocialFBMobile::logout(callback([&] { isDone = true; }));
    EXPECT_TRUE(isDone);
    EXPECT_EQ(network->logouts, 0);
}

TEST_F(SocialConnectorTest, RequestsGoInBatchesOfFiftyAndReportAllTheirRecipients) {
    struct Case {
        int count;
        std::vector<std::string> dialogs;
    };
    // The edges of the batch size: 120 gives 50, 50 and 20, exactly 50 gives one dialog and no
    // empty second one, and 51 needs another dialog for a single id.
    for (const Case& test : {Case{120, {"app_users:50", "app_users:50", "app_users:20"}}, Case{50, {"app_users:50"}},
                             Case{51, {"app_users:50", "app_users:1"}}}) {
        heard.clear();
        network->dialogs.clear();
        // The last argument chooses the app_users filter. Left out, as in the next test, it gives
        // app_non_users.
        connector->inviteFriend(ids(test.count), "Have a life", "Lives", true);
        settle();
        EXPECT_EQ(network->dialogs, test.dialogs);
        // One event at the end names the recipients of all batches in order, instead of one event
        // for each batch.
        EXPECT_THAT(heard, ElementsAre("success " + ids(test.count)));
    }
}

TEST_F(SocialConnectorTest, ACancelOrFailureEndsTheRequestAndAnErrorAnswerOnlyItsBatch) {
    const SocialDialogOutcome finished = ScriptedNetwork::finishedWith(ids(50));
    // A dialog can finish and still be refused: the kind says Finished, and only the error_code in
    // the answer tells of the error.
    const SocialDialogOutcome refused = {.kind = Kind::Finished, .answer = Value::map({{"error_code", 4201}})};
    struct Case {
        std::vector<SocialDialogOutcome> outcomes;
        int dialogs;
        std::vector<std::string> heard;
    };
    // With 120 ids there are three batches. A cancel at the second stops the third and also drops
    // the success of the first. A failure at the first stops both others. An error answer loses
    // only p1 to p50: the failure is heard at once, the other two dialogs follow, and p51 to p120
    // are reported.
    for (const Case& test : {
             Case{{finished, {.kind = Kind::Cancelled}}, 2, {"SocialEvents::FRIENDS_INVITE_CANCEL"}},
             Case{{{.kind = Kind::Failed}}, 1, {"SocialEvents::FRIENDS_INVITED_FAILED"}},
             Case{{refused}, 3, {"SocialEvents::FRIENDS_INVITED_FAILED", "success " + ids(70, 51)}},
         }) {
        heard.clear();
        network->dialogs.clear();
        network->outcomes = test.outcomes;
        connector->inviteFriend(ids(120), "Come and play", "Invite");
        settle();
        EXPECT_EQ(network->dialogs.size(), test.dialogs);
        EXPECT_EQ(network->dialogs.front(), "app_non_users:50");
        EXPECT_EQ(heard, test.heard);
    }
}

TEST_F(SocialConnectorTest, AFinishedRequestThatNamesNobodyCountsTheGivenIds) {
    // The answer has no list of recipients, so the ids given to inviteFriend are reported in its
    // place.
    network->outcomes = {{.kind = Kind::Finished, .answer = Value::map({{"request", 7}})}};
    connector->inviteFriend("a,b", "m", "t", true);
    settle();
    EXPECT_THAT(heard, ElementsAre("success a,b"));
}

TEST_F(SocialConnectorTest, APostWaitsForThePublishPermissionAndGoesOnce) {
    // The session is open but the permission is not granted yet, so the post has to ask, wait for
    // PERMISSION_UPDATED and then go out. A single graph call shows that it is neither lost nor
    // sent twice.
    network->sessionOpen = true;
    connector->explicitPost({.actionType = "pass", .objectType = "level", .title = "Level 8", .image = "a%2Fb"});
    settle();
    EXPECT_EQ(network->permissionRequests, 1);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_THAT(network->graphCalls, ElementsAre(testing::StartsWith("POST me/")));
    EXPECT_THAT(network->graphCalls[0], testing::EndsWith(":pass"));
    connector->explicitPost({.actionType = "pass", .objectType = "level"});
    settle();
    EXPECT_EQ(network->permissionRequests, 1) << "the permission is kept";
    EXPECT_EQ(network->graphCalls.size(), 2u);
}

TEST_F(SocialConnectorTest, AppEventsGoOnlyThroughAReadyClient) {
    SocialFBMobile::activateApp();
    SocialFBMobile::trackTutorialComplete();
    // The second activateApp meets no available client and must leave nothing behind, so the list
    // stays at two names.
    network->available = false;
    SocialFBMobile::activateApp();
    EXPECT_THAT(network->events, ElementsAre("fb_mobile_activate_app", "fb_mobile_tutorial_completion"));
}

} // namespace
} // namespace skyrowan
