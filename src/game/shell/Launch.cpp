/*
 * Starts the game, with the hooks and default transitions in place before the preloader is made.
 */
#include "game/shell/Launch.h"

#include "foundation/easing/TransitionsExtender.h"
#include "game/shell/installGameHooks.h"
#include "game/shell/preloader/Preloader.h"

namespace skyrowan {

void launchGame() {
    installGameHooks();
    TransitionsExtender::registerDefaults();
    make<Preloader>();
}

} // namespace skyrowan
