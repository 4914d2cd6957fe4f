#include "game/board/Wrappers.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"

namespace skyrowan {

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
