/*
 * Connects the game to the push service through one wrapper kept in the game context. Setup reads
 * the ids from the game settings, creates the wrapper, stores it and starts the registration; the
 * token then comes back through a callback, which marks the device as registered and sends the
 * first tags. Later tags go through one helper that drops them while the service is not ready.
 * Incoming payloads take a separate path: their prizes go to the ad hooks once per notification,
 * and the session reports hear of each delivery.
 */
#include "game/ads/OneSignalManager.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/ads/AdHooks.h"
#include "game/ads/PushServiceWrapper.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/SessionReports.h"

namespace skyrowan {
namespace {

/// The push service's wrapper, settings and registrations in the game in play.
struct OneSignalKept {
    Ref<PushServiceWrapper> wrapper;
    Value config;
    // Set when a token arrives, not when a registration starts, so a failed attempt can be tried
    // again.
    bool isRegistered = false;
    /// The notifications whose prizes were paid in this run, by the service's id or else by the raw payload.
    std::set<std::string, std::less<>> paid;
};

OneSignalKept& oneSignalKept() {
    return context().one<OneSignalKept>();
}

void log(const auto&... words) {
    Log::log("Onesignal", Log::join({Value(words)...}));
}

// Turns a null value into an empty string, so that one empty() test in setup catches both a
// missing id and a blank one.
std::string textOf(const Value& value) {
    return value.isNull() ? std::string() : value.toString();
}

} // namespace

void OneSignalManager::setup() {
    if (!isSupported()) {
        log("Setup failed - lib is not supported");
        return;
    }
    try {
        const Value settings = config();
        if (settings.isNull()) {
            throw Error("OneSignalManager - Invalid config OneSignalSettings");
        }
        // iOS reads "i_appId" and every other platform "a_appId"; both share "gcmProjectNumber",
        // which has to be filled in on iOS too.
        const std::string appId = textOf(settings[AppLifecycleUtil::isIOS() ? "i_appId" : "a_appId"]);
        const std::string projectNumber = textOf(settings["gcmProjectNumber"]);
        if (appId.empty() || projectNumber.empty()) {
            throw Error("OneSignalManager - Invalid appId or gcmProjectNumber OneSignalSettings");
        }
        if (ApplicationDataManager::isPushNotificationPemited()) {
            const auto wrapper = make<PushServiceWrapper>();
            if (wrapper->setup(appId, projectNumber, callback(&OneSignalManager::handlePayload))) {
                // The wrapper has to be stored before registering, because
                // registerForNotifications looks for it through isReady.
                oneSignalKept().wrapper = wrapper;
                registerForNotifications();
            } else {
                wrapper->release();
            }
        }
        // Reached without a wrapper both when push is not permitted and when the wrapper's own
        // setup returned false; the throw leads either case to the single log line below.
        if (!oneSignalKept().wrapper) {
            throw Error("OneSignalManager can't init one signal " + appId + " " + projectNumber);
        }
    } catch (const std::exception& error) {
        if (oneSignalKept().wrapper) {
            // Clears the kept reference before releasing the wrapper, so isReady answers false
            // from here on.
            std::exchange(oneSignalKept().wrapper, nullptr)->release();
        }
        log("Setup failed", error.what());
    }
}

bool OneSignalManager::registerForNotifications() {
    if (!isReady()) {
        setup();
        return false;
    }
    if (oneSignalKept().isRegistered) {
        return false;
    }
    log("Try to register for notifications");
    // The answer comes through the callbacks: true from this method means that an attempt began,
    // not that the device is registered.
    oneSignalKept().wrapper->registerForNotifications(callback(&OneSignalManager::onRegistered),
                                                      callback([] { log("reg failed:"); }));
    return true;
}

bool OneSignalManager::isSupported() {
    return PushServiceWrapper::isSupported() && !DeviceServicesUtil::isNotificationsRestricted();
}

// Support is asked again on each call, so a restriction put on notifications after setup also
// stops the tags.
bool OneSignalManager::isReady() {
    return isSupported() && oneSignalKept().wrapper && oneSignalKept().wrapper->isReady();
}

bool OneSignalManager::areNotificationsEnabled() {
    return isReady() && oneSignalKept().wrapper->areNotificationsEnabled();
}

Value OneSignalManager::config() {
    // A null answer is not kept for good: the settings are asked for again on the next call until
    // they are there.
    if (oneSignalKept().config.isNull()) {
        oneSignalKept().config = Config::getGameSettingsConfig(CONFIG_NAME);
    }
    return oneSignalKept().config;
}

void OneSignalManager::tagLevelComplete(int levelId, const std::optional<std::string>& realm) {
    // Level 12 in a realm "ice" sends "passed_level_ice" with 12; without a realm it sends
    // "passed_level" with 12.
    sendTag(realm ? std::string(TAG_PASSED_LEVEL) + "_" + *realm : std::string(TAG_PASSED_LEVEL), levelId);
}

void OneSignalManager::tagLevelFailed(int lossesInARow) {
    sendTag(TAG_LEVEL_FAILED, lossesInARow);
}

void OneSignalManager::tagDailyStartSession(int sessionsToday) {
    sendTag(TAG_ENTER_GAME_THIS_DAY, sessionsToday);
}

void OneSignalManager::tagAppVersion(const std::string& version) {
    sendTag(TAG_APP_VERSION, version);
}

void OneSignalManager::tagPayMode(bool isPayer) {
    sendTag(TAG_PAY_USER, isPayer);
}

void OneSignalManager::startRealm(int minutes) {
    sendTag(TAG_START_REALM, minutes);
}

void OneSignalManager::tagNotificationsEnabled(bool enabled) {
    sendTag(TAG_NOTIFICATIONS_ENABLED, enabled);
}

void OneSignalManager::setTestTag(const std::string& name, const std::string& value) {
    sendTag(name, value);
}

void OneSignalManager::handlePayload(const Value& payload, const std::string& notificationId) {
    // A notification that arrived while the game ran comes again when the player opens it: its prizes are paid once.
    const std::string key = notificationId.empty() ? Json::write(payload) : notificationId;
    // The insertion fails for a key already seen, which skips the prizes. Without an id the whole
    // payload is the key, so equal payloads count as one notification.
    if (oneSignalKept().paid.insert(key).second) {
        for (const auto& [name, amount] : payload["additionalData"].members()) {
            if (StringUtils::contains(name, PRIZE_MARK)) {
                // A member "prize_coins" of 5 adds the prize "coins" with 5; an amount that is not
                // a number is passed on as NAN.
                context().get<AdHooks>().addPrize(StringUtils::replaceFirst(name, PRIZE_MARK, ""),
                                                  amount.isNumber() ? amount.toNumber() : NAN);
            }
        }
    }
    // Stands outside the check above, so a repeated delivery is still reported.
    context().get<SessionReports>().onResumedFromRemoteNotification(textOf(payload["title"]));
}

void OneSignalManager::onRegistered(const std::string& token) {
    log("token was registered:", token);
    oneSignalKept().isRegistered = true;
    // These tags wait for the token; sendTag still drops them if the service is not ready.
    tagNotificationsEnabled(oneSignalKept().wrapper && oneSignalKept().wrapper->areNotificationsEnabled());
    if (ApplicationDataManager::lastPaymentDate() > 0) { // the store's payer flag
        tagPayMode(true);
    }
    tagPushEnabledSetting(ApplicationDataManager::pushEnabledSetting());
}

void OneSignalManager::sendTag(std::string_view name, const Value& value) {
    // Nothing is queued: a tag sent before the service is ready is lost unless its caller sends it
    // again.
    if (isReady()) {
        oneSignalKept().wrapper->setTags(Value::map({{std::string(name), value}}));
    }
}

} // namespace skyrowan
