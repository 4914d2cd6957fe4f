/*
 * Plays two members of a development social network against one server and checks that
 * friendships, lives and posts pass between them. Each step of a scenario is one run of one
 * player's game, and the next step is another run, often of the other player. The save folder
 * under the player's name and the server's own records carry the state from run to run, so the
 * order of the runs is the scenario itself. A run first brings its game to rest, logged in and
 * with messages fetched, and then hands it to the test's own body.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/SocialNetworkServer.h"
#include "engine/display/Button.h"
#include "engine/host/Database.h"
#include "engine/host/Http.h"
#include "game/friends/FriendBeatenMobile.h"
#include "game/friends/FriendPassedMobile.h"
#include "game/player/AppUserModel.h"
#include "game/server/SocialFBMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/states/StateView.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/FriendsVisit.h"
#include "playtest/bots/Traveller.h"
#include "playtest/driver/Search.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "tools/devserver/PackagedServer.h"

namespace skyrowan {
namespace {

// The dialog may not exist when the wait begins, so the condition looks it up afresh and takes a
// null for not yet. Being listed is not enough either: the dialog must also report itself ready
// before a caller taps in it.
template <class Dialog>
Dialog* awaitReady(Driver& game) {
    game.await("the dialog", [] {
        auto* dialog = context().get<Dialogs>().getDialogByClass<Dialog>();
        return dialog && dialog->isReady();
    });
    return context().get<Dialogs>().getDialogByClass<Dialog>();
}

/// Taps the one shown button of that name in the dialog.
bool tapThe(Driver& game, DialogMobile* dialog, std::string_view name) {
    const auto buttons =
        Search(dialog->view().get()).all<Button>([name](const Button& button) { return button.name() == name; });
    // None or several matches count as a failure and nothing is tapped. With two messages waiting,
    // for example, two rows could carry the button and the test could not tell which one it had
    // answered.
    if (buttons.size() != 1) {
        ADD_FAILURE() << buttons.size() << " buttons " << name;
        return false;
    }
    game.tap(buttons.front().get());
    settle(game);
    return true;
}

/// A game of its own for a member of the servers' network, who befriends those members.
DriverOptions memberOf(const SocialServers& servers, const std::string& name, const std::string& befriend) {
    // The folder depends on the name alone, so a second run of "Ann" goes on with the save of her
    // first, while the friends she names may change from run to run. Boot::Nothing leaves the
    // start to the caller, who picks the level.
    return {
        .boot = Boot::Nothing,
        .host = {.saveFolder = servers.folders.path() / name,
                 .serverUrl = servers.server.url(),
                 .socialName = name,
                 .socialFriends = befriend},
    };
}

/// Two players of the development server's social network, each with a game of their own, who are friends there.
class FriendsNetworkTest : public testing::Test, public SocialServers {
protected:
    /// One run of a player's game, logged in; the start has asked for the friends and the messages.
    Value play(const std::string& name, const std::string& befriend, const std::function<Value(Harness&)>& more) const {
        return Harness::runApart(memberOf(*this, name, befriend), [more](Harness& game) {
            game.launchAtLevel(5);
            settle(game);
            // A session that is already open skips the login. Otherwise the callback writes to a
            // local of this block, so the wait must see the reply before the block ends.
            if (!SocialFBMobile::hasOpenedSession()) {
                bool isDone = false;
                Main::loginSocial(callback([&](bool done) { isDone = done; }));
                game.await("the login", [&] { return isDone && !context().get<Dialogs>().isLocked(); });
            }
            game.await("the friends", [] { return context().get<SocialFront>().connector()->isFriendsLoaded; });
            settle(game);
            game.wait(1);
            context().get<Dialogs>().hideAllDialogs(true);
            game.await("no dialog", [] { return !context().get<Dialogs>().currentDialog(); });
            // Fetched last, so that messagesCount in the test's body tells what waits on the
            // server now.
            MessagesMobile::getNotified();
            settle(game);
            return more(game);
        });
    }

    void befriendAnnAndBen() const;
};

/// Ben joins, Ann asks him to be friends and he accepts.
void FriendsNetworkTest::befriendAnnAndBen() const {
    // The first run names nobody and only makes Ben a member, so that Ann's run has someone to
    // name. His second run names Ann, and that answers her request.
    for (const auto& [name, friends] : {std::pair("Ben", ""), std::pair("Ann", "Ben"), std::pair("Ben", "Ann")}) {
        play(name, friends, [](Harness&) { return Value(); });
    }
}

void closeMessages(Driver& game) {
    game.tap(Search(awaitReady<MessagesMobile>(game)->view().get()).named("buttonClose").get());
    game.await("the map at rest", [] { return !context().get<Dialogs>().currentDialog(); });
}

/// A player who meets friends only by touches: the first visit of the messages logs in.
class FriendsByTouchesTest : public testing::Test, public SocialServers {
protected:
    // Makes no login call of its own. It clears the start's dialogs, opens the messages from the
    // map and so sets off the login, then hands over with the messages dialog open, which is why
    // each body below closes it before it uses the map.
    Value play(const std::string& name, int level, const std::string& befriend,
               const std::function<Value(Harness&, FriendsVisit&)>& hands) const {
        return Harness::runApart(memberOf(*this, name, befriend), [level, hands](Harness& game) {
            game.launchAtLevel(level);
            settle(game);
            context().get<Dialogs>().hideAllDialogs(true);
            game.await("the map at rest", [] { return !context().get<Dialogs>().currentDialog(); });
            FriendsVisit visit(game);
            if (!visit.openMessages()) {
                ADD_FAILURE() << "no messages button on the map";
                return Value();
            }
            Bot::closeDialogsUntil(game, "the messages after the login", "MessagesMobile");
            settle(game);
            return hands(game, visit);
        });
    }
};

// Five runs in turn: Ben joins, Ann asks him and wins, Ben accepts her, Ben sends her a life, and
// Ann takes it. Ben names no friend in any run, so his acceptance has to come from the touches in
// the third.
TEST_F(FriendsByTouchesTest, OneSendsALifeFromTheLeaderboardAndTheOtherAcceptsItInTheMessages) {
    const auto justJoin = [](Harness& game, FriendsVisit&) {
        closeMessages(game);
        return Value();
    };
    play("Ben", 5, "", justJoin);
    // Ann asks Ben to be friends, and her wins reach the server, which tells them to her friends.
    play("Ann", 5, "Ben", [](Harness& ann, FriendsVisit&) {
        closeMessages(ann);
        // Both players begin at level 5, so moving on to 6 puts Ann ahead of Ben, as his
        // leaderboard run expects.
        Traveller(ann, {}, [](int, Bot::Outcome) {}).travelTo(6);
        settle(ann);
        return Value();
    });
    const Value accepted = play("Ben", 5, "", [](Harness& ben, FriendsVisit& visit) {
        closeMessages(ben);
        visit.acceptFriendships();
        settle(ben);
        return Value(visit.friendshipsAccepted());
    });
    EXPECT_EQ(accepted.toInt(), 1) << "Ben accepts Ann from the settings' invitation of friends";
    const Value sent = play("Ben", 5, "", [](Harness& ben, FriendsVisit& visit) {
        closeMessages(ben);
        ben.tap(Search(ben.find<StateView>()->panels()->getPanelView("NodeInfoLabelPanel")).named("button"));
        Bot::closeDialogsUntil(ben, "the level's start", "LevelStartMobile");
        const bool isSent = visit.sendLivesIn(*Bot::readyDialog());
        settle(ben);
        return Value(isSent ? visit.livesSent() : 0);
    });
    EXPECT_EQ(sent.toInt(), 1) << "Ann, who has come further, is ranked beside Ben's level with a life to send";

    const Value lives = play("Ann", 7, "", [](Harness& ann, FriendsVisit& visit) {
        Main::userModel()->setLives(3, "test");
        // The dialog shows the messages that had come when it opened.
        closeMessages(ann);
        // The count is checked first, so the dialog is opened only when exactly one message waits.
        // A return of 0 also fails the check for 4 lives below.
        if (MessagesMobile::messagesCount() != 1 || !visit.openMessages()) {
            ADD_FAILURE() << MessagesMobile::messagesCount() << " messages wait";
            return Value(0);
        }
        tapThe(ann, awaitReady<MessagesMobile>(ann), "buttonAccept");
        return Value(Main::userModel()->lives());
    });
    EXPECT_EQ(lives.toInt(), 4);
}

TEST_F(FriendsNetworkTest, OneAsksForALifeTheOtherSendsItAndTheFirstAcceptsIt) {
    befriendAnnAndBen();

    const Value asked = play("Ann", "", [](Harness& ann) {
        context().one<AskForHelpDialog>().dialog().askForLives();
        AskForHelpMobile* dialog = awaitReady<AskForHelpMobile>(ann);
        // Read before the tap, because the dialog goes away once the request is sent.
        const std::string asked = dialog->selectedIds();
        ann.tap(dialog->view()->getDisplayByName(AskForHelpMobile::MAIN_BUTTON).get());
        settle(ann);
        ann.await("the dialog to go", [] { return !context().get<Dialogs>().getDialogByClass<AskForHelpMobile>(); });
        return Value(asked);
    });
    EXPECT_EQ(asked.toString().size(), 6u) << "Ben, by his id on the network";

    const Value sent = play("Ben", "", [](Harness& ben) {
        // Counted before the dialog opens, so it tells what the run's own fetch brought: Ann's one
        // request. Sending the life answers it, and the count must fall from 1 to 0.
        const int waiting = MessagesMobile::messagesCount();
        context().get<Dialogs>().showDialog(DialogRegistry::create("MessagesMobile"));
        if (waiting == 1 && tapThe(ben, awaitReady<MessagesMobile>(ben), "buttonSend")) {
            return Value(MessagesMobile::messagesCount() == 0);
        }
        return Value(false);
    });
    EXPECT_TRUE(sent.toBool());

    const Value lives = play("Ann", "", [](Harness& ann) {
        // A known count makes the gift visible: 3 lives and one accepted give 4, while a wrong
        // number of messages or a missing button gives 0.
        Main::userModel()->setLives(3, "test");
        context().get<Dialogs>().showDialog(DialogRegistry::create("MessagesMobile"));
        if (MessagesMobile::messagesCount() == 1 && tapThe(ann, awaitReady<MessagesMobile>(ann), "buttonAccept")) {
            return Value(Main::userModel()->lives());
        }
        return Value(0);
    });
    EXPECT_EQ(lives.toInt(), 4);
}

TEST_F(FriendsNetworkTest, ABeatenFriendIsPostedToTheNetworkAndAPassedOneIsNot) {
    befriendAnnAndBen();
    play("Ann", "", [](Harness& ann) {
        const Ref<UserModel> ben = context().get<SocialFront>().connector()->friends.empty()
                                       ? nullptr
                                       : context().get<SocialFront>().connector()->friends.front();
        if (!ben) {
            ADD_FAILURE() << "no friend who plays";
            return Value();
        }
        context().get<Dialogs>().showDialog(DialogRegistry::create("FriendPassedMobile"), ben, 5);
        ann.tap(awaitReady<FriendPassedMobile>(ann)->view()->getDisplayByName("interactiveLayer.buttonShare").get());
        settle(ann);
        context().get<Dialogs>().showDialog(DialogRegistry::create("FriendBeatenMobile"), ben, 10100, 5);
        ann.tap(awaitReady<FriendBeatenMobile>(ann)->view()->getDisplayByName("interactiveLayer.buttonMain").get());
        settle(ann);
        ann.await("the dialog to go", [] { return !context().get<Dialogs>().getDialogByClass<FriendBeatenMobile>(); });
        // Gives the share time to reach the server before the run ends, since the posts are read
        // from its database afterwards.
        settle(ann);
        return Value();
    });
    Database database(folders.path() / "server.db");
    const auto posts = database.run("SELECT path, body FROM posts");
    // An ASSERT, as the rows are indexed below and an empty result would have no first row. Both
    // dialogs are shared from, yet one post is expected, the beaten friend's.
    ASSERT_EQ(posts.size(), 1u) << "the passed friend is built and dropped";
    EXPECT_THAT(posts[0][0], testing::EndsWith(":beat"));
    EXPECT_THAT(posts[0][1], testing::HasSubstr("Dear Ben, I did better than you on level 5."));
}

} // namespace
} // namespace skyrowan
