#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace skyrowan {

class PushServiceWrapper;

/// Registers the device for push notifications, describes the player to the push service with tags so that it can
/// aim its notifications, and turns the prizes that a notification carries into the game's prizes.
class OneSignalManager {
public:
    OneSignalManager() = delete;

    /// The game-settings entry with the game's ids at the push service.
    static constexpr std::string_view CONFIG_NAME = "OneSignalSettings";
    /// A member of a payload's "additionalData" whose name holds this is a prize.
    static constexpr std::string_view PRIZE_MARK = "prize_";

    static constexpr std::string_view TAG_PASSED_LEVEL = "passed_level";
    static constexpr std::string_view TAG_LEVEL_FAILED = "level_failed";
    static constexpr std::string_view TAG_ENTER_GAME_THIS_DAY = "enter_game_this_day";
    static constexpr std::string_view TAG_APP_VERSION = "app_version";
    static constexpr std::string_view TAG_PAY_USER = "pay_user";
    static constexpr std::string_view TAG_START_REALM = "start_realm";
    static constexpr std::string_view TAG_NOTIFICATIONS_ENABLED = "are_notifications_enabled";
    static constexpr std::string_view TAG_PUSH_ENABLED_SETTING = "push_enabled_setting";
    static constexpr std::string_view TAG_TEST_DEVICE = "test_device";

    /// Once the start assets are loaded. Registers at once when the device permits notifications; each failure is
    /// one log line, and the game then goes on without push.
    static void setup();
    /// True when a registration was started; without a set-up service, sets it up instead.
    static bool registerForNotifications();

    static bool isSupported();
    static bool isReady();
    static bool areNotificationsEnabled();
    /// Null while the settings load.
    static Value config();

    /// A level won for the first time; without a realm, one of the main map.
    static void tagLevelComplete(int levelId, const std::optional<std::string>& realm = std::nullopt);
    static void tagLevelFailed(int lossesInARow);
    static void tagDailyStartSession(int sessionsToday);
    static void tagAppVersion(const std::string& version);
    static void tagPayMode(bool isPayer);
    static void startRealm(int minutes);
    static void tagNotificationsEnabled(bool enabled);
    /// Sends nothing: the service learns of the player's setting by the registration alone.
    static void tagPushEnabledSetting(bool /*enabled*/) {}
    static void setTestTag(const std::string& name, const std::string& value);

    /// The prizes of a notification's payload, once a run for each notification; then its tracking.
    static void handlePayload(const Value& payload, const std::string& notificationId = {});

private:
    static void onRegistered(const std::string& token);
    static void sendTag(std::string_view name, const Value& value);
};

} // namespace skyrowan
