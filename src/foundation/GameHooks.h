#pragma once

#include <string>

namespace skyrowan {

/// The few things that the foundation asks of the game above it, which fills them in at launch.
struct GameHooks {
    bool (*isIntegrationMode)() = [] { return false; };
    void (*setLocalTest)(bool isLocalTest) = [](bool) {};

    static GameHooks& instance() {
        static GameHooks hooks;
        return hooks;
    }
};

} // namespace skyrowan
