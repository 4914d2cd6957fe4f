#pragma once

#include "engine/core/Value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// The game's local notifications: scheduled from the game's state whenever the player leaves, and all cancelled
/// when they come back, so that at most one of each type waits, and only while the game is in the background.
class PushNotificationsManager {
public:
    PushNotificationsManager() = delete;

    /// The types, in the order of their ids: the first is 100, each next one 100 more.
    static constexpr std::string_view RESTORE_LIFE_ONE = "restoreLifeOne";
    static constexpr std::string_view RESTORE_LIFE_FULL = "restoreLifeFull";
    static constexpr std::string_view TWO_DAYS = "twoDays";
    static constexpr std::string_view FIVE_DAYS = "fiveDays";
    static constexpr std::string_view EVERY_FIVE_DAYS = "everyFiveDays";
    static constexpr std::string_view BEFORE_LOCKER = "beforeLocker";
    static constexpr std::string_view DAILY_BONUS = "dailyBonus";
    static constexpr std::string_view TIME_BONUS = "timeBonus";
    static constexpr std::string_view MAP_BONUS = "mapBonus";
    static constexpr std::string_view EXTRA_EPISODE = "extraEpisode";
    static constexpr std::string_view DURING_LAST_SESSION_1 = "duringLastSession_1";
    static constexpr std::string_view DURING_LAST_SESSION_2 = "duringLastSession_2";
    static constexpr std::string_view DURING_LAST_SESSION_3 = "duringLastSession_3";
    static constexpr std::string_view DURING_LAST_SESSION_4 = "duringLastSession_4";

    /// The game-settings entry that configures the notifications.
    static constexpr std::string_view CONFIG_NAME = "PushNotificationsManager";
    static constexpr std::string_view TEXT_PREFIX = "push_notification_";

    /// Cancels what is pending and builds the id map; runs once, after the device services.
    static void setup();
    /// The game is in front again: nothing of the last absence may still fire.
    static void appActivated();
    static void appDeactivated() {}
    /// Cancels what is pending, then schedules lives, daily bonus, time bonus and episode locker from the state now.
    static void setupNotificationsOnExit();
    /// The notifications that call a player back after a long absence, each at its configured seconds.
    static void setupComebackNotifications();

    /// Explicit `seconds` of 0 or more stand for the configured ones, or add to them with `accumulate`.
    static void createPushNotification(std::string_view type, double multiplier = 1, int seconds = -1,
                                       bool accumulate = false, int index = 0, double repeatSeconds = 0,
                                       const std::string& soundName = {});
    /// Without a message nothing is scheduled. The badge is not passed on.
    static void scheduleNotification(const std::optional<std::string>& message, unsigned seconds, unsigned badge,
                                     const std::string& title = {}, double repeatSeconds = 0, int id = 0,
                                     const std::string& soundName = {});
    /// The game asks for no permission of its own.
    static void showAskPermissionsDialog() {}

    /// Null while the settings load.
    static Value cfg();
    /// The type's id plus the index; 0 off the phones and for a type that has none.
    static int notificationId(std::string_view type, int index = 0);
    /// The text of the type's variant (1 or 2) with the player's first name, or nothing when it has no text.
    static std::optional<std::string> message(std::string_view type, int variant);

private:
};

} // namespace skyrowan
