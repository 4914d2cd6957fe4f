#pragma once

namespace skyrowan {

/// Knows whether a network is connected and the internet can be reached over it; offline until `setup`.
class ConnectionMonitor {
public:
    ConnectionMonitor() = delete;

    static void setup();
    static bool isOnline();
};

} // namespace skyrowan
