/*
 * Checks which rows and buttons the leaderboard panel offers for a given circle of friends, and
 * what its send button asks of the social network. The fixture launches the game after the level
 * before LEVEL and connects a recording connector. A test then logs in with made-up friends and
 * opens the panel, in that order, because the rows are filled when the view is built. The
 * network's answers are dispatched by hand on the connector, so a test decides when and how a
 * request ends.
 */
#include "game/level/dialogs/panels/Leaderboard.h"
#include "../../rewards/RunningGame.h"
#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/dialogs/panels/LeaderboardItemData.h"
#include "game/player/Histories.h"
#include "game/player/MergeManager.h"
#include "game/records/map/LevelData.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/social/FriendModel.h"
#include "game/social/FriendsModelData.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Search.h"
#include "support/TestConfigs.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

constexpr int LEVEL = 5;

/// A social network that records the requests it is asked to send, and answers each as the test says.
class RecordingConnector : public Social {
public:
    // Keeps the request as one text, such as "players:b,a " followed by the message, and answers
    // nothing. The panel goes on waiting until a test dispatches an ending.
    void inviteFriend(Text friendsSids, Text message, Text, bool isAppUsers) override {
        requests.push_back(std::string(isAppUsers ? "players:" : "others:") + friendsSids + " " + message);
    }

    std::vector<std::string> requests;
};

// One friend in the network. With plays false the friend is known to the network but not to the
// game, and lastLevel and score are not read.
struct Friend {
    std::string id;
    std::string name;
    // The history runs from level 1 up to this one; 0 leaves it empty.
    int lastLevel;
    /// On the current level; 0 for none.
    int score;
    bool plays = true;
};

class LeaderboardTest : public RunningGame {
protected:
    // The player has come as far as LEVEL without winning it, which is why the player has no row
    // until a test books a win.
    LeaderboardTest() {
        launchAfter(LEVEL - 1);
        LevelHelper::changeCurrentLevel(LEVEL);
        context().get<SocialFront>().connect(connector);
    }

    // Fills the connector's lists and the game's own records of the friends. It has to run before
    // openPanel, and a test that leaves it out plays as a guest.
    void logIn(const std::vector<Friend>& friends) {
        MergeManager::setUserSocialId("me");
        Frame::userModel()->ExternalID = "me";
        const Value data = Value::map();
        for (const Friend& one : friends) {
            const auto profile = make<UserModel>();
            profile->ExternalID = one.id;
            profile->FirstName = one.name;
            // Everyone goes into friendsAll, but only those who play go into the two lists below;
            // the difference is who can be invited.
            connector->friendsAll.push_back(profile);
            if (!one.plays) {
                continue;
            }
            connector->friends.push_back(profile);
            connector->friendsAppSids.push_back(one.id);
            const Value history = Value::list();
            for (int level = 1; level <= one.lastLevel; ++level) {
                // The given score counts on LEVEL alone, and the other levels get 1000. Dee with 5
                // and 9000 has 1000 on levels 1 to 4 and 9000 on level 5. A score of 0 leaves the
                // level out of the history.
                const int score = level == LEVEL ? one.score : 1000;
                if (score > 0) {
                    history.push(Value::map({{"level", level}, {"scores", score}}));
                }
            }
            data.set(one.id, Value::map({{"history", history}}));
        }
        // Handed over once, after the loop, in the form of a successful answer that maps ids to
        // histories.
        FriendsModelData::update(Value::map({{"success", true}, {"friends", data}}));
    }

    /// Builds the panel's view, which fills the rows, as below a portrait dialog.
    Ref<Leaderboard> openPanel() {
        const auto panel = make<Leaderboard>();
        panel->setLandscapeOrientation(false);
        EXPECT_TRUE(panel->view());
        return panel;
    }

    // Writes a row as number, name, score and what it still offers. "1Ben 20000 life" is first and
    // can be sent a life; "0Gus 0 invite" has no rank and can be invited.
    static std::vector<std::string> rowsOf(const Leaderboard& panel) {
        std::vector<std::string> rows;
        for (const Ref<LeaderboardItemData>& row : panel.rows()) {
            rows.push_back(fmt::format("{}{} {}{}{}", row->leaderboardNumber(), row->userName(), row->userScores(),
                                       row->isSendLives() ? " life" : "", row->isInvite() ? " invite" : ""));
        }
        return rows;
    }

    // An element that is missing counts as not shown, so a false answer does not tell a hidden
    // element from an absent one.
    static bool shows(Leaderboard& panel, std::string_view name) {
        const auto element = panel.view()->getDisplayByName(name);
        return element && element->visible();
    }

    void pressSend(Leaderboard& panel) {
        // The view joins the stage only once, so the same panel can be pressed again later in a
        // test.
        if (!panel.view()->parent()) {
            stage().addChild(panel.view());
        }
        panel.activate();
        tap(panel.view()->getButtonByName(Leaderboard::SEND_BUTTON_NAME));
    }

    // Initialized before the constructor's body runs, which connects it. The tests keep hold of it
    // to read the requests and to dispatch the answers.
    Ref<RecordingConnector> connector = make<RecordingConnector>();
};

TEST_F(LeaderboardTest, AGuestIsOfferedTheConnectButtonAndNoRows) {
    ASSERT_TRUE(Leaderboard::needToShow());
    const auto panel = openPanel();
    EXPECT_TRUE(panel->rows().empty());
    for (const char* shown :
         {Leaderboard::CONNECT_BUTTON_NAME, Leaderboard::DESCRIPTION_NAME, Leaderboard::NO_CONNECT_NAME}) {
        EXPECT_TRUE(shows(*panel, shown)) << shown;
    }
    EXPECT_FALSE(shows(*panel, Leaderboard::SEND_BUTTON_NAME));
}

TEST_F(LeaderboardTest, AtMostThreeNumberedFriendsWhoReachedTheLevelAndOneToInvite) {
    // All who play have 1000 on level 4, so the ranking there is a tie, and Eve and Fay drop out
    // although they have real scores on level 5. Gus and Hal do not play, yet only one of them
    // gets a row.
    logIn({{"a", "Ann", 9, 12345},
           {"b", "Ben", 8, 20000},
           {"c", "Cid", 7, 1},
           {"d", "Dee", 5, 9000},
           {"e", "Eve", 9, 500},
           {"f", "Fay", 9, 400},
           {"g", "Gus", 0, 0, false},
           {"h", "Hal", 0, 0, false}});
    ASSERT_TRUE(Leaderboard::needToShow());
    const auto panel = openPanel();
    // The ranking on the level before cuts to Ann, Ben and Cid; Cid has only opened the level, and the two left are
    // ordered by their scores on it. Dee has not come further than the level.
    EXPECT_THAT(rowsOf(*panel), ElementsAre("1Ben 20000 life", "2Ann 12345 life", "0Gus 0 invite"));
    EXPECT_TRUE(shows(*panel, Leaderboard::SEND_BUTTON_NAME));
    EXPECT_FALSE(shows(*panel, Leaderboard::CONNECT_BUTTON_NAME));
    const std::vector<std::string> scores = [&] {
        std::vector<std::string> texts;
        // Only visible fields are read, which leaves out the row to invite with its lack of a
        // score. The rows hold the bare 20000, and the view groups it as "20 000".
        for (const auto& field : Search(panel->view()).all<TextField>()) {
            if (field->name() == "friendScoreTF" && field->visible()) {
                texts.push_back(field->text());
            }
        }
        return texts;
    }();
    EXPECT_THAT(scores, ElementsAre("20 000", "12 345"));
}

TEST_F(LeaderboardTest, ThePlayerIsRankedOnlyOnceTheLevelIsWon) {
    logIn({{"a", "Ann", 9, 12345}});
    EXPECT_THAT(rowsOf(*openPanel()), ElementsAre("1Ann 12345 life"));
    // 50000 beats Ann's 12345, so the player must move to the top. A new panel is opened
    // afterwards, since the rows belong to the one that was built before.
    context().get<Histories>().updateHistory(LEVEL, 50000, 2);
    const auto panel = openPanel();
    ASSERT_EQ(panel->rows().size(), 2u);
    const auto& me = panel->rows().front();
    EXPECT_TRUE(me->isMe());
    EXPECT_TRUE(me->isUsed()) << "the player's own row offers nothing";
    EXPECT_EQ(me->leaderboardNumber(), 1u);
}

TEST_F(LeaderboardTest, FriendsWhoOnlyOpenedTheLevelOfferThePanelWithoutRows) {
    // A score of 1 marks a level that was opened and not won. It is enough to offer the panel but
    // not to earn a row.
    logIn({{"c", "Cid", 9, 1}});
    ASSERT_TRUE(Leaderboard::needToShow());
    const auto panel = openPanel();
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_TRUE(shows(*panel, Leaderboard::SEND_BUTTON_NAME));
}

TEST_F(LeaderboardTest, NoFriendBeyondTheLevelAndNobodyToInviteOffersNoPanel) {
    // Dee's history ends at level 4, and there is no friend who does not play, so both grounds for
    // the panel are missing.
    logIn({{"d", "Dee", 4, 0}});
    EXPECT_FALSE(Leaderboard::needToShow());
}

TEST_F(LeaderboardTest, SendingAsksFriendsWhoPlayForLivesAndInvitesTheOthersOnce) {
    logIn({{"a", "Ann", 9, 12345}, {"b", "Ben", 8, 20000}, {"g", "Gus", 0, 0, false}});
    const auto panel = openPanel();
    pressSend(*panel);
    EXPECT_THAT(connector->requests,
                ElementsAre(testing::StartsWith("players:b,a "), testing::StartsWith("others:g ")));
    // Pressing the button only sends the requests. The ids stay pending, in the order of the rows,
    // until the network answers.
    EXPECT_EQ(panel->pendingLifeIds(), "b,a");
    EXPECT_EQ(panel->pendingInviteIds(), "g");

    // The first answer of the network settles both waits. Without a server the lives cannot reach the friends, so
    // their rows still offer them; the invitation needs no server.
    connector->dispatch(SocialEvents::FRIENDS_INVITE_SUCCESS, "b,a");
    wait(1);
    EXPECT_EQ(panel->pendingLifeIds(), "b,a");
    EXPECT_TRUE(panel->pendingInviteIds().empty());
    EXPECT_THAT(rowsOf(*panel), ElementsAre("1Ben 20000 life", "2Ann 12345 life", "0Gus 0"));
    EXPECT_FALSE(FriendsModelData::getFriendBySid("a")->sended["life"].toBool());
    EXPECT_TRUE(Frame::getFriendAllBySID("g")->invited);

    // Cleared so that the check below sees the second press alone.
    connector->requests.clear();
    pressSend(*panel);
    EXPECT_THAT(connector->requests, ElementsAre(testing::StartsWith("players:b,a "))) << "Gus is invited already";
}

TEST_F(LeaderboardTest, AFailedOrCancelledRequestChangesNothingAndAnswersNoMore) {
    logIn({{"a", "Ann", 9, 12345}});
    const auto panel = openPanel();
    // Both endings are played on the same panel, which also shows that it can send again after a
    // request came to nothing.
    for (const EventName ending : {SocialEvents::FRIENDS_INVITE_FAIL, SocialEvents::FRIENDS_INVITE_CANCEL}) {
        pressSend(*panel);
        connector->dispatch(ending);
        // A success that arrives after the ending must find nobody listening, or the lives would
        // be taken as sent.
        connector->dispatch(SocialEvents::FRIENDS_INVITE_SUCCESS, "a");
        wait(1);
        EXPECT_EQ(panel->pendingLifeIds(), "a") << ending.text();
        EXPECT_THAT(rowsOf(*panel), ElementsAre("1Ann 12345 life"));
    }
}

TEST_F(LeaderboardTest, AGuestsConnectClosesTheDialogAndAsksForALoginWhichSaysThereIsNoNetworkHere) {
    // With these entries gone the start dialog takes the leaderboard as its side panel, as
    // asserted below. They have to go before the dialog is made.
    ConfigEntries views(Config::POPUPS_CONFIG);
    for (const char* entry : {"HelpersSidePanel", "HelpersSidePanel_portrait", "HelpersSidePanel_portrait_4x3",
                              "HelpersSidePanel_portrait_16x9"}) {
        views.erase(entry);
    }
    const LevelStartMobile::StartHandler noStart = callback([](LevelData*) {});
    context().get<Dialogs>().showDialog(make<LevelStartMobile>(), noStart, LevelHelper::getLevelData(LEVEL));
    const Ref<LevelStartMobile> dialog = awaitDialog<LevelStartMobile>();
    ASSERT_TRUE(as<Leaderboard>(dialog->panel().get()));
    wait(1);
    tap(dialog->panel()->view()->getButtonByName(Leaderboard::CONNECT_BUTTON_NAME).get());
    await("the alert", [] { return AlertMobile::isShowing(); });
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<LevelStartMobile>());
    const auto* text = as<TextField>(find(AlertMobile::DESCRIPTION_TF_NAME));
    ASSERT_TRUE(text);
    EXPECT_THAT(text->text(), testing::StartsWith("There is no social network"));
}

TEST_F(LeaderboardTest, OnlyTheMainMapOffTheLevelScreenHasThePanel) {
    // Nobody has logged in, and a guest on the main map is offered the panel, so the realm alone
    // makes the difference here.
    context().flags().realm = "Realm1";
    EXPECT_FALSE(Leaderboard::needToShow());
}

} // namespace
} // namespace skyrowan
