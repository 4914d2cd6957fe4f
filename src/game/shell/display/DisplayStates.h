#pragma once

#include <string>

namespace skyrowan {

/// The host's display states, normal or full screen. The window keeps the state that it was opened in, as a phone's
/// screen does, and a change that the host reports is followed all the same.
class DisplayStates {
public:
    DisplayStates() = delete;

    static bool isFullscreen();
    /// Tells the game of the change, and measures the screen at once and again at its next resize.
    static void onChange(const std::string& state);
    /// Logs a warning when the host refuses the state.
    static void set(const std::string& state);
};

} // namespace skyrowan
