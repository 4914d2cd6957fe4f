#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// The developer's switches, all off unless the project configuration or the console sets them. Every folder reads
/// them; the console's `DebugHelper` reads the configuration into them.
class DebugSwitches {
public:
    DebugSwitches() = delete;

    /// Whether there is a "debug" section at all.
    static bool isDebugEnabled() { return _isDebugEnabled; }
    /// Levels come from the editor, and need no server.
    static bool isEditorCMD() { return _isEditorCMD; }
    /// Configuration is read anew at each use, and test data replaces the server's.
    static bool isIntegrationMode() { return _isIntegrationMode; }
    static void setIntegrationMode(bool on) { _isIntegrationMode = on; }
    /// Further dialog files, and further layout files, are loaded.
    static bool isUseSeparatedGUIConfig() { return _isUseSeparatedGUIConfig; }
    static void setUseSeparatedGUIConfig(bool on) { _isUseSeparatedGUIConfig = on; }
    static bool isUseSeparatedLayoutConfig() { return _isUseSeparatedLayoutConfig; }
    static void setUseSeparatedLayoutConfig(bool on) { _isUseSeparatedLayoutConfig = on; }
    /// A level's result overwrites a better one.
    static bool isLevelMode() { return _isLevelMode; }
    static void setLevelMode(bool on) { _isLevelMode = on; }
    /// Every episode is enabled and playable.
    static bool isEEMode() { return _isEEMode; }
    static void setEEMode(bool on) { _isEEMode = on; }
    /// The console's test friends are the player's, and the device answers the messages to them as a server would.
    static bool isTestFriends() { return _isTestFriends; }
    static void setTestFriends(bool on) { _isTestFriends = on; }
    /// A jigsaw's group dropped off screen binds at once, where there is a "debug" section.
    static bool isJigsawCheatMode() { return _isDebugEnabled && _isJigsawCheatMode; }
    static void setJigsawCheatMode(bool on) { _isJigsawCheatMode = on; }

    // The console's test data, which replaces the server's in integration mode.
    /// The test goods of the store, as `CurrencyItem` data; null until the console makes them.
    static const Value& marketGoods() { return _marketGoods; }

    /// All off and no test data, as a process starts: for a launch that follows another in the same process.
    static void reset() {
        _isDebugEnabled = _isEditorCMD = _isIntegrationMode = false;
        _isUseSeparatedGUIConfig = _isUseSeparatedLayoutConfig = _isLevelMode = _isEEMode = _isTestFriends = false;
        _isJigsawCheatMode = false;
        _marketGoods = Value();
    }

private:
    friend class DebugHelper;

    static inline bool _isDebugEnabled = false;
    static inline bool _isEditorCMD = false;
    static inline bool _isIntegrationMode = false;
    static inline bool _isUseSeparatedGUIConfig = false;
    static inline bool _isUseSeparatedLayoutConfig = false;
    static inline bool _isLevelMode = false;
    static inline bool _isEEMode = false;
    static inline bool _isTestFriends = false;
    static inline bool _isJigsawCheatMode = false;
    static inline Value _marketGoods;
};

} // namespace skyrowan
