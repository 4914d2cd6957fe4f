/*
 * Checks which requests `DeviceServicesUtil` passes on to the device and which it holds back. The
 * fixture installs a local device, a test scripts it and then calls `setup`, which already
 * registers for notifications, so the script has to be changed before that. The journal's device
 * events, joined into one string, show what got through and in what order.
 */
#include "game/shell/device/DeviceServicesUtil.h"

#include "engine/core/Json.h"
#include "engine/services/Journal.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalDeviceServices.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

class DeviceServicesUtilTest : public HarnessTest {
protected:
    // Members are initialised before this body runs, so `device` already exists when it is
    // installed.
    DeviceServicesUtilTest() { Services::install<DeviceServices>(device); }

    /// Asks for everything once, and returns what has reached the device.
    std::string useEverything() {
        DeviceServicesUtil::scheduleLocalPushNotification("Lives are full", "Skyrowan", 1000, 7);
        DeviceServicesUtil::cancelLocalNotification(7);
        DeviceServicesUtil::cancelAllNotifications();
        DeviceServicesUtil::setBadgeNumber(1);
        DeviceServicesUtil::vibrate();
        std::string events;
        for (const Value& entry : host().journal().read()) {
            // Entries of other services add nothing. Each event is followed by a space, hence the
            // space at the end of the expected strings. The journal also holds the "register" that
            // came from `setup`.
            events += entry["service"] == "device" ? entry["event"].toString() + " " : "";
        }
        return events;
    }

    Ref<LocalDeviceServices> device = make<LocalDeviceServices>();
};

TEST_F(DeviceServicesUtilTest, RegistersOnceAndSchedules) {
    device->script.details->model = "iPad7,5";
    DeviceServicesUtil::setup();
    // `setup` has registered already, so a second attempt is refused and "register" stands only
    // once in the journal.
    EXPECT_FALSE(DeviceServicesUtil::registerForNotifications());
    EXPECT_EQ(useEverything(), "register schedule cancel cancelAll badge vibrate ");
    EXPECT_EQ(DeviceServicesUtil::deviceModelCasted(), "iPad");
    EXPECT_THAT(DeviceServicesUtil::getPrintableDeviceInfo(),
                testing::StartsWith("********************\n Device info\nmodel: iPad7,5"));

    // The last argument makes the notification repeat, here every 60 seconds. The title, message
    // and id also travel along as extra data.
    DeviceServicesUtil::scheduleLocalPushNotification("m", "t", 1000, 3, 60);
    EXPECT_EQ(device->pending().at(3).repeatSeconds, 60);
    EXPECT_EQ(Json::write(device->pending().at(3).extraData), R"({"title":"t","message":"m","notificationID":3})");
    device->deliver(3, DeviceServices::RESUMED_FROM_NOTIFICATION);
}

TEST_F(DeviceServicesUtilTest, ThePlayersSwitchStopsOnlyScheduling) {
    ApplicationDataManager::setPushEnabledSetting(false);
    DeviceServicesUtil::setup();
    // Only "schedule" is lacking, so notifications that are already pending can still be
    // cancelled.
    EXPECT_EQ(useEverything(), "register cancel cancelAll badge vibrate ");
}

TEST_F(DeviceServicesUtilTest, NotificationsNeedPermission) {
    device->script.isRegistered = false;
    DeviceServicesUtil::setup();
    // Without registration the cancels are held back as well, but the badge is still set.
    EXPECT_EQ(useEverything(), "badge vibrate ");
}

TEST_F(DeviceServicesUtilTest, ARestrictedDeviceOnlyVibrates) {
    // The restricted model is recognised in the middle of a longer name.
    device->script.details->name = "my lg k7 phone";
    // Even for this name the answer is false before `setup`.
    EXPECT_FALSE(DeviceServicesUtil::isNotificationsRestricted());
    DeviceServicesUtil::setup();
    EXPECT_EQ(useEverything(), "vibrate ");
    EXPECT_FALSE(DeviceServicesUtil::isRegisteredForNotifications());
}

TEST_F(DeviceServicesUtilTest, AFailedSetUpLeavesEverythingInert) {
    device->script.failsToCreate = true;
    DeviceServicesUtil::setup();
    EXPECT_EQ(useEverything(), "");
    // With no device to ask, each question has a fallback of its own: "n/a", -1 or an empty text.
    EXPECT_EQ(DeviceServicesUtil::deviceModel(), "n/a");
    EXPECT_EQ(DeviceServicesUtil::deviceYearClass(), -1);
    EXPECT_EQ(DeviceServicesUtil::getPrintableDeviceInfo(), "");
}

} // namespace
} // namespace skyrowan
