/*
 * Settles what a bonus chip does to the ball it lands on and which cells such chips go for. The
 * landing is decided and marked on the ball's record in one call, and the answer tells the caller
 * what to carry out on the board. The choice of targets only reads the grids: it joins groups of
 * records in order of preference, each shuffled by itself, so that chance decides within a group
 * but never between groups.
 */
#include "game/board/BonusLanding.h"

#include "engine/time/Chance.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// Adds the grid's records that pass the test, in a random order.
template <class Test>
void addGroup(BonusLanding::Records& list, const Grid<Chip*>& grid, Test passes) {
    BonusLanding::Records group;
    for (const GridPoint position : grid.points()) {
        if (grid[position] && passes(*grid[position])) {
            group.push_back(grid[position]);
        }
    }
    // Shuffled before it is appended: shuffling the whole list would mix the preferred groups
    // already in it with this one.
    ArrayUtils::shuffleVector(group);
    list.insert(list.end(), group.begin(), group.end());
}

} // namespace

BonusLanding::Landing BonusLanding::of(Chip* ball, const Chip* blocker, std::string_view type, int colorId) {
    if (!ball || ball->justCreated || ball->isMoved) {
        return {};
    }
    // Comes before the marks below, so a ball of the same kind keeps its own scores and blower.
    // The match is exact: a horizontal striped chip on a vertical striped ball goes on to be
    // turned.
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
        // The blocker is not null here, since a plain chip without one took the branch above.
        landing.scoresWrapper = blocker->type == ChipKinds::WRAPPER || blocker->type == ChipKinds::WRAPPER_CLONE;
    } else if (ChipKinds::isStriped(type) || type == ChipKinds::WRAPPED) {
        landing.does = FIRES_AS;
        landing.becomes.type = type == ChipKinds::WRAPPED ? ChipKinds::WRAPPED : drawStriped();
        landing.becomes.colorId = ChipKinds::getRandomColorIfColorNotValid(ball->colorId);
    } else if (type == ChipKinds::BOMB) {
        landing.does = BLOWS;
    }
    return landing;
}

std::string_view BonusLanding::drawStriped() {
    return Chance::random() < 0.5 ? ChipKinds::COMB_4X_HORIZONTAL : ChipKinds::COMB_4X_VERTICAL;
}

GridPoint BonusLanding::aim(GridPoint target, const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                            const Grid<Chip*>& glasses, const std::vector<GridPoint>& bound) {
    const auto isBound = [&bound](GridPoint cell) { return std::ranges::count(bound, cell) > 0; };
    if (glasses[target] && !isBound(target)) {
        return target;
    }
    const Records candidates = blowableObjects(balls, blockers, glasses);
    // Balls on glass are listed first, so a first candidate off glass means that no ball stands on
    // glass.
    if (candidates.empty() || !glasses[candidates.front()->position]) {
        return target;
    }
    const auto free = std::ranges::find_if(candidates, [&](const Chip* chip) { return !isBound(chip->position); });
    return free == candidates.end() ? target : (*free)->position;
}

BonusLanding::Records BonusLanding::blowableBalls(const Grid<Chip*>& balls, const Grid<Chip*>& glasses, int color,
                                                  bool useStriped) {
    const auto hasColor = [color](const Chip& ball) { return color == ANY_COLOR || ball.colorId == color; };
    Records found;
    addGroup(found, balls, [&](const Chip& ball) {
        return ball.type == ChipKinds::SIMPLE && glasses[ball.position] && hasColor(ball);
    });
    // The groups may overlap: with 3 plain balls on glass among 20 plain ones, the list holds 23
    // records, those 3 in front and again further on.
    if (found.size() != BONUS_BALL_COUNT) {
        addGroup(found, balls, [&](const Chip& ball) {
            return hasColor(ball) &&
                   (ball.type == ChipKinds::SIMPLE || (useStriped && ChipKinds::isStriped(ball.type)));
        });
    }
    return found;
}

BonusLanding::Records BonusLanding::blowableObjects(const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                                                    const Grid<Chip*>& glasses) {
    Records found;
    addGroup(found, balls, [&](const Chip& ball) { return glasses[ball.position] != nullptr; });
    if (found.size() != BONUS_BALL_COUNT) {
        addGroup(found, blockers, [](const Chip& blocker) { return blocker.type != ChipKinds::WHOLE; });
    }
    // Counts both groups together: 4 balls on glass and 6 blockers make ten, and no further balls
    // are added.
    if (found.size() != BONUS_BALL_COUNT) {
        addGroup(found, balls, [](const Chip&) { return true; });
    }
    return found;
}

} // namespace skyrowan
