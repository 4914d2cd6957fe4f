/*
 * Runs the game with scripted push and device services and checks registration, the tags sent and
 * the prizes paid from notification payloads. The fixture installs its services and leaves the
 * launch to each test, so a script can still be changed before the game starts. Payloads come from
 * the host options, from push->deliver() or straight through handlePayload().
 * PrizeHelper::chargePrizes() then brings up the prize dialog, and collectPrizes() taps it away
 * and measures what was paid. Events are counted in the host's journal.
 */
#include "game/ads/OneSignalManager.h"
#include "engine/services/Journal.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalDeviceServices.h"
#include "engine/services/local/LocalPushService.h"
#include "game/rewards/PrizeDialog.h"
#include "game/rewards/PrizeHelper.h"
#include "game/rewards/RunningGame.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

const std::string GOLD_PUSH = R"({"title": "A gift", "additionalData": {"prize_gold": 100, "campaign": "spring"}})";

/// The game with a push extension that tests script, which keeps the tags that it was sent.
class OneSignalManagerTest : public RunningGame {
protected:
    // A payload given here is either the notification the game is started from or, with a number
    // of seconds and a colon before it, one that arrives while the game runs. Boot::Nothing
    // matters: the services have to be installed before anything launches.
    explicit OneSignalManagerTest(std::vector<std::string> payloads = {})
        : RunningGame({.boot = Boot::Nothing, .host = {.pushPayloads = std::move(payloads)}}) {
        Services::install<PushService>(push);
        Services::install<DeviceServices>(device);
    }

    /// Closes the prize dialog that the start dialogs show, and gives the coins that it paid.
    double collectPrizes() {
        // The result is a difference of balances, so coins the player already had don't count. The
        // balance must be read before the tap that closes the dialog.
        const double before = player().balance();
        const Ref<PrizeDialog> dialog = awaitDialog<PrizeDialog>();
        tap(dialog->view()->getDisplayByName("interactiveLayer.buttonMain"));
        wait(1);
        return player().balance() - before;
    }

    // Counts over the whole journal, so the numbers add up through a test and are not reset
    // between steps. The comparison adds 1 for a match and 0 otherwise.
    int journalCount(std::string_view event) const {
        int count = 0;
        for (const Value& entry : host().journal().read()) {
            count += entry["service"] == "push" && entry["event"] == event;
        }
        return count;
    }

    Ref<LocalPushService> push = make<LocalPushService>();
    Ref<LocalDeviceServices> device = make<LocalDeviceServices>();
};

TEST_F(OneSignalManagerTest, RegistersAtTheStartAndTagsTheFirstWinOfALevel) {
    launchAfter(11);
    EXPECT_TRUE(OneSignalManager::isReady());
    EXPECT_EQ(journalCount("register"), 1);
    EXPECT_EQ(push->tags()["are_notifications_enabled"], Value(true));
    EXPECT_TRUE(push->tags()["enter_game_this_day"].isNumber());
    EXPECT_TRUE(push->tags()["app_version"].isString());
    EXPECT_FALSE(push->tags().has("pay_user")) << "no purchase was made on this device";
    EXPECT_FALSE(push->tags().has("push_enabled_setting"));

    win(12);
    // The tag follows the win with some delay, so it is waited for. Level 12 is new to a player
    // launched after 11; the test below wins level 5 instead, which was passed before, and gets no
    // tag.
    EXPECT_TRUE(waitUntil([&] { return push->tags().has("passed_level"); }));
    EXPECT_EQ(push->tags()["passed_level"], Value(12));
    EXPECT_EQ(push->tags()["level_failed"], Value(0));

    // The realm's name is appended to the tag, giving "passed_level_EES", so the plain
    // "passed_level" is not overwritten by another realm.
    OneSignalManager::tagLevelComplete(12, "EES");
    EXPECT_EQ(push->tags()["passed_level_EES"], Value(12)) << "a level of another realm";
}

TEST_F(OneSignalManagerTest, OnlyAnEarlierWinTagsNothing) {
    launchAfter(11);
    win(5);
    wait(3);
    EXPECT_FALSE(push->tags().has("passed_level"));
}

class NotificationPrizeTest : public OneSignalManagerTest {
protected:
    NotificationPrizeTest() : OneSignalManagerTest({GOLD_PUSH}) {}
};

TEST_F(NotificationPrizeTest, APrizeIsPaidOnceWithTheStartDialogsThoughItComesAgainWhenOpened) {
    saveAfter(3);
    launch();
    await("the map", [] { return MobileRoot::isReady(); });
    EXPECT_EQ(collectPrizes(), 100) << "the notification that the game was started from";
    context().get<Dialogs>().hideAllDialogs(true);

    // deliver() gives back what select() needs to open this same notification later. The payload
    // equals the one at the start and still pays 100, so payment goes by the notification and not
    // by its content.
    const std::string received = push->deliver(GOLD_PUSH, PushService::NOTIFICATION_RECEIVED);
    wait(0.5);
    push->select(received);
    wait(0.5);
    PrizeHelper::chargePrizes();
    EXPECT_EQ(collectPrizes(), 100) << "another notification with the same payload";

    // Opening the same notification a second time is journalled but pays nothing. The three
    // selections are the one at the start and the two made here.
    push->select(received);
    wait(0.5);
    PrizeHelper::chargePrizes();
    wait(1);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<PrizeDialog>()) << "the one received before is opened";
    EXPECT_EQ(journalCount("selected"), 3);
}

class ReceivedPushTest : public OneSignalManagerTest {
protected:
    ReceivedPushTest() : OneSignalManagerTest({"20:" + GOLD_PUSH}) {}
};

TEST_F(ReceivedPushTest, APayloadWithSecondsBeforeItArrivesThenWhileTheGameRuns) {
    launchAfter(3);
    EXPECT_EQ(journalCount("received") + journalCount("selected"), 0);
    // The payload is due after 20 seconds, so the limit of 30 leaves room for it. Being received
    // is enough for the prize; it is never selected here.
    EXPECT_TRUE(waitUntil([&] { return journalCount("received") == 1; }, 30));
    EXPECT_EQ(journalCount("selected"), 0);
    PrizeHelper::chargePrizes();
    EXPECT_EQ(collectPrizes(), 100);
}

TEST_F(OneSignalManagerTest, AmountsOutOfRangeAndUnknownPrizesAreDropped) {
    launchAfter(3);
    // Only two entries survive: "spring_prize_gold" pays 7 and "prize_booster_120" gives 2
    // boosters. The negative, zero, huge and textual amounts are dropped, as are the unknown
    // booster and the hat, and "gold" lacks the "prize_" mark, so its 1000 never reaches the
    // balance.
    const Value data = Value::map({{"prize_gold", -5},
                                   {"prize_gold_zero", 0},
                                   {"prize_gold_huge", 1e9},
                                   {"prize_gold_text", "50"},
                                   {"prize_booster_9999", 3},
                                   {"prize_hat", 1},
                                   {"spring_prize_gold", 7},
                                   {"gold", 1000},
                                   {"prize_booster_120", 2}});
    OneSignalManager::handlePayload(Value::map({{"title", "Mixed"}, {"additionalData", data}}), "mixed");
    PrizeHelper::chargePrizes();
    EXPECT_EQ(collectPrizes(), 7) << "only a name that holds the mark counts, wherever it holds it";
    EXPECT_EQ(owned(120), 2);
}

TEST_F(OneSignalManagerTest, APayloadThatIsNotJsonIsIgnored) {
    launchAfter(3);
    push->deliver("{not json", PushService::NOTIFICATION_SELECTED);
    wait(1);
    PrizeHelper::chargePrizes();
    wait(1);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<PrizeDialog>());
}

TEST_F(OneSignalManagerTest, WithoutPermissionOrSupportNoTagIsSent) {
    // Both scripts must be set before the launch, since registration happens at the start. Even a
    // tag set by hand afterwards must not get through.
    device->script.isRegistered = false;
    push->script.supportsService = false;
    launchAfter(11);
    EXPECT_FALSE(OneSignalManager::isReady());
    OneSignalManager::setTestTag("test_device", "yes");
    win(12);
    wait(3);
    EXPECT_EQ(push->tags().size(), 0U);
    EXPECT_EQ(journalCount("register"), 0);
}

} // namespace
} // namespace skyrowan
