#pragma once

#include "engine/core/Callback.h"
#include "game/session/Service.h"

namespace skyrowan {

class GameHelperData;

/// What the farm's manager needs of the folders above it: the map's start dialog, the first dialog after a win, and
/// the farm's own screen, which stands on the map. The launched game answers it in its context; elsewhere nothing is
/// shown.
class FarmHooks : public Service {
public:
    /// Shows the start dialog of the current realm's last available level, when a map is shown.
    virtual void showLastLevelStart() {}
    /// What greets the player on the map after a win, or nothing.
    virtual Callback<> firstDialog() { return {}; }
    /// Has the farm's zone of this very record open its upgrade dialog; false when the farm is not shown or no built
    /// zone holds the record.
    virtual bool showZoneUpgradePopup(GameHelperData* /*helper*/) { return false; }
};

} // namespace skyrowan
