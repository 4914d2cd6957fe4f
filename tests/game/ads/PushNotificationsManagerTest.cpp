/*
 * Checks which local notifications the game schedules when the player leaves, with which texts and
 * times, and that they are cancelled on return. haveLives() brings the player to a number of lives
 * and a point in the restore time, and leave() minimises the game and lists what was scheduled.
 * Times in that list are relative to the moment of leaving, while the device holds them as
 * absolute seconds. The last test calls PushNotificationsManager directly, without leaving the
 * game.
 */
#include "game/ads/PushNotificationsManager.h"
#include "engine/services/Journal.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalDeviceServices.h"
#include "engine/time/SystemTime.h"
#include "foundation/time/Date.h"
#include "game/player/AppUserModel.h"
#include "game/player/UserLivesController.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// A game on the shipped content, with the phone's notifications written to the journal.
class PushNotificationsManagerTest : public HarnessTest {
protected:
    PushNotificationsManagerTest() : HarnessTest({.boot = Boot::Nothing}) {
        Services::install<DeviceServices>(device);
        launchAtLevel(3);
        // An empty name gives the plain texts that the first test expects; the test about names
        // sets its own afterwards.
        Frame::userModel()->FirstName.clear();
    }

    /// The device clock in whole seconds, as the daily bonus counts them.
    static double now() { return static_cast<double>(SystemTime::now() / 1000); }

    /// Lives as the player has them after losing from full and waiting `waited` seconds.
    void haveLives(int lives, int waited) {
        // The lives must be set before the time is skipped, since the restore time runs from the
        // loss. The short wait then lets the game take in the new time.
        Main::userModel()->setLives(lives, "test");
        host().skipTime(waited * 1000);
        wait(0.2);
    }

    /// The notifications that reached the device on leaving, as "id@seconds from now".
    std::string leave() {
        // The moment is taken before minimising, as the fire times are counted from it. The
        // journal is read from its start, so a second call in one test would list the first call's
        // entries again.
        const double left = now();
        minimise();
        std::string scheduled;
        for (const Value& entry : host().journal().read()) {
            if (entry["service"] == "device" && entry["event"] == "schedule") {
                scheduled += fmt::format("{}@{} ", entry["data"]["id"].toInt(),
                                         static_cast<std::int64_t>(entry["data"]["fireTime"].toNumber() - left));
            }
        }
        return scheduled;
    }

    Ref<LocalDeviceServices> device = make<LocalDeviceServices>();
};

TEST_F(PushNotificationsManagerTest, LeavingWithoutLivesRemindsOfThemAndOfTheDailyBonusUntilTheReturn) {
    haveLives(0, 1199); // with the wait after it, 600.8 s are left
    ASSERT_EQ(UserLivesController::timeToRestoreLeft(), 600);

    const CalendarFields today = Date::fromSeconds(now()).local();
    const auto morning = Date::fromLocal({today.year, today.month, today.day + 1, 9, 1, 59}).time() / 1000;
    const auto dailyIn = static_cast<std::int64_t>(static_cast<double>(morning) - now());
    // The first life is back in 600 seconds. Four more at 1800 each make 7800 until all five are
    // there, which is notification 200, and 700 is the daily bonus.
    EXPECT_EQ(leave(), fmt::format("100@600 200@{} 700@{} ", 600 + 4 * 1800, dailyIn));

    ASSERT_EQ(device->pending().size(), 3U);
    const LocalNotification& life = device->pending().at(100);
    EXPECT_EQ(life.title, "Skyrowan");
    EXPECT_THAT(life.message, testing::AnyOf("A life is back! The next level is waiting.",
                                             "Ready for another go? You have a life again."));
    EXPECT_EQ(device->pending().at(700).fireTime, morning) << "09:01:59 the next day";

    restore();
    wait(0.2);
    EXPECT_TRUE(device->pending().empty());
    // Keeps the last device event of the journal, to prove that the cancelling came after all the
    // scheduling and that nothing was scheduled again on return.
    std::string lastDeviceEvent;
    for (const Value& entry : host().journal().read()) {
        lastDeviceEvent = entry["service"] == "device" ? entry["event"].toString() : lastDeviceEvent;
    }
    EXPECT_EQ(lastDeviceEvent, "cancelAll");
}

TEST_F(PushNotificationsManagerTest, OnlyMissingLivesAreRemindedOf) {
    haveLives(3, 100);
    const int left = UserLivesController::timeToRestoreLeft();
    // With 3 of 5 lives, the next comes in `left` seconds and the last 1800 later. Notification
    // 100 is absent because the player still has lives to play with. Only the start of the list is
    // compared, as the bonus time depends on the clock.
    EXPECT_THAT(leave(), testing::StartsWith(fmt::format("200@{} 700@", 1800 + left)));
    restore();
    wait(0.2);

    // With full lives there is nothing to restore, so leaving again schedules the daily bonus
    // alone.
    Main::userModel()->setLives(5, "test");
    EXPECT_THAT(device->pending(), testing::IsEmpty());
    minimise();
    EXPECT_EQ(device->pending().count(100) + device->pending().count(200), 0U);
    EXPECT_EQ(device->pending().count(700), 1U);
}

TEST_F(PushNotificationsManagerTest, TheFirstNameFollowsACommaWhereTheTypeAsksForOne) {
    Frame::userModel()->FirstName = "Anna";
    haveLives(0, 0);
    minimise();
    // Either text may be picked, so both are accepted; in each the name follows a comma and stands
    // before the closing mark.
    EXPECT_THAT(device->pending().at(100).message,
                testing::AnyOf(testing::HasSubstr("back, Anna!"), testing::HasSubstr("go, Anna?")))
        << "one of the two variants";
}

TEST_F(PushNotificationsManagerTest, ATypeWithoutTextOrEntryIsDroppedAndTheOthersStillGo) {
    // Three ways to ask for a notification that can't be made: a type, a name that is not known
    // and a missing text. Each is dropped without stopping the calls after it.
    PushNotificationsManager::createPushNotification(PushNotificationsManager::TWO_DAYS);
    PushNotificationsManager::createPushNotification("noSuchType");
    PushNotificationsManager::scheduleNotification(std::nullopt, 5, 0, "", 0, 42);
    EXPECT_TRUE(device->pending().empty());

    PushNotificationsManager::setupComebackNotifications();
    std::string ids;
    for (const auto& [id, notification] : device->pending()) {
        ids += fmt::format("{}@{} ", id, notification.fireTime - static_cast<std::int64_t>(now()));
    }
    // The delays are whole days of 86400 seconds: 1, 2, 4, 5, 6 and 7.
    EXPECT_EQ(ids, "900@86400 1000@172800 1100@345600 1200@432000 1300@518400 1400@604800 ");

    // The multiplier counts days. With -1 seconds it alone decides, so 2.0 gives 172800. Given
    // seconds replace it, so 30 stays 30, unless they accumulate: 30 plus 1.5 days gives 129630.
    for (const auto& [multiplier, seconds, accumulate, expected] :
         {std::tuple{2.0, -1, false, 2 * 86400}, {1.0, 30, false, 30}, {1.5, 30, true, 30 + 129600}}) {
        PushNotificationsManager::createPushNotification(PushNotificationsManager::MAP_BONUS, multiplier, seconds,
                                                         accumulate, 1, 60);
        const LocalNotification& made = device->pending().at(901);
        EXPECT_EQ(made.fireTime - static_cast<std::int64_t>(now()), expected) << multiplier << " " << seconds;
        EXPECT_EQ(made.repeatSeconds, 60);
    }
}

} // namespace
} // namespace skyrowan
