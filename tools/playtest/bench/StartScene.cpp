#include "game/app/preloader/Preloader.h"
#include "game/ui/dialogs/DialogManager.h"
#include "playtest/bench/Scenes.h"

namespace skyrowan {

void playStartScene(FrameMeter& meter) {
    meter.measureAsOneFrame([&meter] {
        meter.launch();
        meter.await("the first screen", [] { return Preloader::isRemoved() && !DialogManager::isLocked(); });
    });
}

} // namespace skyrowan
