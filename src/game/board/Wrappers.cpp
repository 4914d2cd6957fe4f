#include "game/board/Wrappers.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/session/Context.h"

namespace skyrowan {

Wrappers::Standing& Wrappers::ofLevel() {
    return context().level().one<Standing>();
}

int Wrappers::standing() {
    return ofLevel().count();
}

bool Wrappers::joinsCount(std::string_view type) {
    return type != ChipKinds::NET_MOVABLE;
}

bool Wrappers::countsEveryCharge(std::string_view type) {
    return type == ChipKinds::WRAPPER || type == ChipKinds::WRAPPER_CLONE;
}

void Wrappers::hit(Chip& blocker, Hands& hands) {
    // A hit that comes after the last charge is gone would count twice.
    if (blocker.blowed) {
        return;
    }
    const auto charge = Blockers::takeCharge(blocker);
    if (!charge) {
        return;
    }
    hands.showHit(*charge);
    if (charge->last()) {
        // Every kind of the family scores its last charge as a wrapper does.
        ScoresManager::addScores(ChipKinds::WRAPPER);
        hands.go();
    } else {
        hands.tellLostCharge(countsEveryCharge(blocker.type));
    }
    blocker.blower.clear();
}

} // namespace skyrowan
