#include "game/map/hud/EntryPanels.h"

#include "game/map/MapRealms.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

bool BonusLevelPanel::isPanelAllowed() const {
    return MapRealms::get().isBonusLevelShown();
}

void BonusLevelPanel::viewTouchHandler() {
    MapRealms::get().enterBonusLevelFromMap();
}

bool JigsawLevelsPanel::isPanelAllowed() const {
    return MapRealms::get().hasOptionalLevels();
}

void JigsawLevelsPanel::viewTouchHandler() {
    MapRealms::get().playNextOptionalLevel();
}

} // namespace skyrowan
