#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// Schedules the local notifications.
// TODO(ads): everything.
class PushNotificationsManager {
public:
    static void showAskPermissionsDialog() {}
    static void setup() {}
    static void appActivated() {}
    static void appDeactivated() {}
    static void setupNotificationsOnExit() {}
    static void scheduleNotification(const std::string& /*message*/, double /*delaySeconds*/, int /*badge*/,
                                     const std::string& /*title*/, bool /*repeats*/, int /*id*/) {}
};

} // namespace skyrowan
