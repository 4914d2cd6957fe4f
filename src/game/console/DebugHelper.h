#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>

namespace skyrowan {

/// The switches of the developer tools; all are off unless the project configuration or the console sets them.
// TODO(console): the test data, the stopwatch and the developer operations.
class DebugHelper {
public:
    static Value exchangeData() { return Value::list({}); }
    /// Store products, as `CurrencyItem` data.
    static Value marketGoods() { return Value::list({}); }
    DebugHelper() = delete;

    /// Reads the optional "debug" section of the whole project configuration.
    static void applyConfig(const Value& projectConfig);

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
    /// Every level is won two seconds after it begins.
    static bool isInstantLevelComplete() { return _isInstantLevelComplete; }
    static void setInstantLevelComplete(bool on);
    /// Jigsaw groups that are dropped outside the play area go to their places.
    static bool jigsawCheatMode() { return _jigsawCheatMode; }
    static void setJigsawCheatMode(bool on) { _jigsawCheatMode = on; }

    /// Kept from run to run; "none" clears it.
    static std::optional<std::string> installTrafficSource();
    static void setInstallTrafficSource(const std::string& source);

private:
    static void watchForLevels();
    static void onLevelInitialized();

    static inline bool _isDebugEnabled = false;
    static inline bool _isEditorCMD = false;
    static inline bool _isIntegrationMode = false;
    static inline bool _isUseSeparatedGUIConfig = false;
    static inline bool _isUseSeparatedLayoutConfig = false;
    static inline bool _isLevelMode = false;
    static inline bool _isEEMode = false;
    static inline bool _isInstantLevelComplete = false;
    static inline bool _jigsawCheatMode = false;
};

} // namespace skyrowan
