#pragma once

namespace skyrowan {

/// Brings up the first screen: level 1 behind the comic for a new player, else the map with its dialogs.
class FirstScreen {
public:
    FirstScreen() = delete;

    static bool isFirstPlay();
    static void startMobileRoot();
    /// A map is up. It runs again after a later login, and after it has led into an episode.
    static void mobileRootReady();
};

} // namespace skyrowan
