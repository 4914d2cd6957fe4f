#pragma once

#include "engine/core/Callback.h"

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
};

} // namespace skyrowan
