/*
 * Carries a strike on a chip through to its blow on the board's records. `strikeChip` sorts the
 * chip by kind and sends it to the colour bomb's, the licorice's, the view's or the ball's own
 * path. On the ball's path a blocker over the cell takes the hit in the ball's place; otherwise
 * the ball blows if it still stands in its grid cell, unmoved and not yet blown. The `blowed` flag
 * ties the steps together: scoring reads it, so scores have to be given before `blow` raises it.
 */
#include "game/board/Blows.h"

#include "game/board/Bombs.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Firings.h"
#include "game/board/Licorice.h"
#include "game/board/MarkedCandies.h"
#include "game/board/ScoresManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <utility>

namespace skyrowan {
namespace {

bool blowsOnce(const Chip& ball) {
    return ball.type == ChipKinds::GINGERMAN;
}

bool isGenerator(const Chip& blocker) {
    return blocker.type == ChipKinds::BLOCKER_GENERATOR_STATIC ||
           blocker.type == ChipKinds::BLOCKER_GENERATOR_BOOSTER_STATIC;
}

void hitCover(Chip& ball, const Chip& cover, Blows::Hands& hands) {
    if (isGenerator(cover)) {
        ball.activated = false;
    }
    hands.hitCover(ball.type);
    // A covered ball leaves the mark 0 on its cell, where `blow` would leave the ball's colour.
    hands.marks().set(ball.position, 0);
}

/// The blocker over the ball's cell, which a helper's chip ignores.
const Chip* coverOf(const Chip& ball, const Grid<Chip*>& blockers) {
    // With no cover to stop it, a helper's chip always gets `BLOWS` from `judge`, even when the
    // grid does not hold it.
    return ball.isHelpersChip ? nullptr : blockers[ball.position];
}

/// A plain ball scores as it blows, the more inside a matched line, unless it is marked to score nothing or has blown
/// before.
void score(const Chip& ball) {
    if (ball.type == ChipKinds::SIMPLE && !ball.noScoresForBall && !ball.blowed) {
        ScoresManager::addScores(ChipKinds::SIMPLE, ball.inLine);
    }
}

} // namespace

bool Blows::takesStrike(Chip& ball) {
    // Kinds other than the gingerman pass at once and their flag is not touched. A gingerman's
    // first strike raises the flag, and further ones are refused while it is up.
    return !blowsOnce(ball) || !std::exchange(ball.struck, true);
}

void Blows::struck(Chip& ball) {
    // A gingerman that did not blow, say because a cover took the hit, can be struck again; one
    // that blew keeps the flag for good.
    if (blowsOnce(ball) && !ball.blowed) {
        ball.struck = false;
    }
}

Blows::Does Blows::judge(const Chip& ball, const Chip* cover, bool inGrid) {
    // The cover is asked about first, so it is hit even when the ball under it has moved or has
    // blown already.
    if (cover) {
        return Does::HITS_COVER;
    }
    return ball.isHelpersChip || (inGrid && !ball.isMoved && !ball.blowed) ? Does::BLOWS : Does::NOTHING;
}

void Blows::scoreKind(const Chip& ball, bool covered) {
    if (ball.type == ChipKinds::MARKED_CANDY && !ball.noScoresForBall && !ball.blowed) {
        // A time bomb scores here only when something other than the bonus chip blew it, outside a
        // line and with no cover over it.
        ScoresManager::addScores(ChipKinds::MARKED_CANDY, ball.inLine);
    } else if (ball.type == ChipKinds::TIMEBOMB && !ball.blower.empty() && ball.blower != ChipKinds::BONUS_CHIP &&
               !ball.inLine && !ball.blowed && !covered) {
        ScoresManager::addScores(ChipKinds::TIMEBOMB);
    }
}

// This is more than a question: when a cover is there it is hit during the call, so asking twice
// for one strike would hit it twice.
bool Blows::mayBlow(Chip& ball, const Chip* cover, bool inGrid, Hands& hands) {
    const Does does = judge(ball, cover, inGrid);
    if (does == Does::HITS_COVER) {
        hitCover(ball, *cover, hands);
    }
    return does == Does::BLOWS;
}

bool Blows::isPlain(const Chip& ball) {
    // A special chip that a pairing made plain still blows as the kind that it was made as.
    return !ball.special && (ball.type == ChipKinds::SIMPLE || ball.type == ChipKinds::GINGERMAN ||
                             ball.type == ChipKinds::DESTROY_ITEM);
}

bool Blows::firesWhenStruck(const Chip& chip) {
    return (chip.special && chip.type != ChipKinds::BOMB) || ChipKinds::isLineDestroyer(chip.type);
}

bool Blows::takesNoStrike(const Chip& chip) {
    return chip.type == ChipKinds::INGRADIENT || chip.type == ChipKinds::PUZZLE_DROP;
}

bool Blows::isLicorice(const Chip& chip) {
    return chip.type == ChipKinds::LICORICE;
}

bool Blows::isColourBomb(const Chip& chip) {
    return chip.type == ChipKinds::BOMB;
}

bool Blows::scoresWhenStruck(const Chip& chip) {
    return chip.type == ChipKinds::MARKED_CANDY || chip.type == ChipKinds::TIMEBOMB;
}

void Blows::strike(Chip& ball, const Chip* cover, bool inGrid, Hands& hands) {
    if (!takesStrike(ball)) {
        return;
    }
    if (mayBlow(ball, cover, inGrid, hands)) {
        blow(ball, hands);
    }
    struck(ball);
}

void Blows::strikeWhereItStands(Chip& ball, const Grid<Chip*>& balls, const Grid<Chip*>& blockers, Hands& hands) {
    // The grid is compared by address, so a ball whose cell is now empty or holds another chip
    // counts as out of the grid.
    strike(ball, coverOf(ball, blockers), balls[ball.position] == &ball, hands);
}

void Blows::strikeScoring(Chip& ball, const Grid<Chip*>& balls, const Grid<Chip*>& blockers, Hands& hands) {
    if (ball.type == ChipKinds::MARKED_CANDY) {
        // The next candy may come at once.
        MarkedCandies::ofLevel().supply.wait = -1;
    }
    // Has to come before the strike, which may raise `blowed` and so silence the score.
    scoreKind(ball, coverOf(ball, blockers) != nullptr);
    hands.showStruck();
    strikeWhereItStands(ball, balls, blockers, hands);
}

void Blows::strikeChip(Chip& chip, Struck& struck) {
    if (takesNoStrike(chip)) {
        return;
    }
    if (isColourBomb(chip)) {
        // Without hands the bomb is left as it is; the licorice and the ball's path below do the
        // same.
        if (const std::shared_ptr<BombHands> hands = struck.bombHands()) {
            Bombs::blowOnBoard(chip, hands, struck.balls());
        }
        return;
    }
    if (!isStruckOnBoard(chip)) {
        struck.blow();
        return;
    }
    if (isLicorice(chip)) {
        if (const std::shared_ptr<LicoriceHands> hands = struck.licoriceHands()) {
            Licorice::strike(chip, hands);
        }
        return;
    }
    const std::unique_ptr<Hands> hands = struck.ballHands();
    if (!hands) {
        return;
    }
    if (isPlain(chip)) {
        strikeWhereItStands(chip, struck.balls(), struck.blockers(), *hands);
    } else if (scoresWhenStruck(chip)) {
        // The order of the two tests matters: a chip that is not armed stops at the first, and the
        // cover over it is not hit.
        strikeScoring(chip, struck.balls(), struck.blockers(), *hands);
    } else if (Firings::isArmed(chip) && mayBlowWhereItStands(chip, struck.balls(), struck.blockers(), *hands)) {
        struck.fire();
    }
}

void Blows::strikeArmed(Chip& chip, Struck& struck) {
    // Lowered before the strike, so that the paths below see the chip with its delay over.
    chip.blowDelay = false;
    strikeChip(chip, struck);
}

bool Blows::mayBlowWhereItStands(Chip& ball, const Grid<Chip*>& balls, const Grid<Chip*>& blockers, Hands& hands) {
    return mayBlow(ball, coverOf(ball, blockers), balls[ball.position] == &ball, hands);
}

void Blows::blow(Chip& ball, Hands& hands) {
    // The event is sent while `blowed` is still down, and `score` needs it down too: raised any
    // earlier, a plain ball would score nothing.
    context().bus().dispatch(GameEvents::BALL_BLOWING, ball);
    hands.marks().set(ball.position, ball.colorId);
    score(ball);
    ball.blowed = true;
    hands.handOver();
}

} // namespace skyrowan
