/*
 * Passes a touch on the view to the settings manager's cross promotion.
 */
#include "game/level/hud/CrossPromoPanel.h"

#include "game/shop/SettingsManager.h"

namespace skyrowan {

void CrossPromoPanel::viewTouchHandler() {
    SettingsManager::showCrossPromo();
}

} // namespace skyrowan
