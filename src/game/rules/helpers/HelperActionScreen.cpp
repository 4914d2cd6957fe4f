/*
 * Finds the current level screen through the root's state view.
 */
#include "game/rules/helpers/HelperActionScreen.h"

#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"

namespace skyrowan {

HelperActionScreen* HelperActionScreen::shown() {
    // The root is asked for only once it exists; the cast gives null for another kind of view.
    return MobileRoot::hasInstance() ? dynamic_cast<HelperActionScreen*>(MobileRoot::instance().getCurrentStateView())
                                     : nullptr;
}

} // namespace skyrowan
