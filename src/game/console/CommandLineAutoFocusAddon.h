#pragma once

namespace skyrowan {

class DebugConsole;

/// While the console's main panel shows, lays an invisible quad on the game's stage that keeps touches from the game,
/// and gives the command line the keyboard.
class CommandLineAutoFocusAddon {
public:
    static constexpr const char* QUAD_NAME = "consoleQuad";

    CommandLineAutoFocusAddon() = delete;

    /// Without a console, the running one; without a running one, nothing.
    static void registerToConsole(DebugConsole* console = nullptr);

private:
    static void onVisibilityChanged();
};

} // namespace skyrowan
