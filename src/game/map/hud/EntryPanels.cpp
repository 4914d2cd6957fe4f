/*
 * Both panels keep no state of their own: MapRealms decides whether each is allowed and carries
 * out its tap, so a change to either rule belongs there.
 */
#include "game/map/hud/EntryPanels.h"

#include "game/map/MapRealms.h"
#include "game/session/Context.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

bool BonusLevelPanel::isPanelAllowed() const {
    return context().get<MapRealms>().isBonusLevelShown();
}

void BonusLevelPanel::viewTouchHandler() {
    context().get<MapRealms>().enterBonusLevelFromMap();
}

bool JigsawLevelsPanel::isPanelAllowed() const {
    return context().get<MapRealms>().hasOptionalLevels();
}

void JigsawLevelsPanel::viewTouchHandler() {
    context().get<MapRealms>().playNextOptionalLevel();
}

} // namespace skyrowan
