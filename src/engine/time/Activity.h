#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Whether the game in use is in the foreground, and the calls that wait for it to return there, which its host's time
/// keeps (`HostTime`).
class Activity {
public:
    static bool isActive();
    /// Calls at once when the application is active, else when it next becomes so.
    static void whenActive(Callback<> function);

    /// For the host. Activation runs the waiting calls in their order.
    static void setActive(bool active);
};

} // namespace skyrowan
