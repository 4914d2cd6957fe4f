/*
 * Plays several members of a small social network one after another against the same development
 * servers and checks what each of them sees of the others. Every run takes a player's name, the
 * names to befriend and a save folder, logs in if no session is kept there, and hands its findings
 * back as a value. What one run leaves on the servers is what the next player's run finds, so the
 * order of the runs within a test matters. The last test talks to the network's operations
 * directly, without a game.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/SocialNetworkServer.h"
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/host/Http.h"
#include "foundation/config/Config.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/dialogs/panels/Leaderboard.h"
#include "game/level/dialogs/panels/LeaderboardItemData.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelViewFriends.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/MergeManager.h"
#include "game/records/map/LevelData.h"
#include "game/server/Server.h"
#include "game/server/SocialFBMobile.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/social/SocialFront.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/FriendModel.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "support/TestConfigs.h"
#include "tools/devserver/PackagedServer.h"

namespace skyrowan {
namespace {

/// The friends as the connector lists them, "who plays" first: "Ben+ Cid-".
std::string friendsSeen() {
    std::string seen;
    for (const Ref<UserModel>& profile : context().get<SocialFront>().connector()->friends) {
        seen += profile->FirstName + "+ ";
    }
    for (const Ref<UserModel>& profile : context().get<SocialFront>().connector()->friendsNotApp) {
        seen += profile->FirstName + "- ";
    }
    return seen;
}

/// Where the scenes of the two players are put as pictures, when it is set.
constexpr auto SHOTS = "SKYROWAN_SOCIAL_SHOTS";

void takePicture(Harness& game, const std::string& name) {
    // Without the variable neither the wait nor the picture happens, so a normal run loses no time
    // here.
    if (const char* folder = std::getenv(SHOTS)) {
        game.wait(2);
        game.savePicture(std::filesystem::path(folder) / (name + ".png"));
    }
}

/// The requests of a won level, without its field.
void win(Harness& game, int level, int score) {
    bool answered = false;
    // The order is that of real play: the level becomes current, the server is told that it
    // starts, and then its end is reported with the score.
    LevelHelper::changeCurrentLevel(level);
    context().get<Server>().playGame(nullptr, level, {}, Realms::REGULAR);
    context().get<Server>().endGame(callback([&](const Value& answer) {
                                        answered = true;
                                        Main::updateUser(answer);
                                    }),
                                    score, "", Realms::REGULAR);
    // The callback writes to a local of this function, so the function must not return before the
    // answer has come.
    game.await("the end of the level", [&] { return answered; });
    settle(game);
}

EpisodeView& lobbyMap() {
    // Needs the map on the screen with a current episode.
    return *MapStateView::shown()->currentEpisodeView();
}

/// The shipped map shows no friends; the developer's integration mode reads its settings anew at a rebuild.
void showFriendsOnMap() {
    // The setting has to stand before the rebuild that reads it, and the integration mode is on
    // for just that one rebuild.
    Config::getPositionConfig(EpisodeView::CONFIG_NAME).set("showFriendsAvatars", true);
    DebugSwitches::setIntegrationMode(true);
    lobbyMap().update();
    DebugSwitches::setIntegrationMode(false);
}

/// The login starts the game anew, which opens the current level's dialog by itself.
void closeDialogs(Harness& game) {
    game.await("the map after the login", [] { return MobileRoot::isReady() && !context().get<Dialogs>().isLocked(); });
    game.wait(3);
    // Closing one dialog can let another open, hence the repetition; the limit of five keeps a
    // dialog that returns each time from hanging the test.
    for (int attempt = 0; attempt < 5 && context().get<Dialogs>().currentDialog(); ++attempt) {
        context().get<Dialogs>().hideAllDialogs(true);
        game.wait(1);
    }
}

/// Without the helpers' views the leaderboard stands beside the level dialog in their place; they are back once the
/// views' guard ends.
void openLevelStartWithLeaderboard(Harness& game, int level, ConfigEntries& views) {
    // The entries have to go before the dialog is built. The guard belongs to the caller, so that
    // they stay away for as long as the caller works with the dialog.
    for (const char* entry : {"HelpersSidePanel", "HelpersSidePanel_portrait", "HelpersSidePanel_portrait_4x3",
                              "HelpersSidePanel_portrait_16x9"}) {
        views.erase(entry);
    }
    LevelHelper::changeCurrentLevel(level);
    // The handler does nothing, so the dialog can be used without a level starting from it.
    const LevelStartMobile::StartHandler noStart = callback([](LevelData*) {});
    context().get<Dialogs>().showDialog(make<LevelStartMobile>(), noStart, LevelHelper::getLevelData(level));
    // The dialog may not exist in the first frames, so the condition checks for it before asking
    // whether it is ready.
    game.await("the level dialog", [] {
        const auto dialog = context().get<Dialogs>().getDialogByClass<LevelStartMobile>();
        return dialog && dialog->isReady();
    });
    game.wait(1);
}

// Runs with the same folder name are the same player coming back, with save and session kept;
// another folder is another device. The servers last for one test, so its players share them, and
// no friendship passes from one test to the next.
class SocialNetworkTest : public testing::Test, public SocialServers {
protected:
    /// One run of a player's game on their own save; logs in from the menus unless a session is kept.
    /// From level 1 unless a level is given, which the first run pretends to have reached.
    Value play(const std::string& name, const std::string& befriend, const std::string& folder,
               const std::function<Value(Harness&)>& more = {}, int level = 0) const {
        // Rendering is switched on only when pictures are wanted.
        const DriverOptions options{
            .boot = Boot::Nothing,
            .render = std::getenv(SHOTS) != nullptr,
            .host = {.saveFolder = folders.path() / folder,
                     .serverUrl = server.url(),
                     .socialName = name,
                     .socialFriends = befriend},
        };
        return Harness::runApart(options, [more, level](Harness& game) {
            if (level > 0) {
                game.launchAtLevel(level);
            } else {
                game.launch();
            }
            game.await("the first screen", [] { return MobileRoot::isReady(); });
            // The requests of the start have to be through before the session is looked at and a
            // login begins.
            game.await("the start's requests", [&] { return !game.host().http().isBusy(); });
            if (!SocialFBMobile::hasOpenedSession()) {
                bool isDone = false;
                Main::loginSocial(callback([&](bool done) { isDone = done; }));
                // The login's callback alone is not enough: it restarts the game, and the dialogs
                // stay locked for a while.
                game.await("the login", [&] { return isDone && !context().get<Dialogs>().isLocked(); });
            }
            game.await("the friends", [] { return context().get<SocialFront>().connector()->isFriendsLoaded; });
            // The id is read from two places, the merge manager and the user's profile, so that a
            // test can check that they agree.
            const Value seen = Value::map({{"id", MergeManager::userSocialId()},
                                           {"profile", Frame::userModel()->ExternalID},
                                           {"social", SettingsConfig::social()},
                                           {"name", Frame::userModel()->FirstName},
                                           {"friends", friendsSeen()}});
            // Runs after the findings above were taken, so "friends" shows the state before
            // whatever these further steps change.
            if (more) {
                seen.set("more", more(game));
            }
            return seen;
        });
    }
};

// Three steps: Ann asks, Ben accepts in his dialog, and Ann returns to find him. Ben plays once
// beforehand, because a name can be befriended only when a member has it.
TEST_F(SocialNetworkTest, AMemberWhoIsAskedBecomesAFriendOnlyByAcceptingThroughTheInvitationDialog) {
    // Past the comic, so that the invitation can be tapped.
    const Value ben = play("Ben", "", "ben", {}, 5);
    const Value ann = play("Ann Lee", "Ben,Cid", "ann");
    // The first name is what stands before the space in "Ann Lee".
    EXPECT_EQ(ann["name"], "Ann");
    EXPECT_EQ(ann["social"], "fb");
    EXPECT_EQ(ann["id"], ann["profile"]);
    EXPECT_GE(ann["id"].toString().size(), 6u);
    EXPECT_NE(ben["id"], ann["id"]);
    EXPECT_EQ(ann["friends"], "") << "Ben has not accepted, and nobody is called Cid";

    const Value benAsked = play("Ben", "", "ben", [](Harness& game) {
        closeDialogs(game);
        context().one<AskForHelpDialog>().dialog().inviteFriends();
        game.await("the friends to invite", [] { return context().one<AskForHelpDialog>().dialog().isReady(); });
        AskForHelpMobile& dialog = context().one<AskForHelpDialog>().dialog();
        // Read before the tap, while the selection is still as the dialog offers it. Ann is the
        // one friend to invite, so the list is exactly her id, which the test compares afterwards.
        const std::string listed = dialog.selectedIds();
        game.wait(1);
        takePicture(game, "bensInvitation");
        game.tap(dialog.view()->getDisplayByName(AskForHelpMobile::MAIN_BUTTON).get());
        settle(game);
        return Value(listed);
    });
    EXPECT_EQ(benAsked["friends"], "Ann- ") << "who asked is among the friends to invite";
    EXPECT_EQ(benAsked["more"], ann["id"]);

    // The same folder and no names to befriend: the friendship seen now can come only from Ben's
    // acceptance, and Ben has moved from no entry at all to "Ben+".
    const Value annAgain = play("Ann Lee", "", "ann");
    EXPECT_EQ(annAgain["id"], ann["id"]) << "the session is kept, and so is the member";
    EXPECT_EQ(annAgain["friends"], "Ben+ ");
}

TEST_F(SocialNetworkTest, FriendsResultsStandOnTheLeaderboardAndTheMapAndALifeFromThereReachesThem) {
    // Above the first star of levels 5 and 6, so that each of Ann's wins passes its level.
    constexpr int ANNS_SCORE = 60'000;
    // Only what is won while the game runs goes to the server. Ann's last level lies beyond Ben's open episode, Cid's
    // on it, and only Ann has come past Ben's level.
    play("Ben", "", "ben", {}, 5);
    // Ann starts at level 6 and wins 5 and 6 while the game runs, so both results reach the
    // server. Level 5 is the one whose leaderboard Ben opens later.
    play(
        "Ann", "Ben", "ann",
        [](Harness& game) {
            win(game, 5, ANNS_SCORE);
            win(game, 6, ANNS_SCORE);
            return Value();
        },
        6);
    play(
        "Cid", "Ben", "cid",
        [](Harness& game) {
            win(game, 3, 9'000);
            win(game, 4, 9'000);
            return Value();
        },
        4);
    // Ben accepts both.
    play("Ben", "Ann,Cid", "ben", {}, 5);

    const Value ben = play(
        "Ben", "", "ben",
        [](Harness& game) {
            // Both friends' results must be there first, or the map and the leaderboard would be
            // built from an incomplete list.
            game.await("the friends' results", [] { return FriendsModelData::list().size() == 2; });
            closeDialogs(game);
            showFriendsOnMap();
            // Each friends' reply rebuilds the groups; more replies may still be on their way.
            game.waitUntil([] { return !lobbyMap().friendsAvatars().empty(); }, 10);
            game.wait(1);
            Value groups = Value::list();
            // The friend at the end of the list is taken to be Cid; her last level is compared
            // with the markers on the map.
            const int cidLast = FriendsModelData::list().back()->getLastLevelId();
            for (const Ref<LevelViewFriends>& group : lobbyMap().friendsAvatars()) {
                groups.push(group->levelId());
            }
            takePicture(game, "bensMapWithCid");
            ConfigEntries views(Config::POPUPS_CONFIG);
            openLevelStartWithLeaderboard(game, 5, views);
            // The cast gives null if another panel stands beside the dialog. The steps below allow
            // for that, so the run still returns and the test fails on empty rows.
            const Ref<Leaderboard> panel =
                as<Leaderboard>(context().get<Dialogs>().getDialogByClass<LevelStartMobile>()->panel().get());
            Value rows = Value::list();
            for (const Ref<LeaderboardItemData>& row :
                 panel ? panel->rows() : std::vector<Ref<LeaderboardItemData>>{}) {
                // A row reads as number, name, score and, if a life can be sent, " life": place 1
                // with Ann's 60000 points gives "1Ann 60000 life".
                rows.push(fmt::format("{}{} {}{}", row->leaderboardNumber(), row->userName(), row->userScores(),
                                      row->isSendLives() ? " life" : ""));
            }
            takePicture(game, "bensLeaderboard");
            if (panel) {
                game.wait(1);
                game.tap(panel->view()->getButtonByName(Leaderboard::SEND_BUTTON_NAME).get());
                // The tap only queues the life; it counts as sent once no id is pending any more.
                game.await("the life to go", [&] { return panel->pendingLifeIds().empty(); });
                settle(game);
            }
            takePicture(game, "bensLeaderboardAfterSending");
            const Ref<FriendModel> ann =
                FriendsModelData::getFriendBySid(panel ? panel->rows().at(0)->friendModel()->user->ExternalID : "");
            // Sending is checked from two sides: the friend's record notes the life, and the row
            // no longer offers it.
            return Value::map({{"groups", groups},
                               {"cidLast", Value::list({cidLast})},
                               {"rows", rows},
                               {"lifeSent", ann && ann->sended["life"].toBool()},
                               {"stillOffered", panel && panel->rows().at(0)->isSendLives()}});
        },
        5);
    EXPECT_EQ(ben["friends"], "Ann+ Cid+ ");
    // Comparing whole lists also demands that there is exactly one group, so Ann, whose level lies
    // beyond the open episode, must not appear.
    const Value seen = ben["more"];
    EXPECT_EQ(Json::write(seen["groups"]), Json::write(seen["cidLast"]))
        << "Cid stands at the marker of her last level";
    EXPECT_GE(seen["cidLast"].toInt(), 4);
    // One row only: Cid has won levels 3 and 4 but not 5, so she has no score to show here.
    EXPECT_EQ(Json::write(seen["rows"]), fmt::format(R"(["1Ann {} life"])", ANNS_SCORE));
    EXPECT_TRUE(seen["lifeSent"].toBool());
    EXPECT_FALSE(seen["stillOffered"].toBool());

    const Value annAgain = play("Ann", "", "ann", [](Harness& game) {
        // Asks for the messages explicitly, then waits for the first. The count must be exactly 1,
        // as Ben tapped once.
        MessagesMobile::getNotified();
        game.await("Ben's life", [] { return MessagesMobile::messagesCount() > 0; });
        return MessagesMobile::messagesCount();
    });
    EXPECT_EQ(annAgain["more"], 1);
}

TEST_F(SocialNetworkTest, TheNetworkChecksItsSessionsAndNames) {
    // Calls the network as a function, with a JSON body in and the parsed JSON reply out, so no
    // HTTP is involved.
    const auto ask = [this](const std::string& operation, const Value& body) {
        return Json::parse(social.respond(operation, Json::write(body)));
    };
    EXPECT_TRUE(ask("me", Value::map({{"token", "guess"}}))["error"].isString());
    EXPECT_TRUE(ask("login", Value::map({{"name", ""}}))["error"].isString());
    // An empty name and one of 41 characters are both refused, while " Dee " is accepted and loses
    // its spaces.
    EXPECT_TRUE(ask("login", Value::map({{"name", std::string(41, 'a')}}))["error"].isString());
    const Value session = ask("login", Value::map({{"name", " Dee "}}));
    ASSERT_TRUE(session["token"].isString());
    // The login's reply holds the token, so it can itself serve as the body of later requests.
    EXPECT_EQ(ask("me", session)["first_name"], "Dee");
    // Befriending oneself is answered like any other request, with an id, but leaves the list of
    // friends empty.
    EXPECT_TRUE(ask("befriend", Value::map({{"token", session["token"]}, {"name", "Dee"}}))["id"].isString());
    EXPECT_EQ(ask("me", session)["friends"]["data"].size(), 0u) << "nobody befriends themselves";
    // After the logout the token that worked a moment ago is refused just like a guessed one.
    ask("logout", session);
    EXPECT_TRUE(ask("me", session)["error"].isString());
}

} // namespace
} // namespace skyrowan
