/*
 * Drives games of ann, bob, cid and dan against a development server that the test holds itself,
 * and checks both sides: what a game shows and what the server received and stored. A run starts
 * on a device folder, logs in by filling the client's identity and friend lists directly, fetches
 * its messages and then acts on them. The fixture must collect the members' secrets before a run
 * logs in. A gift sent in one run waits on the server until a later run takes it. Other cases put
 * a refusing server in place of the real one, or kill the game at random moments.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/Secrets.h"
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/host/Database.h"
#include "engine/host/Http.h"
#include "foundation/config/Config.h"
#include "foundation/time/TimeUtil.h"
#include "game/friends/UnlockLevelsMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/MergeManager.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/helpers/UnlockHelper.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/server/Server.h"
#include "game/server/transport/HTTPTalk.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameEvents.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/texts/Language.h"
#include "game/shop/ShopMobile.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesItemData.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Search.h"
#include "support/Gates.h"
#include "support/Harness.h"
#include "tools/devserver/PackagedServer.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

namespace skyrowan {
namespace {

using namespace std::chrono_literals;

// These are social ids, and serve as first names too. The fixture befriends ann with each of the
// other three, who are not made friends of one another.
constexpr auto ANN = "ann";
constexpr auto BOB = "bob";
constexpr auto CID = "cid";
constexpr auto DAN = "dan";

/// A new player starts at that level, past the comic.
void start(Driver& game, int level = 5) {
    game.launchAtLevel(level);
    settle(game);
    // The start's own dialogs are not the test's.
    game.wait(1);
    context().get<Dialogs>().hideAllDialogs(true);
    game.await("no dialog", [] { return !context().get<Dialogs>().currentDialog(); });
}

/// The secret of each member, which the social network would give at the login; the fixture fills it before the games
/// start.
std::map<std::string, std::string>& memberSecrets() {
    // One map for the fixture and the games' bodies, made at the first call. A member who was
    // never filled in would get an empty secret through operator[].
    static std::map<std::string, std::string> secrets;
    return secrets;
}

/// The player is logged in as `me`, and `other` is a social friend who plays; the server has told their results.
void logIn(Driver& game, const std::string& me, const std::string& other) {
    // Sets by hand what a login would leave behind: the id and secret first, then the friend in
    // the connector's three lists, and last a request for the friend's results, which
    // FriendsModelData::update takes in. Nothing looks for a friend already listed, so a second
    // call with the same pair would list them twice.
    MergeManager::setUserSocialId(me);
    keepMemberSecret(me, memberSecrets()[me]);
    Frame::userModel()->ExternalID = me;
    context().get<PlayerIdentity>().updateLastUserID();
    const auto profile = make<UserModel>();
    profile->ExternalID = other;
    profile->FirstName = other;
    context().get<SocialFront>().connector()->friends.push_back(profile);
    context().get<SocialFront>().connector()->friendsAll.push_back(profile);
    context().get<SocialFront>().connector()->friendsAppSids.push_back(other);
    context().get<Server>().getFriends(callback(&FriendsModelData::update), other, 1, "all");
    settle(game);
}

/// The player is logged in, and each of the others is a social friend who plays.
void logIn(Driver& game, const std::string& me, std::initializer_list<const char*> others) {
    for (const char* other : others) {
        logIn(game, me, other);
    }
}

/// The shipped game has no closed gate; this one stands after level 15 and costs 90 coins.
constexpr int GATE_LEVEL = 15;

void closeTheGate() {
    closeGateAfter(GATE_LEVEL, 90);
}

void fetchMessages(Driver& game) {
    MessagesMobile::getNotified();
    settle(game);
}

/// Sends the friend a message of the type and item, as the ask-for-help dialog and the leaderboard do.
void send(Driver& game, const std::string& to, int type, int item) {
    // The flag starts false, so a reply that fails, or has not come by the time the game settles,
    // fails the check.
    bool isAnswered = false;
    context().get<Server>().sendNotified(callback([&](const Value& reply) { isAnswered = Answer::isSuccess(reply); }),
                                         to, type, item, "", to);
    settle(game);
    EXPECT_TRUE(isAnswered);
}

MessagesMobile* openMessages(Driver& game) {
    context().get<Dialogs>().showDialog(DialogRegistry::create("MessagesMobile"));
    game.await("the messages", [] {
        auto* dialog = context().get<Dialogs>().getDialogByClass<MessagesMobile>();
        return dialog && dialog->isReady();
    });
    return context().get<Dialogs>().getDialogByClass<MessagesMobile>();
}

// Gives every match rather than the first, so that a test can insist on exactly one before it
// taps.
std::vector<Ref<Button>> shownButtons(DialogMobile* dialog, std::string_view name) {
    return Search(dialog->view().get()).all<Button>([name](const Button& button) { return button.name() == name; });
}

/// Two games, each on a save folder of its own, against one development server on which ann and bob are friends.
class FriendsTest : public testing::Test {
protected:
    FriendsTest() {
        for (const char* other : {BOB, CID, DAN}) {
            game.messages().befriend(ANN, other);
        }
        for (const char* member : {ANN, BOB, CID, DAN}) {
            memberSecrets()[member] = memberSecret(game, member);
        }
    }

    // The device decides whose save the run goes on with, and the login inside `play` decides who
    // the player is. The two are independent: cid and dan play on bob's device.
    Value launch(const TemporaryFolder& device, const std::function<Value(Harness&)>& play, int level = 5) const {
        const DriverOptions options{.boot = Boot::Nothing,
                                    .host = {.saveFolder = device.path(), .serverUrl = server.url()}};
        return Harness::runApart(options, [&](Harness& driver) {
            start(driver, level);
            return play(driver);
        });
    }

    int acceptedGifts() {
        const std::lock_guard lock(_mutex);
        Database database(serverFolder / "server.db");
        // A count gives one row even when nothing matches, so the first cell can be read without a
        // check.
        return Value(database.run("SELECT count(*) FROM messages WHERE recipient = ? AND state = 'accepted'",
                                  {ANN})[0][0])
            .toInt();
    }

    /// The methods and message ids of the requests that reached the server since the last call.
    std::vector<std::string> takeRequests() {
        // The log is emptied as it is read, so a call whose result is dropped simply clears what
        // came before.
        const std::lock_guard lock(_mutex);
        return std::exchange(_requests, {});
    }

    // The order of these members matters. The server's handler uses the game, the talk, the mutex
    // and the log, so they are declared before it: they exist when it starts and outlive it when
    // the fixture is destroyed. The folder likewise comes before the game whose database lies in
    // it.
    TemporaryFolder annDevice;
    TemporaryFolder bobDevice;
    TemporaryFolder serverFolder;
    GameServer game{serverFolder / "server.db", packagedRules()};
    HTTPTalk talk{packagedRules().signingKey};
    std::mutex _mutex;
    std::vector<std::string> _requests;
    LoopbackServer server{[this](const std::string& envelope) {
        const Value request = talk.unsign(envelope);
        {
            // The lock covers the log alone and is given back before the game answers, so
            // takeRequests does not wait for an answer. A request with an id is kept as
            // "AcceptGift 4", one without as "MobileSync".
            const std::lock_guard lock(_mutex);
            const std::string method = request["method"].toString();
            _requests.push_back(request.has("id") ? fmt::format("{} {}", method, request["id"].toInt()) : method);
        }
        return game.respond(envelope);
    }};
};

// No game runs here: the scores go straight into the database and the question straight to the
// server's messages. Three wins on levels 1 to 3 come back as four entries, the fourth being level
// 4 with a score of 1.
TEST_F(FriendsTest, AFriendsResultsEndWithTheLevelThatStandsOpenAfterTheLastWin) {
    Database database(serverFolder / "server.db");
    for (const char* level : {"1", "2", "3"}) {
        database.run("INSERT INTO scores VALUES (?, ?, 5000)", {std::string(Secrets::MEMBER) + BOB, level});
    }
    const Value friends = game.messages().answer(ANN, Value::map({{"method", "GetFriends"}, {"sids", BOB}}))["friends"];
    EXPECT_EQ(Json::write(friends[BOB]["history"]),
              R"([{"l":1,"sc":5000},{"l":2,"sc":5000},{"l":3,"sc":5000},{"l":4,"sc":1}])")
        << "where Bob stands, one node ahead, marked as opened without a win";
    EXPECT_EQ(game.messages()
                  .answer(ANN, Value::map({{"method", "GetFriends"}, {"sids", CID}}))["friends"][CID]["history"]
                  .size(),
              0u)
        << "a friend who has won nothing stands nowhere yet";
}

// Three runs, each needing the one before: Ann asks, Bob answers, Ann accepts. The one gift is
// then counted three ways: in the player's lives, in the server's table and in the requests sent.
TEST_F(FriendsTest, OneAsksForALifeTheOtherSendsItAndTheFirstAcceptsItOnce) {
    launch(annDevice, [](Harness& ann) {
        logIn(ann, ANN, BOB);
        EXPECT_NE(FriendsModelData::getFriendBySid(BOB), nullptr) << "the server tells friends' results";
        context().one<AskForHelpDialog>().dialog().askForLives();
        ann.await("the friends to ask", [] { return context().one<AskForHelpDialog>().dialog().isReady(); });
        AskForHelpMobile& dialog = context().one<AskForHelpDialog>().dialog();
        EXPECT_EQ(dialog.rows().size(), 1u);
        EXPECT_EQ(dialog.selectedIds(), BOB) << "all are checked";
        ann.tap(dialog.view()->getDisplayByName(AskForHelpMobile::MAIN_BUTTON).get());
        // The social network's request dialog confirms the recipient.
        context().get<SocialFront>().connector()->dispatch(SocialEvents::FRIENDS_INVITE_SUCCESS, Value(BOB));
        settle(ann);
        ann.await("the dialog to go", [] { return !context().get<Dialogs>().getDialogByClass<AskForHelpMobile>(); });
        EXPECT_TRUE(FriendsModelData::getFriendBySid(BOB)->petitions["life"].toBool());
        context().one<AskForHelpDialog>().dialog().askForLives();
        ann.await("the list again", [] { return context().one<AskForHelpDialog>().dialog().isReady(); });
        EXPECT_TRUE(context().one<AskForHelpDialog>().dialog().rows().empty()) << "a friend who was asked is left out";
        return Value();
    });
    EXPECT_THAT(takeRequests(), testing::Contains("SendNotified 0"));

    launch(bobDevice, [](Harness& bob) {
        logIn(bob, BOB, ANN);
        fetchMessages(bob);
        EXPECT_EQ(MessagesMobile::messagesCount(), 1);
        MessagesMobile* dialog = openMessages(bob);
        const auto sends = shownButtons(dialog, "buttonSend");
        if (sends.size() != 1) {
            ADD_FAILURE() << sends.size() << " send buttons";
            return Value();
        }
        bob.tap(sends.front().get());
        settle(bob);
        EXPECT_EQ(MessagesMobile::messagesCount(), 0);
        EXPECT_TRUE(FriendsModelData::getFriendBySid(ANN)->sended["life"].toBool());
        return Value();
    });

    const Value lives = launch(annDevice, [](Harness& ann) {
        logIn(ann, ANN, BOB);
        Main::userModel()->setLives(3, "test");
        fetchMessages(ann);
        EXPECT_EQ(MessagesMobile::messagesCount(), 1);
        MessagesMobile* dialog = openMessages(ann);
        const auto accepts = shownButtons(dialog, "buttonAccept");
        if (accepts.size() != 1) {
            ADD_FAILURE() << accepts.size() << " accept buttons";
            return Value(0);
        }
        // Presses in one turn reach the row as its button's do, long before any reply.
        for (int press = 0; press < 5; ++press) {
            dialog->rows().front()->touched();
        }
        settle(ann);
        EXPECT_EQ(MessagesMobile::messagesCount(), 0);
        EXPECT_TRUE(dialog->rows().empty());
        return Value(Main::userModel()->lives());
    });
    EXPECT_EQ(lives.toInt(), 4);
    EXPECT_EQ(acceptedGifts(), 1);
    const auto accepts =
        std::ranges::count_if(takeRequests(), [](const std::string& one) { return one.starts_with("AcceptGift"); });
    EXPECT_EQ(accepts, 1) << "however fast the button is pressed";
}

// The four messages get the ids 1 to 4 in the order Bob sends them. Ann answers 1 and 3 by sending
// and accepts 2 and 4, so from last to first the requests are accept 4, send 3, accept 2, send 1.
// The two accepted bring a life each, and 1 becomes 3. Each send has a MobileSync just before it;
// the one at the head of the list is the start-game call.
TEST_F(FriendsTest, TheMainButtonMakesOneStartGameCallAndHandlesTheRowsFromLastToFirst) {
    launch(bobDevice, [](Harness& bob) {
        logIn(bob, BOB, ANN);
        send(bob, ANN, MessagesMobile::NOTIFICATION_TYPE_SEND, MessagesMobile::ITEM_GIFT_LIFE);
        send(bob, ANN, MessagesMobile::NOTIFICATION_TYPE_ACCEPT, MessagesMobile::ITEM_GIFT_LIFE);
        send(bob, ANN, MessagesMobile::NOTIFICATION_TYPE_SEND, MessagesMobile::ITEM_OPEN_EPISODE);
        send(bob, ANN, MessagesMobile::NOTIFICATION_TYPE_ACCEPT, MessagesMobile::ITEM_LIFE);
        return Value();
    });
    takeRequests();
    launch(annDevice, [](Harness& ann) {
        logIn(ann, ANN, BOB);
        Main::userModel()->setLives(1, "test");
        fetchMessages(ann);
        EXPECT_EQ(MessagesMobile::messagesCount(), 4);
        MessagesMobile* dialog = openMessages(ann);
        EXPECT_EQ(dialog->view()->getTextFieldByName(MessagesMobile::REQUEST_NUMBER)->text(), "4");
        EXPECT_EQ(dialog->view()->getButtonByName(MessagesMobile::MAIN_BUTTON)->text(),
                  Language::getText(MessagesMobile::SEND_TO_ALL_BUTTON_TAG));
        // The second tap follows with no settle between, and must not add requests to the expected
        // list.
        ann.tap(dialog->view()->getDisplayByName(MessagesMobile::MAIN_BUTTON).get());
        ann.tap(dialog->view()->getDisplayByName(MessagesMobile::MAIN_BUTTON).get());
        settle(ann);
        EXPECT_EQ(MessagesMobile::messagesCount(), 0);
        EXPECT_EQ(dialog->view()->getTextFieldByName(MessagesMobile::REQUEST_NUMBER)->text(), "0");
        EXPECT_EQ(Main::userModel()->lives(), 3);
        return Value();
    });
    std::vector<std::string> requests = takeRequests();
    // Searching backwards finds the last GetNotified, and base() points just past it, so the erase
    // removes it and everything earlier. Were there none, base() would be the beginning and
    // nothing would be erased.
    const auto fetched = std::ranges::find(requests.rbegin(), requests.rend(), "GetNotified");
    requests.erase(requests.begin(), fetched.base());
    EXPECT_THAT(requests, testing::ElementsAre("MobileSync", "AcceptGift 4", "MobileSync", "SendNotified 3",
                                               "AcceptGift 2", "MobileSync", "SendNotified 1"));
}

// The gate takes three helpers. Bob and Cid help first and bring the count to 2, a relaunch must
// still show both, and Dan's help then opens it.
TEST_F(FriendsTest, TheThirdFriendsHelpAtAGateOpensItAndAcceptedHelpersStayInTheirSlots) {
    launch(
        annDevice,
        [](Harness&) {
            closeTheGate();
            EXPECT_EQ(UnlockLevelsController::nextLockedLevelId(), GATE_LEVEL);
            return Value();
        },
        GATE_LEVEL + 1);
    const auto helpAnn = [this](const TemporaryFolder& device, const char* helper) {
        launch(device, [helper](Harness& friendGame) {
            logIn(friendGame, helper, ANN);
            send(friendGame, ANN, MessagesMobile::NOTIFICATION_TYPE_ACCEPT, MessagesMobile::ITEM_OPEN_EPISODE);
            return Value();
        });
    };
    helpAnn(bobDevice, BOB);
    helpAnn(bobDevice, CID);
    const Value counted = launch(annDevice, [](Harness& ann) {
        closeTheGate();
        logIn(ann, ANN, {BOB, CID, DAN});
        fetchMessages(ann);
        // The list shrinks as messages are accepted, which is what ends the loop. The settle
        // belongs inside it, or the front could still be the message just accepted.
        while (MessagesMobile::messagesCount() > 0) {
            MessagesMobile::acceptGift(MessagesMobile::pendingMessages()->front(), {});
            settle(ann);
        }
        return Value(UnlockLevelsController::getUnlockHelpersCount());
    });
    EXPECT_EQ(counted.toInt(), 2);

    launch(annDevice, [](Harness& ann) {
        closeTheGate();
        logIn(ann, ANN, {BOB, CID, DAN});
        const int episode = LevelWinHelper::getEpisodeIdByLevelId(GATE_LEVEL);
        EXPECT_EQ(FriendsModelData::getUnlockHelpers(episode + 1, GATE_LEVEL).size(), 2u) << "after a relaunch";
        context().get<Dialogs>().showDialog(DialogRegistry::create("UnlockLevelsMobile"), episode, GATE_LEVEL);
        ann.await("the gate", [] {
            auto* gate = context().get<Dialogs>().getDialogByClass<UnlockLevelsMobile>();
            return gate && gate->isReady();
        });
        const Ref<DialogView> view = context().get<Dialogs>().getDialogByClass<UnlockLevelsMobile>()->view();
        // A slot offers to add a helper only while it is empty: slots 0 and 1 are taken, slot 2 is
        // free.
        for (const auto& [slot, isEmpty] : {std::pair{0, false}, {1, false}, {2, true}}) {
            EXPECT_EQ(view->getDisplayByName(fmt::format("interactiveLayer.friendHolder{}.addHelper", slot))->visible(),
                      isEmpty)
                << "slot " << slot;
        }
        return Value();
    });

    helpAnn(bobDevice, DAN);
    const Value opened = launch(annDevice, [](Harness& ann) {
        closeTheGate();
        logIn(ann, ANN, {BOB, CID, DAN});
        fetchMessages(ann);
        bool isUnlocked = false;
        // Listening starts before the tap, so the event cannot pass unheard. The flag is a local
        // of the run, which settles before reading it.
        context().bus().addEventListener(GameEvents::NEW_LEVELS_UNLOCKED,
                                         callback([&isUnlocked] { isUnlocked = true; }));
        MessagesMobile* dialog = openMessages(ann);
        ann.tap(dialog->view()->getDisplayByName(MessagesMobile::MAIN_BUTTON).get());
        settle(ann);
        ann.await("the messages to close", [] { return !context().get<Dialogs>().getDialogByClass<MessagesMobile>(); });
        settle(ann);
        return Value(isUnlocked);
    });
    EXPECT_TRUE(opened.toBool());
}

// Every request is answered with an empty object, so the synchronisation that must precede a gift
// fails. The client has to report false, keep the message and send nothing.
TEST_F(FriendsTest, AnAnswerWhoseSynchronisationFailsEndsInAFailedReplyAndIsNotSent) {
    std::atomic<int> sends = 0;
    std::mutex refusedMutex;
    std::vector<std::string> refused;
    const auto takeRefused = [&] {
        const std::lock_guard lock(refusedMutex);
        return std::exchange(refused, {});
    };
    const LoopbackServer refusing([&](const std::string& envelope) -> std::string {
        const std::string method = talk.unsign(envelope)["method"].toString();
        sends += method == "SendNotified";
        const std::lock_guard lock(refusedMutex);
        refused.push_back(method);
        return "{}";
    });
    const DriverOptions options{.boot = Boot::Nothing,
                                .host = {.saveFolder = annDevice.path(), .serverUrl = refusing.url()}};
    const Value replies = Harness::runApart(options, [](Harness& ann) {
        start(ann);
        logIn(ann, ANN, BOB);
        // Copies of this list share their elements, so what the callback's copy takes in is seen
        // in the one returned.
        const Value answers = Value::list();
        // The refusing server delivers no messages, so one is handed to the client as if it had
        // been fetched.
        MessagesMobile::onNotified(Value::map(
            {{"notifications", Value::list({Value::map({{"id", 7}, {"sid", BOB}, {"type", 2}, {"item", 11}})})}}));
        MessagesMobile::sendGift(MessagesMobile::pendingMessages()->front(),
                                 callback([answers](bool success) { answers.push(success); }));
        settle(ann);
        EXPECT_EQ(MessagesMobile::messagesCount(), 1) << "the message stays";
        // The dialog's main button goes on working after its failed commands; the server sees where they begin.
        MessagesMobile::getNotified();
        settle(ann);
        MessagesMobile* dialog = openMessages(ann);
        for (int press = 0; press < 2; ++press) {
            ann.tap(dialog->view()->getDisplayByName(MessagesMobile::MAIN_BUTTON).get());
            settle(ann);
        }
        return answers;
    });
    EXPECT_EQ(Json::write(replies), "[false]");
    std::vector<std::string> presses = takeRefused();
    // Keeps what follows the last GetNotified. Two presses leave three synchronisations: two from
    // the first, which begins with the start-game call, and one from the second.
    presses.erase(presses.begin(), std::ranges::find(presses.rbegin(), presses.rend(), "GetNotified").base());
    EXPECT_THAT(presses, testing::ElementsAre("MobileSync", "MobileSync", "MobileSync"))
        << "one start-game call, then an answer's synchronisation at each press";
    EXPECT_EQ(sends, 0) << "without the balance on the server the gift is not sent";
}

// Unset gives 5. A value that is zero, negative or no number gives 1, so the test kills at least
// once; "20" gives 20.
int killsToTry() {
    const char* given = std::getenv("SKYROWAN_KILLS");
    return given ? std::max(1, std::atoi(given)) : 5;
}

// The rule under test is that the lives booked in Ann's ledger equal the gifts the server holds as
// accepted, whenever the game dies. Both totals grow over the whole test, and at the end both must
// reach the number sent, such as 10 gifts for 5 kills.
TEST_F(FriendsTest, AKillAtAnyMomentNeverGrantsAGiftTwiceNorLosesOneThatWasAccepted) {
    const int kills = killsToTry();
    const int gifts = 2 * kills;
    launch(bobDevice, [gifts](Harness& bob) {
        logIn(bob, BOB, ANN);
        for (int gift = 0; gift < gifts; ++gift) {
            send(bob, ANN, MessagesMobile::NOTIFICATION_TYPE_ACCEPT, MessagesMobile::ITEM_GIFT_LIFE);
        }
        return Value();
    });
    // The lives that gifts gave, by the ledger's book, after a launch that takes what a kill left.
    const auto livesOfAnn = [this] {
        return launch(annDevice,
                      [](Harness& ann) {
                          logIn(ann, ANN, BOB);
                          fetchMessages(ann);
                          double given = 0;
                          // The whole book is summed, and it outlasts the relaunches. The player's
                          // current lives would tell nothing, as they are spent at once.
                          for (const Ledger::Entry& entry : context().get<Ledger>().book()) {
                              given += entry.why == "friendGift" ? entry.amount : 0;
                          }
                          // Spent again, so that no gift meets the cap of lives.
                          Main::userModel()->setLives(0, "test");
                          return Value(given);
                      })
            .toInt();
    };
    launch(annDevice, [](Harness& ann) {
        logIn(ann, ANN, BOB);
        Main::userModel()->setLives(0, "test");
        Main::userModel()->setLivesTimerStartTimestamp(toInt32(TimeUtil::getCurrentTimestampSec()));
        return Value();
    });
    const auto marker = serverFolder / "accepting";
    const DriverOptions options{.boot = Boot::Nothing,
                                .host = {.saveFolder = annDevice.path(), .serverUrl = server.url()}};
    for (int kill = 0; kill < kills; ++kill) {
        // The player is a process of its own, so it signals through a file. An old one must be
        // removed before each start, or the wait below would end at once.
        std::filesystem::remove(marker);
        ChildProcess player([&]() -> Value {
            Driver ann(options);
            start(ann);
            logIn(ann, ANN, BOB);
            fetchMessages(ann);
            // Written only after the fetch, so the kill falls while gifts are being accepted and
            // not during the launch.
            std::ofstream(marker) << '.';
            for (;;) {
                // Spent at once, so that no gift meets the cap of lives however many are taken before the kill.
                if (Main::userModel()->lives() > 0) {
                    Main::userModel()->setLives(0, "test");
                }
                if (MessagesMobile::messagesCount() > 0) {
                    // Nothing waits for the reply here: the front message may be accepted again on
                    // the next turn while the first attempt is still under way, and that must not
                    // grant it twice.
                    MessagesMobile::acceptGift(MessagesMobile::pendingMessages()->front(), {});
                }
                ann.step();
            }
        });
        while (!std::filesystem::exists(marker)) {
            std::this_thread::sleep_for(1ms);
        }
        // The pause is 0 to 19,999 microseconds: a draw of 45,003, for example, waits 5,003. The
        // kill can thus land at a different point of the loop each time.
        std::this_thread::sleep_for(std::chrono::microseconds(std::random_device()() % 20'000));
        player.kill();
        // The one fault expected is the kill itself, signal 9; a player that had ended in another
        // way would fail here.
        EXPECT_THAT(player.wait().faults, testing::ElementsAre(testing::HasSubstr("signal 9")));
        // Taken before the server's count is read, as this relaunch may finish an acceptance that
        // the kill cut short and so raise that count. In the other order the two could differ with
        // no gift lost or doubled.
        const int lives = livesOfAnn();
        ASSERT_EQ(lives, acceptedGifts()) << "after kill " << kill;
    }
    // What the kills left is taken too, each gift once.
    launch(annDevice, [](Harness& ann) {
        logIn(ann, ANN, BOB);
        fetchMessages(ann);
        while (MessagesMobile::messagesCount() > 0) {
            MessagesMobile::acceptGift(MessagesMobile::pendingMessages()->front(), {});
            settle(ann);
            Main::userModel()->setLives(0, "test");
        }
        return Value();
    });
    // livesOfAnn counts from the book, so the lives spent in the loop above do not lower the
    // total.
    EXPECT_EQ(livesOfAnn(), gifts);
    EXPECT_EQ(acceptedGifts(), gifts);
}

} // namespace
} // namespace skyrowan
