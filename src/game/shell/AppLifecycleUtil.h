#pragma once

#include <string>

namespace skyrowan {

class Display;

/// The platform and the application's life cycle.
// TODO(shell): everything; ask the host for the platform.
class AppLifecycleUtil {
public:
    static bool isAndroid() { return true; }
    static bool isIOS() { return false; }
    static void setup(Display&) {}
    static bool isNewAppVersion() { return false; }
    static std::string appVersionLabel() { return ""; }
};

} // namespace skyrowan
