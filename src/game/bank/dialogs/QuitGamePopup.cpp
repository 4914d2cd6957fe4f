/*
 * Turns yes into an application shutdown and the other two buttons into a close, before the base
 * activation.
 */
#include "game/bank/dialogs/QuitGamePopup.h"

#include "game/shell/AppLifecycleUtil.h"

namespace skyrowan {

void QuitGamePopup::activate() {
    onTap("interactiveLayer.buttonYes", callback([] { AppLifecycleUtil::shutdown(); }));
    closeOnTap("interactiveLayer.buttonNo");
    closeOnTap("interactiveLayer.buttonClose");
    DialogMobile::activate();
}

} // namespace skyrowan
