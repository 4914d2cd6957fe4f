#include "game/shell/Launch.h"

#include "game/shell/installGameHooks.h"
#include "game/shell/preloader/Preloader.h"

namespace skyrowan {

void launchGame() {
    installGameHooks();
    make<Preloader>();
}

} // namespace skyrowan
