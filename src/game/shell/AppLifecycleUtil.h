#pragma once

#include <string>

namespace skyrowan {

class Display;

/// The platform, the application's version, and what the game does when it is left and returned to.
class AppLifecycleUtil {
public:
    AppLifecycleUtil() = delete;

    static bool isAndroid();
    static bool isIOS();
    static void setup(Display& display);
    static void shutdown();

    // These are empty, or false, before `setup`.
    static const std::string& appVersion();
    static const std::string& appVersionLabel();
    static bool isNewAppVersion();

private:
    static void readVersion();
};

} // namespace skyrowan
