#include "game/board/BonusLanding.h"

#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

namespace skyrowan {

BonusLanding::Landing BonusLanding::of(Chip* ball, const Chip* blocker, std::string_view type, int colorId) {
    if (!ball || ball->justCreated || ball->isMoved) {
        return {};
    }
    if (ball->type == type) {
        return {.does = BLOWS_AS_IT_IS};
    }
    ball->noScoresForBall = true;
    Landing landing{.does = TURNS_NOT, .scoresColour = ball->colorId == colorId};
    ball->blower = ChipKinds::BONUS_CHIP;
    if (type == ChipKinds::SIMPLE && !blocker) {
        ball->activated = false;
        landing.does = HITS_BALL;
    } else if (type == ChipKinds::SIMPLE) {
        landing.does = HITS_BLOCKER;
        landing.scoresWrapper = blocker->type == ChipKinds::WRAPPER || blocker->type == ChipKinds::WRAPPER_CLONE;
    } else if (ChipKinds::isStriped(type)) {
        landing.does = FIRES_STRIPED;
    } else if (type == ChipKinds::WRAPPED) {
        landing.does = FIRES_AS;
        landing.firesAs = ChipKinds::WRAPPED;
    } else if (type == ChipKinds::BOMB) {
        landing.does = BLOWS;
    }
    return landing;
}

std::string_view BonusLanding::drawStriped() {
    return Chance::random() < 0.5 ? ChipKinds::COMB_4X_HORIZONTAL : ChipKinds::COMB_4X_VERTICAL;
}

} // namespace skyrowan
