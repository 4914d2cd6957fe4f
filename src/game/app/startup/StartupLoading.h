#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// The loading side of start-up: expansion file, configuration, episode packages, services, assets and texts.
class StartupLoading {
public:
    StartupLoading() = delete;

    /// Ends by asking `Login` who the player is.
    static void begin();
    /// Starts to read the configuration families' files as soon as the project configuration stands, so that the file
    /// threads parse them while the application sets itself up.
    static void readConfigsAhead();
    static void initLocalization(Callback<> onComplete);
    /// For the developer tools: loads the configuration and the texts again.
    static void reload(unsigned keyCode);
    static void integrationUpdate();
};

} // namespace skyrowan
