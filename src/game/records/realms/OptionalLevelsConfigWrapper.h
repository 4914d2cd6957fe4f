#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace skyrowan {

class OptionalLevelsSettingsConfig;
class OptionalLevelsSettingsData;
class OptionalLevelsSettingsShowAfterWin;

/// Reads the optional levels' settings, "optionalLevelsSettings" of the game settings, once they have loaded; the
/// optional levels' manager holds one.
class OptionalLevelsConfigWrapper {
public:
    static constexpr auto CONFIG_NAME = "optionalLevelsSettings";
    using Levels = std::vector<Ref<OptionalLevelsSettingsData>>;

    OptionalLevelsConfigWrapper() = default;
    OptionalLevelsConfigWrapper(const OptionalLevelsConfigWrapper&) = delete;
    OptionalLevelsConfigWrapper& operator=(const OptionalLevelsConfigWrapper&) = delete;

    /// Bound at the first use after the settings have loaded; none before.
    OptionalLevelsSettingsConfig* config();
    /// Forgets what was bound, so that the next use reads the settings again.
    void reset();

    /// The levels unlocked at or below that level of the main map, in the settings' order.
    Levels getLevelsAvailableByLul(int lul);
    Ref<OptionalLevelsSettingsData> getLevelByLul(int lul);
    Ref<OptionalLevelsSettingsData> getLevelById(int id);
    Ref<OptionalLevelsSettingsShowAfterWin> getSettingsShowAfterWin(int winLevel);
    bool isShowDialogAfterWin(int winLevel) { return getSettingsShowAfterWin(winLevel) != nullptr; }

private:
    Ref<OptionalLevelsSettingsConfig> _config;
};

} // namespace skyrowan
