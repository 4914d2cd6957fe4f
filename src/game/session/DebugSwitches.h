#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// The developer's switches, all off unless the project configuration or the console sets them. Every folder reads
/// them; the console's `DebugHelper` reads the configuration into them.
class DebugSwitches {
public:
    DebugSwitches() = delete;

    /// Whether there is a "debug" section at all.
    static bool isDebugEnabled() { return switches().isDebugEnabled; }
    /// Levels come from the editor, and need no server.
    static bool isEditorCMD() { return switches().isEditorCMD; }
    /// Configuration is read anew at each use, and test data replaces the server's.
    /// The configuration keeps it, as its merges obey it.
    static bool isIntegrationMode();
    static void setIntegrationMode(bool on);
    /// Further dialog files, and further layout files, are loaded.
    static bool isUseSeparatedGUIConfig() { return switches().isUseSeparatedGUIConfig; }
    static void setUseSeparatedGUIConfig(bool on) { switches().isUseSeparatedGUIConfig = on; }
    static bool isUseSeparatedLayoutConfig() { return switches().isUseSeparatedLayoutConfig; }
    static void setUseSeparatedLayoutConfig(bool on) { switches().isUseSeparatedLayoutConfig = on; }
    /// A level's result overwrites a better one.
    static bool isLevelMode() { return switches().isLevelMode; }
    static void setLevelMode(bool on) { switches().isLevelMode = on; }
    /// Every episode is enabled and playable.
    static bool isEEMode() { return switches().isEEMode; }
    static void setEEMode(bool on) { switches().isEEMode = on; }
    /// The console's test friends are the player's, and the device answers the messages to them as a server would.
    static bool isTestFriends() { return switches().isTestFriends; }
    static void setTestFriends(bool on) { switches().isTestFriends = on; }
    /// A jigsaw's group dropped off screen binds at once, where there is a "debug" section.
    static bool isJigsawCheatMode() { return switches().isDebugEnabled && switches().isJigsawCheatMode; }
    static void setJigsawCheatMode(bool on) { switches().isJigsawCheatMode = on; }

    // The console's test data, which replaces the server's in integration mode.
    /// The test goods of the store, as `CurrencyItem` data; null until the console makes them.
    static const Value& marketGoods() { return switches().marketGoods; }

    /// All off and no test data, as a game starts.
    static void reset();

protected:
    /// The switches of the game in play, kept in its context, so that a game launched after another in one process
    /// starts with them off.
    struct Switches {
        bool isDebugEnabled = false;
        bool isEditorCMD = false;
        bool isUseSeparatedGUIConfig = false;
        bool isUseSeparatedLayoutConfig = false;
        bool isLevelMode = false;
        bool isEEMode = false;
        bool isTestFriends = false;
        bool isJigsawCheatMode = false;
        Value marketGoods;
    };
    static Switches& switches();
};

} // namespace skyrowan
