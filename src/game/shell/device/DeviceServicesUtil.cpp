/*
 * Stands between the game and the device's services: details, local notifications, badge and
 * vibration. `setup` has to succeed first, since it sets the flag that the other calls test.
 * Requests pass a chain of gates, each adding a condition to the one before: supported, ready,
 * notifications not restricted, push permitted. A request stopped at a gate does nothing, and the
 * getters for details fall back to unknown values.
 */
#include "game/shell/device/DeviceServicesUtil.h"

#include "engine/core/Json.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Services.h"
#include "foundation/Log.h"
#include "foundation/utils/StringUtils.h"
#include "game/session/Context.h"
#include "game/session/Tracking.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/device/RestrictionsUtil.h"
#include "game/shell/storage/ApplicationDataManager.h"

namespace skyrowan {
namespace {

constexpr const char* UNKNOWN = "n/a";

/// Whether the game in play has set the device's services up, and asked to register for notifications.
struct DeviceState {
    bool isInitialised = false;
    bool hasAskedToRegister = false;
};

DeviceState& deviceState() {
    return context().one<DeviceState>();
}

void log(const auto&... words) {
    Log::log("[DeviceServicesUtil] ", Log::join({Value(words)...}));
}

DeviceServices& device() {
    return Services::get<DeviceServices>();
}

bool isSupported() {
    return device().isSupported() && (AppLifecycleUtil::isAndroid() || AppLifecycleUtil::isIOS());
}

bool isReady() {
    return deviceState().isInitialised && isSupported();
}

// `isReady` comes first to spare the restriction check when nothing is set up. That check reads
// the device's details, so each call that gets this far also logs them.
bool hasNotifications() {
    return isReady() && !DeviceServicesUtil::isNotificationsRestricted();
}

bool mayNotify() {
    return hasNotifications() && ApplicationDataManager::isPushNotificationPemited();
}

std::optional<DeviceDetails> readDetails() {
    if (!isReady()) {
        return std::nullopt;
    }
    log("Getting details..");
    const std::optional<DeviceDetails> details = device().details();
    log("details=", details ? details->toString() : "");
    return details;
}

DeviceDetails detailsOrUnknown() {
    // Used both before `setup` and when the service has no details to give; callers cannot tell
    // the two apart.
    return readDetails().value_or(DeviceDetails{UNKNOWN, UNKNOWN, UNKNOWN, -1});
}

void logNotification(std::string_view occasion, const LocalNotification& notification) {
    log(occasion, notification.type(), notification.title, notification.message, Json::write(notification.extraData));
}

void onNotification(const LocalNotification& notification) {
    logNotification("Local notification:", notification);
}

void onResumedFromNotification(const LocalNotification& notification) {
    logNotification("Resumed from local notification:", notification);
    context().get<Tracking>().onResumedFromLocalNotification(notification.extraData);
}

void startServices() {
    log("Setting up...");
    device().create();
    device().addEventListener(DeviceServices::LOCAL_NOTIFICATION, callback(&onNotification));
    device().addEventListener(DeviceServices::RESUMED_FROM_NOTIFICATION, callback(&onResumedFromNotification));
    // Must be set before the calls below: they pass through `isReady`, and would find
    // notifications unavailable while it is false.
    deviceState().isInitialised = true;
    // A registration found on the device raises the stored permission; a missing one does not
    // withdraw it.
    if (DeviceServicesUtil::isRegisteredForNotifications()) {
        ApplicationDataManager::setIsPushNotificationPemited(true);
    }
    if (ApplicationDataManager::isPushNotificationPemited()) {
        DeviceServicesUtil::registerForNotifications();
    }
    log("Set up, version", device().version());
}

} // namespace

void DeviceServicesUtil::setup() {
    if (!isSupported()) {
        log("Device services are not supported on this platform.");
        return;
    }
    try {
        startServices();
    } catch (const std::exception& error) {
        // The failure may come after the flag was set, and the gates would then stay open on
        // services that are half set up.
        deviceState().isInitialised = false;
        log("setup failed", error.what());
    }
}

bool DeviceServicesUtil::registerForNotifications() {
    // Asks once for the game in play. True means that the request was sent, not that it was
    // granted; a second call returns false.
    if (deviceState().hasAskedToRegister || !hasNotifications()) {
        return false;
    }
    log("Registering for notifications...");
    // Set before the request, so one that throws is not repeated.
    deviceState().hasAskedToRegister = true;
    device().registerForNotifications();
    return true;
}

bool DeviceServicesUtil::isRegisteredForNotifications() {
    return hasNotifications() && device().isRegisteredForNotifications();
}

void DeviceServicesUtil::scheduleLocalPushNotification(const std::string& message, const std::string& title,
                                                       double notificationTime, int notificationID,
                                                       int repeatEverySeconds, const Value& extraData,
                                                       const std::string& soundName) {
    // Scheduling also needs the player's own setting, which cancelling does not test.
    // Notifications scheduled earlier can therefore still be cancelled once the setting is off.
    if (!mayNotify() || !ApplicationDataManager::pushEnabledSetting()) {
        return;
    }
    // Stands in when the caller gives no extra data. `onResumedFromNotification` passes this data
    // on to the tracking, so the notification can still be recognised there.
    const Value ownData = Value::map({{"title", title}, {"message", message}, {"notificationID", notificationID}});
    // A repeat below zero is raised to 0: -60 becomes 0, while 3600 stays.
    device().schedule({.id = notificationID,
                       .fireTime = toInt64(notificationTime),
                       .repeatSeconds = std::max(repeatEverySeconds, 0),
                       .title = title,
                       .message = message,
                       .extraData = extraData.valueOr(ownData),
                       .soundName = soundName});
}

void DeviceServicesUtil::cancelLocalNotification(int notificationId) {
    if (mayNotify()) {
        log(fmt::format("Canceling notification with id {}", notificationId));
        device().cancel(notificationId);
    }
}

void DeviceServicesUtil::cancelAllNotifications() {
    if (mayNotify()) {
        log("Canceling all pending local notifications...");
        device().cancelAll();
    }
}

void DeviceServicesUtil::setBadgeNumber(int badgeNumber) {
    if (hasNotifications()) {
        log("Setting badge number to", badgeNumber);
        device().setBadgeNumber(badgeNumber);
    }
}

bool DeviceServicesUtil::isNotificationsRestricted() {
    // Without details, the restriction is judged on "n/a" for both model and name.
    const DeviceDetails details = detailsOrUnknown();
    return RestrictionsUtil::isNotificationsModuleRestricted(details.model, details.name);
}

void DeviceServicesUtil::vibrate(double durationSec) {
    if (isReady()) {
        log("Bzzz!");
        device().vibrate(durationSec);
    }
}

std::string DeviceServicesUtil::deviceModel() {
    return detailsOrUnknown().model;
}

std::string DeviceServicesUtil::deviceName() {
    return detailsOrUnknown().name;
}

std::string DeviceServicesUtil::deviceOS() {
    return detailsOrUnknown().osVersion;
}

int DeviceServicesUtil::deviceYearClass() {
    // -1 when unknown, which lies below any real year, so test for it before comparing.
    return detailsOrUnknown().yearClass;
}

bool DeviceServicesUtil::isRooted() {
    return isReady() && device().isRooted();
}

std::string DeviceServicesUtil::getPrintableDeviceInfo() {
    // Reads the optional details directly, to return empty text instead of a block of unknown
    // values.
    const std::optional<DeviceDetails> details = readDetails();
    // `{0:*<20}` fills 20 columns with asterisks, and its index lets one argument draw the line
    // both above and below.
    return details ? fmt::format("{0:*<20}\n Device info\n{1}\n{0:*<20}", "", details->toString()) : "";
}

std::string DeviceServicesUtil::deviceModelCasted() {
    const std::string model = deviceModel();
    // A model that contains a family's name is reduced to that name, and `IPAD` is tried first.
    // Other models come back whole, "n/a" included.
    for (const std::string_view family : {IPAD, IPHONE}) {
        if (StringUtils::contains(model, family)) {
            return std::string(family);
        }
    }
    return model;
}

} // namespace skyrowan
