/*
 * Checks how the message list is filled, counted and emptied, and what taking or answering a life
 * gift does to lives, friends and messages. Notifications enter as JSON through receive(), and the
 * tests then read the pending list, its count and the number of change events. The base fixture
 * has no server, so gifts fail there, while the derived fixture turns on integration mode so that
 * they succeed. Friends are known in two places, the social connector and FriendsModelData, and
 * the base fixture fills both before a message arrives.
 */
#include "engine/core/Json.h"
#include "game/app/startup/Answers.h"
#include "game/console/DebugHelper.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/MergeManager.h"
#include "game/player/SaveFixture.h"
#include "game/player/contracts/Answer.h"
#include "game/server/Server.h"
#include "game/server/ServerFixture.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/texts/Language.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"
#include "game/social/NotificationContract.h"

namespace skyrowan {
namespace {

/// A player logged in as "me", whose social friend "ann" plays; no server, so the device answers.
class MessagesTest : public SaveFixture {
protected:
    MessagesTest() {
        prepareConnectedGame();
        // The requests that answer a message carry its text.
        Language::onRespond(R"(<object><data key="notification_ask_lives">Send me a life?</data>
                                       <data key="notification_episode_help">Help me at the gate?</data></object>)",
                            "en");
        // The connector has to be in place before the friend lists below can be reached through
        // it.
        context().get<SocialFront>().connect(make<Social>());
        const auto ann = make<UserModel>();
        ann->ExternalID = "ann";
        ann->FirstName = "Ann";
        context().get<SocialFront>().connector()->friends.push_back(ann);
        context().get<SocialFront>().connector()->friendsAll.push_back(ann);
        MergeManager::setUserSocialId("me");
        // Ann's entry is empty, yet it is enough for getFriendBySid("ann") to find her in the
        // tests below.
        FriendsModelData::update(Json::parse(R"({"success": true, "friends": {"ann": {}}})"));
        context().bus().addEventListener(MessagesMobile::MESSAGES_COUNT_CHANGED, callback([this] { ++countChanges; }));
    }

    // To fmt, doubled braces are literal and the single pair takes the argument, so receive("[]")
    // delivers {"success": true, "notifications": []}. The argument must therefore be a whole JSON
    // array.
    static void receive(std::string_view messages) {
        MessagesMobile::onNotified(Json::parse(fmt::format(R"({{"success": true, "notifications": {}}})", messages)));
    }

    // Joins the sender ids in list order with single spaces. An empty reference in the list shows
    // as "-", so it is counted in the text and not dereferenced.
    static std::string senders() {
        std::string text;
        for (const auto& message : *MessagesMobile::pendingMessages()) {
            text += (text.empty() ? "" : " ") + (message ? message->sid : "-");
        }
        return text;
    }

    int countChanges = 0;
};

TEST_F(MessagesTest, StrangersWithLongIdsAreDroppedAndWithoutASocialIdEveryMessageIs) {
    // Five entries go in and three stay. The six-digit id is kept and the seven-digit one is not.
    receive(R"([{"id": 1, "sid": "ann", "type": 2, "item": 11}, {"id": 2, "sid": "123456", "type": 3, "item": 11},
                {"id": 3, "sid": "1234567", "type": 3, "item": 11}, null, {"id": 4, "type": 3, "item": 11}])");
    EXPECT_EQ(senders(), "ann 123456 -");
    EXPECT_EQ(MessagesMobile::messagesCount(), 3);
    EXPECT_EQ(countChanges, 1);

    MessagesMobile::onNotified(Json::parse(R"({"success": true})"));
    EXPECT_EQ(MessagesMobile::messagesCount(), 3) << "a reply without a list keeps the old one";
    EXPECT_EQ(countChanges, 1);

    MergeManager::setUserSocialId("");
    receive(R"([{"id": 1, "sid": "ann", "type": 2, "item": 11}])");
    EXPECT_EQ(MessagesMobile::messagesCount(), 0);

    MergeManager::setUserSocialId("me");
    receive(R"([{"id": 1, "sid": "ann", "type": 2, "item": 11}])");
    MessagesMobile::onLogout();
    EXPECT_EQ(MessagesMobile::messagesCount(), 0);
    // The four changes are the first list, the list that came without a social id, the list after
    // the id was set again, and the logout. The reply without a list added none.
    EXPECT_EQ(countChanges, 4);
}

TEST_F(MessagesTest, WithoutTheServerAGiftIsNotAcceptedNorAnAnswerSentAndTheMessagesStay) {
    Main::userModel()->setLives(3, "test");
    receive(R"([{"id": 1, "sid": "ann", "type": 3, "item": 11}, {"id": 2, "sid": "ann", "type": 2, "item": 11}])");
    // A copy of the list, so both entries keep their index whatever the first call does to the
    // pending messages.
    const auto messages = *MessagesMobile::pendingMessages();
    std::vector<bool> results;
    MessagesMobile::acceptGift(messages[0], callback([&](bool success, bool) { results.push_back(success); }));
    MessagesMobile::sendGift(messages[1], callback([&](bool success) { results.push_back(success); }));
    // No game time passes between the two calls and this check, so both callbacks have to run
    // before their calls return.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(Main::userModel()->lives(), 3);
    EXPECT_EQ(MessagesMobile::messagesCount(), 2);
    EXPECT_FALSE(FriendsModelData::getFriendBySid("ann")->sended["life"].toBool());

    Answers answers;
    // The same refusal one layer down: the server object itself answers both requests, and neither
    // answer is a success.
    context().get<Server>().acceptGift(answers.add(), 1);
    context().get<Server>().sendNotified(answers.add(), "ann", 3, 11, "");
    // An assertion that ends the test, because the next lines index both answers.
    ASSERT_EQ(answers.all.size(), 2u);
    EXPECT_FALSE(Answer::isSuccess(answers.all[0]));
    EXPECT_FALSE(Answer::isSuccess(answers.all[1]));
}

/// The developer's integration mode takes every gift at once, as a server that accepts it would.
class AcceptedGiftTest : public MessagesTest {
protected:
    AcceptedGiftTest() {
        // The console's test friends reach the messages through the hooks that start-up fills in.
        installAnswers();
        DebugSwitches::setIntegrationMode(true);
    }
    // Switches the mode off again so that a later test does not start with it on.
    ~AcceptedGiftTest() override { DebugSwitches::setIntegrationMode(false); }

    // Looks the message up by its present place in the list. The callback is empty because the
    // tests read the result from the models.
    static void accept(int index) { MessagesMobile::acceptGift(MessagesMobile::pendingMessages()->at(index), {}); }
};

TEST_F(AcceptedGiftTest, ALifeGiftAddsALifeUpToFiveAndRemovesTheMessage) {
    Main::userModel()->setLives(4, "test");
    receive(R"([{"id": 1, "sid": "ann", "type": 3, "item": 11}, {"id": 2, "sid": "ann", "type": 3, "item": 12}])");
    accept(0);
    EXPECT_EQ(Main::userModel()->lives(), 5);
    // The first message has left the list, so index 0 is now the second gift.
    accept(0);
    EXPECT_EQ(Main::userModel()->lives(), 5) << "at five lives a gift adds none";
    EXPECT_EQ(MessagesMobile::messagesCount(), 0);
    EXPECT_EQ(FriendsModelData::getFriendBySid("ann")->petitions["life"].toInt(), 1);
    // The book tells each gift taken, the one that found the lives full too.
    std::vector<std::tuple<std::string, double, double>> gifts;
    for (const Ledger::Entry& entry : context().get<Ledger>().book()) {
        // The prefix matches both reasons checked below and passes over entries written for other
        // causes.
        if (entry.why.starts_with("friendGift")) {
            gifts.emplace_back(entry.why, entry.amount, entry.balance);
        }
    }
    EXPECT_THAT(gifts, testing::ElementsAre(std::tuple("friendGift", 1, 5), std::tuple("friendGiftAtFullLives", 0, 5)));
}

TEST_F(AcceptedGiftTest, AGiftFromAnUnknownShortIdMakesATestFriendOnlyWithTheDevelopersSection) {
    receive(R"([{"id": 1, "sid": "1234", "type": 3, "item": 11}, {"id": 2, "sid": "5678", "type": 3, "item": 11}])");
    accept(0);
    EXPECT_FALSE(FriendsModelData::isHasFriend("1234")) << "a player's game makes no test data";
    EXPECT_TRUE(context().get<SocialFront>().connector()->friendsAppSids.empty());

    DebugHelper::applyConfig(Json::parse(R"({"debug": {}})"));
    // The message from 1234 is gone although it made no friend, so this takes the one from 5678.
    accept(0);
    EXPECT_TRUE(FriendsModelData::isHasFriend("5678"));
    EXPECT_THAT(context().get<SocialFront>().connector()->friendsAppSids, testing::ElementsAre("5678"));
}

} // namespace
} // namespace skyrowan
