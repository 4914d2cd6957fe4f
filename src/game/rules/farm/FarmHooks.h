#pragma once

namespace skyrowan {

class GameHelperData;

/// What the farm's manager needs of the folders above it: the map's start dialog, the first dialog after a win, and
/// the farm's own screen, which stands on the map. Start-up fills it in; an empty hook does nothing.
class FarmHooks {
public:
    /// The start dialog of the current realm's last available level, when a map is shown.
    static inline void (*showLastLevelStart)() = nullptr;
    /// What greets the player on the map after a win.
    static inline void (*showFirstDialog)() = nullptr;
    /// Has the farm's zone of this very record open its upgrade dialog; false when the farm is not shown or no built
    /// zone holds the record.
    static inline bool (*showZoneUpgradePopup)(GameHelperData* helper) = nullptr;
};

} // namespace skyrowan
