/*
 * Finds optional levels and after-win entries in a settings record that is built on first use and
 * then kept. Each lookup goes through config() and gives null or an empty list when there are no
 * settings.
 */
#include "game/records/realms/OptionalLevelsConfigWrapper.h"

#include "foundation/config/Config.h"
#include "game/records/realms/OptionalLevelsSettingsConfig.h"

namespace skyrowan {

namespace {

// The first match in list order wins, so a later duplicate of an id or lul is never returned. Null
// entries are skipped before the test sees them.
template <class Entry, class Test>
Ref<Entry> firstOf(const std::vector<Ref<Entry>>& entries, Test passes) {
    for (const auto& entry : entries) {
        if (entry && passes(*entry)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

OptionalLevelsSettingsConfig* OptionalLevelsConfigWrapper::config() {
    if (!_config) {
        const Value settings = Config::getGameSettingsConfig(CONFIG_NAME);
        // Settings that are not a map leave the record unset, so the next call looks again.
        if (settings.isMap()) {
            _config = make<OptionalLevelsSettingsConfig>(settings);
        }
    }
    // The record stays owned here; a caller must not keep the pointer past reset().
    return _config.get();
}

void OptionalLevelsConfigWrapper::reset() {
    _config = nullptr;
}

OptionalLevelsConfigWrapper::Levels OptionalLevelsConfigWrapper::getLevelsAvailableByLul(int lul) {
    Levels levels;
    if (const OptionalLevelsSettingsConfig* settings = config()) {
        for (const auto& level : settings->unlockSettings) {
            // Keeps list order and includes the bound: for a lul of 10, levels at 5, 10 and 15
            // give the first two.
            if (level && level->lul <= lul) {
                levels.push_back(level);
            }
        }
    }
    return levels;
}

Ref<OptionalLevelsSettingsData> OptionalLevelsConfigWrapper::getLevelByLul(int lul) {
    const OptionalLevelsSettingsConfig* settings = config();
    // Needs an exact match, unlike the list above: a lul of 12 does not find a level at 10.
    return settings ? firstOf(settings->unlockSettings, [lul](const auto& level) { return level.lul == lul; })
                    : nullptr;
}

Ref<OptionalLevelsSettingsData> OptionalLevelsConfigWrapper::getLevelById(int id) {
    const OptionalLevelsSettingsConfig* settings = config();
    return settings ? firstOf(settings->unlockSettings, [id](const auto& level) { return level.id == id; }) : nullptr;
}

Ref<OptionalLevelsSettingsShowAfterWin> OptionalLevelsConfigWrapper::getSettingsShowAfterWin(int winLevel) {
    const OptionalLevelsSettingsConfig* settings = config();
    return settings ? firstOf(settings->showStartDialogAfterWin,
                              [winLevel](const auto& entry) { return entry.winLevel == winLevel; })
                    : nullptr;
}

} // namespace skyrowan
