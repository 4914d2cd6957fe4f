#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// The game's front to local notifications, the badge, vibration and the device's details; inert until `setup`.
class DeviceServicesUtil {
public:
    static constexpr std::string_view IPAD = "iPad";
    static constexpr std::string_view IPHONE = "iPhone";

    /// A failure is logged, and the game goes on without the services.
    static void setup();

    /// Asks the device at most once in a run; says whether it did.
    static bool registerForNotifications();
    static bool isRegisteredForNotifications();
    /// The time is in seconds since 1970. Without extra data, the notification carries its title, message and id.
    static void scheduleLocalPushNotification(const std::string& message, const std::string& title,
                                              double notificationTime, int notificationID, int repeatEverySeconds = 0,
                                              const Value& extraData = {}, const std::string& soundName = {});
    static void cancelLocalNotification(int notificationId);
    static void cancelAllNotifications();
    static void setBadgeNumber(int badgeNumber);
    static bool isNotificationsRestricted();
    static void vibrate(double durationSec = 1);

    /// Without the services these give "n/a", -1, false and the empty text.
    static std::string deviceModel();
    static std::string deviceName();
    static std::string deviceOS();
    static int deviceYearClass();
    static bool isRooted();
    static std::string getPrintableDeviceInfo();
    /// `IPAD` or `IPHONE` for all of their models.
    static std::string deviceModelCasted();
    static int iOSVersion() { return -1; }
};

} // namespace skyrowan
