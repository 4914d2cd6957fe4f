/*
 * Times a launch as one frame, lasting until the preloader is removed and the dialogs are no
 * longer locked.
 */
#include "game/app/preloader/Preloader.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/bench/Scenes.h"

namespace skyrowan {

void playStartScene(FrameMeter& meter) {
    meter.measureAsOneFrame([&meter] {
        meter.launch();
        meter.await("the first screen", [] { return Preloader::isRemoved() && !context().get<Dialogs>().isLocked(); });
    });
}

} // namespace skyrowan
