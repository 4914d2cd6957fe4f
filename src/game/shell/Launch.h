#pragma once

#include "game/shell/installGameHooks.h"

namespace skyrowan {

/// Starts the game on the host that has just been made; the loop does the rest.
// TODO(shell): create the preloader.
inline void launchGame() {
    installGameHooks();
}

} // namespace skyrowan
