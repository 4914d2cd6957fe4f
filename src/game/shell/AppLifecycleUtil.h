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
    static const std::string& appVersion() { return _appVersion; }
    static const std::string& appVersionLabel() { return _appVersion; }
    static bool isNewAppVersion() { return _isNewAppVersion; }

private:
    static void readVersion();

    static inline std::string _appVersion;
    static inline bool _isNewAppVersion = false;
};

} // namespace skyrowan
