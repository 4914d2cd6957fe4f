#include "game/rules/boosters/BoosterJigsawMobile.h"

#include "foundation/Log.h"

#include <algorithm>

namespace skyrowan {

void BoosterJigsawMobile::construct(int id) {
    if (std::ranges::count(IDS, id) == 0) {
        Log::error("BoosterJigsawMobile - no jigsaw booster", id);
        return;
    }
    // Never unlocked by a level: only the jigsaw screen's panel offers them.
    identify(id, NEVER, false);
}

void BoosterJigsawMobile::activateRespond() {
    setActivated(true);
    onUsed();
    apply();
    deactivate();
    setActivated(false);
}

void BoosterJigsawMobile::apply() {
    send(BoosterEvent::BOOSTER_APPLIED);
}

} // namespace skyrowan
