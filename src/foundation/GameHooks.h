#pragma once

#include <string>

namespace skyrowan {

/// The few things that the foundation asks of the game above it, which fills them in at launch.
struct GameHooks {
    /// Maps a path into the mounted expansion file.
    std::string (*mapUrl)(const std::string& url) = [](const std::string& url) { return url; };
    bool (*isIntegrationMode)() = [] { return false; };
    void (*setLocalTest)(bool isLocalTest) = [](bool) {};

    static GameHooks& instance() {
        static GameHooks hooks;
        return hooks;
    }
};

} // namespace skyrowan
