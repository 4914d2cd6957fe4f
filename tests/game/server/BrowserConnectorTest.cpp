/*
 * Drives the SocialFB connector against a page that only records what it is asked, while the test
 * plays the page's part by feeding named answers back through PageBridge::answer. The events that
 * the connector sends are collected as text in heard, so a test can check both their order and
 * their data. A purchase is known by its time stamp, which is its key in paymentsList and travels
 * inside the request_id of the order and of its answers. A second fixture puts the same connector
 * beside a launched game so that dialogs can show, and the last test starts a whole game inside a
 * page that answers for itself.
 */
#include "engine/core/Json.h"
#include "engine/display/text/TextField.h"
#include "engine/host/PageBridge.h"
#include "engine/time/Timer.h"
#include "game/app/connectors/SocialFB.h"
#include "game/bank/PaymentResultDialog.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// A page that only writes down what the game asks of it; the test answers in its place.
class ScriptedPage : public HostPage {
public:
    // Gives null at once for every request, so the connector hears nothing more until a test
    // answers. Only the arguments of the latest call are kept, and a test has to read them before
    // the connector asks for something else.
    Value call(std::string_view function, const ValueList& arguments) override {
        calls.emplace_back(function);
        lastArguments = Value(arguments);
        return nullptr;
    }

    std::vector<std::string> calls;
    Value lastArguments;
};

// The two photo addresses are built from the id, "small11" and "large11" for "11", so a test can
// tell which of them was taken and for whom.
Value person(const std::string& id, const std::string& name) {
    return Value::map(
        {{"id", id},
         {"first_name", name},
         {"last_name", "Roe"},
         {"picture",
          Value::map(
              {{"data", Value::map({{"url", "small" + id}, {"urlLarge", "large" + id}, {"is_silhouette", false}})}})}});
}

class BrowserConnectorTest : public HarnessTest {
protected:
    explicit BrowserConnectorTest(DriverOptions options = {}) : HarnessTest(std::move(options)) {
        // The page has to be installed before the connector is made, because the connector's
        // constructor already asks for the profile and that call must be recorded.
        page = make<ScriptedPage>();
        PageBridge::install(page);
        connector = make<SocialFB>();
        // These events are noted by name alone. The text is the event's own string, which can
        // differ from the constant: FRIENDS_INVITE_FAIL is heard as
        // "SocialEvents::FRIENDS_INVITED_FAILED".
        for (const EventName name :
             {SocialEvents::EXTERNAL_USER_INFO_LOADED, SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED,
              SocialEvents::FRIENDS_INVITE_FAIL, SocialEvents::MOBILE_PRICEPOINTS_LOADED, SocialEvents::PAYMENT_FAIL,
              SocialEvents::PAYMENT_CANCEL}) {
            connector->addEventListener(name,
                                        callback(connector.get(), [this, name] { heard.emplace_back(name.text()); }));
        }
        // These events carry data, which is added after a space as JSON, so an expectation has to
        // match the whole text or only its start.
        for (const EventName name : {SocialEvents::FRIENDS_INVITE_SUCCESS, SocialEvents::PAYMENT_SUCCESS,
                                     SocialEvents::PAYMENT_ASYNC_INITIALIZED}) {
            connector->addEventListener(name, callback(connector.get(), [this, name](const Value& data) {
                                            heard.push_back(std::string(name.text()) + " " + Json::write(data));
                                        }));
        }
    }
    // The bridge is reached through static functions and not through the fixture, so a page left
    // in place would still be there for whatever runs next.
    ~BrowserConnectorTest() override { PageBridge::install(nullptr); }

    /// Starts a purchase of 50 coins at a balance of 100 and gives the time stamp that names it.
    std::string buyFiftyCoins() {
        // The balance is fixed before the order because the answers are measured against it: 100 +
        // 50 = 150 means that the coins have arrived, 100 that they have not.
        context().get<Ledger>().settle(Ledger::COINS, 100, "test");
        connector->buyItem("7", 50, "coins.html");
        const Value order = page->lastArguments[0];
        EXPECT_EQ(order["action"], "purchaseitem");
        // The request_id is JSON text inside the order, so it needs a parse of its own before the
        // stamp can be read from it.
        return Json::parse(order["request_id"].toString())["t"].toString();
    }

    // The coins are the player's whole balance after the payment, not the amount bought. The stamp
    // must be the one that buyFiftyCoins gave, since it ties the answer to its record.
    Value paymentAnswer(const std::string& stamp, double coins, const std::string& status = "completed") {
        return Value::map({{"coin", coins},
                           {"status", status},
                           {"payment_id", "pay-1"},
                           {"request_id", Json::write(Value::map({{"bank_id", "7"}, {"t", stamp}}))}});
    }

    int count(const std::string& call) const { return static_cast<int>(std::ranges::count(page->calls, call)); }

    Ref<ScriptedPage> page;
    Ref<SocialFB> connector;
    std::vector<std::string> heard;
};

TEST_F(BrowserConnectorTest, TheProfileFillsThePlayerAndTheFriendsAndAsksForTheInvitableOnes) {
    EXPECT_THAT(page->calls, ElementsAre("getMe")) << "the constructor loads the profile";
    const Value profile = person("11", "Ann");
    profile.set("friends", Value::map({{"data", Value::list({person("12", "Ben")})}}));
    ASSERT_TRUE(PageBridge::answer("getUserInfoRespond", profile));
    EXPECT_EQ(Frame::userModel()->FirstName, "Ann");
    EXPECT_EQ(Frame::userModel()->PhotoBig(), "large11");
    EXPECT_THAT(connector->friendsAppSids, ElementsAre("12"));
    EXPECT_EQ(connector->friends.at(0)->PhotoBig(), "small12") << "a playing friend's big photo is the small one";
    EXPECT_THAT(page->calls, ElementsAre("getMe", "getInvitableFriendList"));

    PageBridge::answer("getInvitableFriendList", Value::list({person("13", "Cid")}));
    // The friend who plays, 12, comes with the profile and the invitable one, 13, with the second
    // answer; friendsSids joins both groups, in that order.
    EXPECT_THAT(connector->friendsSids, ElementsAre("12", "13"));
    EXPECT_EQ(connector->friendsNotApp.at(0)->PhotoBig(), "large13");
    EXPECT_TRUE(connector->isFriendsLoaded);
    EXPECT_THAT(heard,
                ElementsAre("SocialEvents::EXTERNAL_USER_INFO_LOADED", "SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED",
                            "SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED"));
}

TEST_F(BrowserConnectorTest, NullAnswersChangeNothing) {
    PageBridge::answer("getUserInfoRespond", nullptr);
    // The list is asked for by hand here, whereas in the test above the request followed from a
    // filled profile.
    connector->getInvitableFriends();
    PageBridge::answer("getInvitableFriendList", nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(connector->isFriendsLoaded);
}

TEST_F(BrowserConnectorTest, AnInvitationGoesInOneCallAndSucceedsOnlyWithItsRecipients) {
    // Builds "1,2,...,120" without a leading comma. The ids leave as text but reach the page as a
    // list of 120 entries, all in one call and not in batches.
    std::string ids;
    for (int id = 1; id <= 120; ++id) {
        ids += (id > 1 ? "," : "") + std::to_string(id);
    }
    connector->inviteFriend(ids, "Join me");
    EXPECT_EQ(count("sendInvite"), 1);
    EXPECT_EQ(page->lastArguments[0]["data"]["ids"].size(), 120u);
    EXPECT_EQ(page->lastArguments[0]["data"]["message"], "Join me");
    PageBridge::answer("inviteFriendRespond", Value::map({{"to", Value::list({"1", "2"})}}));
    // An error code outweighs the recipients, so this answer fails although it names one. The
    // empty answer after it has no error but no recipients either, and fails too.
    PageBridge::answer("inviteFriendRespond", Value::map({{"error_code", 4}, {"to", Value::list({"1"})}}));
    PageBridge::answer("inviteFriendRespond", Value::map());
    // The recipients come back joined by a comma and are written as a JSON string, hence the
    // quotes around 1,2.
    EXPECT_THAT(heard, ElementsAre(R"(SocialEvents::FRIENDS_INVITED_SUCCESSFULLY "1,2")",
                                   "SocialEvents::FRIENDS_INVITED_FAILED", "SocialEvents::FRIENDS_INVITED_FAILED"));
}

TEST_F(BrowserConnectorTest, PricePointsAreKeptAndAnnouncedEvenWhenMissing) {
    connector->getMobilePaymentsInfo();
    // A null answer is announced like a real one, so a listener that waits for the event goes on,
    // but it may then find mobilePaymentsInfo null.
    PageBridge::answer("getMobilePaymentInfoCallback", nullptr);
    EXPECT_TRUE(connector->mobilePaymentsInfo.isNull());
    PageBridge::answer("getMobilePaymentInfoCallback",
                       Value::map({{"payment_mobile_pricepoints", Value::list({"p1"})}}));
    EXPECT_EQ(connector->mobilePaymentsInfo.size(), 1u);
    EXPECT_THAT(heard,
                ElementsAre("SocialEvents::MOBILE_PRICEPOINTS_LOADED", "SocialEvents::MOBILE_PRICEPOINTS_LOADED"));
}

TEST_F(BrowserConnectorTest, APurchaseThatShowsItsCoinsAtOnceSettlesWithoutACheck) {
    const std::string stamp = buyFiftyCoins();
    ASSERT_TRUE(connector->paymentsList.has(stamp));
    PageBridge::answer("buyItemCallback", paymentAnswer(stamp, 150));
    // The tests below see a check after 2.1 seconds, so three seconds are long enough for an
    // unwanted one to show.
    wait(3);
    EXPECT_EQ(count("_validateOrder"), 0);
    EXPECT_FALSE(connector->paymentsList.has(stamp));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0], testing::StartsWith("SocialEvents::PAYMENT_SUCCESS"));
    EXPECT_THAT(heard[0], testing::HasSubstr(R"("payment_id":"pay-1")"));
}

TEST_F(BrowserConnectorTest, CoinsThatArriveOnTheThirdCheckSettleThenUnderThePaymentLocker) {
    const std::string stamp = buyFiftyCoins();
    // The answer says completed, but its balance is still the old 100, so the purchase stays open
    // and the connector begins to ask the page again.
    PageBridge::answer("buyItemCallback", paymentAnswer(stamp, 100));
    for (int check = 1; check <= 2; ++check) {
        wait(2.1);
        ASSERT_EQ(count("_validateOrder"), check);
        // The check's own argument is sent back as the answer. It settles nothing, so the next
        // round finds one more check, until the third is answered with 150.
        PageBridge::answer("_validateOrderCallback", page->lastArguments[0]);
    }
    wait(2.1);
    ASSERT_EQ(count("_validateOrder"), 3);
    EXPECT_EQ(page->lastArguments[0]["checkCounter"], 3);
    PageBridge::answer("_validateOrderCallback", paymentAnswer(stamp, 150));
    // Settling after a check must also leave the dialogs unlocked, not only send the event.
    EXPECT_FALSE(context().get<Dialogs>().isLocked());
    EXPECT_THAT(heard, ElementsAre(testing::StartsWith("SocialEvents::PAYMENT_SUCCESS")));
}

/// The connector beside the running game, whose dialogs can show. The game starts as a phone's, without the page.
class BrowserConnectorInGameTest : public BrowserConnectorTest {
protected:
    // Boot::Nothing leaves the launch to this constructor. The base has made the connector with
    // the page by then, so the page is taken out for the launch and put back once the map is
    // ready. With it in place the game would log in through the page, and ScriptedPage never
    // answers by itself.
    BrowserConnectorInGameTest() : BrowserConnectorTest({.boot = Boot::Nothing}) {
        PageBridge::install(nullptr);
        launch();
        await("the map", [] { return MobileRoot::isReady(); });
        PageBridge::install(page);
    }
};

TEST_F(BrowserConnectorInGameTest, CoinsThatNeverArriveAreCheckedTenTimesAndThenNoMore) {
    const std::string stamp = buyFiftyCoins();
    PageBridge::answer("buyItemCallback", paymentAnswer(stamp, 100));
    // Twelve rounds are two more than the connector has checks for. Rounds 11 and 12 only repeat
    // the last recorded argument, and the count of requests stays at 10 while the counter in the
    // record stops at 11.
    for (int check = 1; check <= 12; ++check) {
        wait(2.1);
        PageBridge::answer("_validateOrderCallback", page->lastArguments[0]);
    }
    EXPECT_EQ(count("_validateOrder"), 10);
    EXPECT_EQ(connector->paymentsList[stamp]["checkCounter"], 11);
    EXPECT_FALSE(context().get<Dialogs>().isLocked());
    // Running out of checks is neither a success nor a failure: no event is sent and the record
    // stays in paymentsList.
    EXPECT_TRUE(heard.empty());
    // The player is told that the payment is still under way.
    wait(1);
    const auto* result = context().get<Dialogs>().getDialogByClass<PaymentResultDialog>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->view()->getTextFieldByName("textLayer.title")->text(), Language::getText("payment_dialog_title"));
}

TEST_F(BrowserConnectorTest, AnInitiatedPaymentSettlesAtOnceAsUnderWayAndKeepsItsRecord) {
    const std::string stamp = buyFiftyCoins();
    // The status decides here and not the balance: 3 is far from the expected 150, yet the event
    // comes without a check. A completed payment would lose its record, this one keeps it.
    PageBridge::answer("buyItemCallback", paymentAnswer(stamp, 3, "initiated"));
    EXPECT_TRUE(connector->paymentsList.has(stamp));
    EXPECT_THAT(heard, ElementsAre(testing::StartsWith("SocialEvents::PAYMENT_ASYNC_INITIALIZED")));
}

TEST_F(BrowserConnectorTest, ANullOrCancelledPaymentIsReported) {
    const std::string stamp = buyFiftyCoins();
    PageBridge::answer("buyItemCallback", nullptr);
    // The error code is what tells a cancelled payment from a failed one. Neither answer has a
    // request_id to name the purchase, and its record is still there afterwards.
    PageBridge::answer("buyItemCallback", Value::map({{"error_code", SocialFB::PAYMENT_CANCELLED_CODE}}));
    EXPECT_THAT(heard, ElementsAre("SocialEvents::PAYMENT_FAIL", "SocialEvents::PAYMENT_CANCEL"));
    EXPECT_TRUE(connector->paymentsList.has(stamp));
}

TEST_F(BrowserConnectorTest, TheCommunityLikeIsAskedOfThePageOrIsNoWithoutOne) {
    int answers = 0;
    connector->checkCommunityLike(callback([&] { ++answers; }));
    PageBridge::answer("checkCommunityLikeResponse", true);
    EXPECT_TRUE(connector->isCommunityLiked());
    PageBridge::install(nullptr);
    // Without a page the callback runs before the call returns, and the yes from the page's
    // earlier answer gives way to a no.
    connector->checkCommunityLike(callback([&] { ++answers; }));
    EXPECT_FALSE(connector->isCommunityLiked());
    EXPECT_EQ(answers, 2);
}

TEST_F(BrowserConnectorTest, WithoutAPageNothingIsAskedButAPurchaseIsStillRecorded) {
    PageBridge::install(nullptr);
    // Drops the getMe that the constructor asked for, so that an empty list speaks only of the
    // calls made without a page.
    page->calls.clear();
    connector->getUserInfo();
    connector->inviteFriend("1,2");
    connector->buyItem("7", 50);
    EXPECT_TRUE(page->calls.empty());
    EXPECT_EQ(connector->paymentsList.size(), 1u);
}

} // namespace
} // namespace skyrowan

namespace skyrowan {
namespace {

/// A page that answers the profile request with a player of its own, a moment later.
class ProfilePage : public HostPage {
public:
    Value call(std::string_view function, const ValueList& arguments) override {
        calls.emplace_back(function);
        if (function == "getMe" && !arguments.empty()) {
            // The request itself names the function to answer, so the name is taken from its
            // arguments. It is copied because the arguments may be gone when the timer runs.
            const std::string answerTo = arguments[0]["callback"].toString();
            Timer::after(10, callback(this, [answerTo] { PageBridge::answer(answerTo, person("page-7", "Pia")); }));
        }
        return nullptr;
    }

    std::vector<std::string> calls;
};

TEST(BrowserStartTest, InAPageTheGameLogsInThroughThePageAndSendsItsRequestsAsThemselves) {
    const Value seen = Harness::runApart({.boot = Boot::Nothing}, [](Harness& game) {
        const auto page = make<ProfilePage>();
        // The page goes in before the launch, the reverse of BrowserConnectorInGameTest, so that
        // the starting game finds it and takes SocialFB as its connector.
        PageBridge::install(page);
        game.launch();
        game.await("the first screen", [] { return MobileRoot::isReady(); });
        // The findings are gathered while the game is running and handed out as plain data, to be
        // checked outside the lambda.
        return Value::map({{"name", Frame::userModel()->FirstName},
                           {"connector", as<SocialFB>(context().get<SocialFront>().connector()) != nullptr},
                           {"asked", Value(page->calls)}});
    });
    EXPECT_EQ(seen["name"], "Pia");
    EXPECT_EQ(seen["connector"], true);
    EXPECT_THAT(seen["asked"].to<std::vector<std::string>>(), testing::Contains("getMe"));
}

} // namespace
} // namespace skyrowan
