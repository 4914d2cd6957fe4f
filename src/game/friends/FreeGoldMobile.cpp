/*
 * Clears the free gold flag as soon as the dialog activates, whichever button closes it later.
 */
#include "game/friends/FreeGoldMobile.h"

#include "game/rewards/LevelWinHelper.h"

namespace skyrowan {

void FreeGoldMobile::activate() {
    LevelWinHelper::setHasFreeGold(false);
    closeOnTap("interactiveLayer.buttonClose");
    onTap("interactiveLayer.buttonShare", callback(this, [this] { hide(); }));
    DialogMobile::activate();
}

} // namespace skyrowan
