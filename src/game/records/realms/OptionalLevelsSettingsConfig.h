#pragma once

#include "foundation/records/Record.h"

#include <vector>

namespace skyrowan {

/// One optional level and the main map's level from which it may be played.
class OptionalLevelsSettingsData : public Record<OptionalLevelsSettingsData> {
public:
    static void describe(Members<OptionalLevelsSettingsData>& members) {
        members.field("id", &OptionalLevelsSettingsData::id);
        members.field("lul", &OptionalLevelsSettingsData::lul);
    }

    int id = 0;
    int lul = 0;
};

/// The optional levels whose start dialog opens after a win of one main map's level, in order of preference.
class OptionalLevelsSettingsShowAfterWin : public Record<OptionalLevelsSettingsShowAfterWin> {
public:
    static void describe(Members<OptionalLevelsSettingsShowAfterWin>& members) {
        members.field("winLevel", &OptionalLevelsSettingsShowAfterWin::winLevel);
        members.field("optionalLevelsId", &OptionalLevelsSettingsShowAfterWin::optionalLevelsId);
    }

    int winLevel = 0;
    std::vector<int> optionalLevelsId;
};

/// "optionalLevelsSettings" of the game settings: which optional levels unlock where, and which open after a win.
class OptionalLevelsSettingsConfig : public Record<OptionalLevelsSettingsConfig> {
public:
    static void describe(Members<OptionalLevelsSettingsConfig>& members) {
        members.field("unlockSettings", &OptionalLevelsSettingsConfig::unlockSettings);
        members.field("showStartDialogAfterWin", &OptionalLevelsSettingsConfig::showStartDialogAfterWin);
    }

    std::vector<Ref<OptionalLevelsSettingsData>> unlockSettings;
    std::vector<Ref<OptionalLevelsSettingsShowAfterWin>> showStartDialogAfterWin;
};

} // namespace skyrowan
