#pragma once

namespace skyrowan {

/// Knows whether a network is connected and the internet can be reached over it; offline until `setup`.
class ConnectionMonitor {
public:
    ConnectionMonitor() = delete;

    static void setup();
    static bool isOnline();
    /// `isOnline`, offline when the service fails; the answer and the failure go to the log.
    static bool isOnlineSafely();
};

} // namespace skyrowan
