#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/SocialNetworkServer.h"
#include "engine/core/Json.h"
#include "engine/host/Http.h"
#include "game/player/MergeManager.h"
#include "game/server/SocialFBMobile.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/SettingsConfig.h"
#include "game/ui/dialogs/DialogManager.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

ServerRules packagedRules() {
    HostOptions options;
    options.completeFromSystem();
    return ServerRules::fromPackage(options.packageFolder);
}

/// The friends as the connector lists them, "who plays" first: "Ben+ Cid-".
std::string friendsSeen() {
    std::string seen;
    for (const Ref<UserModel>& profile : Frame::social()->friends) {
        seen += profile->FirstName + "+ ";
    }
    for (const Ref<UserModel>& profile : Frame::social()->friendsNotApp) {
        seen += profile->FirstName + "- ";
    }
    return seen;
}

class SocialNetworkTest : public testing::Test {
protected:
    /// One run of a player's game on their own save; logs in from the menus unless a session is kept.
    Value play(const std::string& name, const std::string& befriend, const std::string& folder,
               const std::function<Value(Harness&)>& more = {}) const {
        const DriverOptions options{
            .boot = Boot::Nothing,
            .host = {.saveFolder = folders.path() / folder,
                     .serverUrl = server.url(),
                     .socialName = name,
                     .socialFriends = befriend},
        };
        return Harness::runApart(options, [more](Harness& game) {
            game.launch();
            game.await("the first screen", [] { return MobileRoot::isReady(); });
            game.await("the start's requests", [&] { return !game.host().http().isBusy(); });
            if (!SocialFBMobile::hasOpenedSession()) {
                bool isDone = false;
                Main::loginSocial(callback([&](bool done) { isDone = done; }));
                game.await("the login", [&] { return isDone && !DialogManager::isLocked(); });
            }
            game.await("the friends", [] { return Frame::social()->isFriendsLoaded; });
            const Value seen = Value::map({{"id", MergeManager::userSocialId()},
                                           {"profile", Frame::userModel()->ExternalID},
                                           {"social", SettingsConfig::social()},
                                           {"name", Frame::userModel()->FirstName},
                                           {"friends", friendsSeen()}});
            if (more) {
                seen.set("more", more(game));
            }
            return seen;
        });
    }

    TemporaryFolder folders;
    GameServer game{folders.path() / "server.db", packagedRules()};
    SocialNetworkServer social{folders.path() / "server.db"};
    LoopbackServer server{
        [this](const std::string& envelope) { return game.respond(envelope); }, 0,
        [this](const std::string& operation, const std::string& body) { return social.respond(operation, body); }};
};

TEST_F(SocialNetworkTest, TwoPlayersWhoLogInAndBefriendEachOtherSeeEachOtherAsPlayingFriends) {
    const Value ann = play("Ann Lee", "Ben,Cid", "ann");
    EXPECT_EQ(ann["name"], "Ann");
    EXPECT_EQ(ann["social"], "fb");
    EXPECT_EQ(ann["id"], ann["profile"]);
    EXPECT_GE(ann["id"].toString().size(), 6u);
    EXPECT_EQ(ann["friends"], "Ben- Cid- ") << "neither has played yet";

    const Value ben = play("Ben", "", "ben");
    EXPECT_EQ(ben["friends"], "Ann+ ");
    EXPECT_NE(ben["id"], ann["id"]);

    const Value annAgain = play("Ann Lee", "", "ann");
    EXPECT_EQ(annAgain["id"], ann["id"]) << "the session is kept, and so is the member";
    EXPECT_EQ(annAgain["friends"], "Ben+ Cid- ");
}

TEST_F(SocialNetworkTest, TheNetworkChecksItsSessionsAndNames) {
    const auto ask = [this](const std::string& operation, const Value& body) {
        return Json::parse(social.respond(operation, Json::write(body)));
    };
    EXPECT_TRUE(ask("me", Value::map({{"token", "guess"}}))["error"].isString());
    EXPECT_TRUE(ask("login", Value::map({{"name", ""}}))["error"].isString());
    EXPECT_TRUE(ask("login", Value::map({{"name", std::string(41, 'a')}}))["error"].isString());
    const Value session = ask("login", Value::map({{"name", " Dee "}}));
    ASSERT_TRUE(session["token"].isString());
    EXPECT_EQ(ask("me", session)["first_name"], "Dee");
    EXPECT_TRUE(ask("befriend", Value::map({{"token", session["token"]}, {"name", "Dee"}}))["id"].isString());
    EXPECT_EQ(ask("me", session)["friends"]["data"].size(), 0u) << "nobody befriends themselves";
    ask("logout", session);
    EXPECT_TRUE(ask("me", session)["error"].isString());
}

} // namespace
} // namespace skyrowan
