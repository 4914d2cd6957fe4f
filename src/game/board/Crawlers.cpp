/*
 * Decides a crawler's step from the board's records and plays it through a `Stage`. `swapOf` looks
 * for a chip to change places with, `walkOf` and `walkDown` serve the crawler without one, and
 * `carryOut` times the result. Rows count down to 0 at the bottom, and the queries change nothing
 * on the board.
 */
#include "game/board/Crawlers.h"

#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Timeline.h"
#include "game/board/Walls.h"

namespace skyrowan {

namespace {

bool isCrawler(const Chip* chip) {
    return chip && chip->type == ChipKinds::GINGERMAN;
}

} // namespace

void Crawlers::stayForWall(Timeline& mainClock, std::function<void()> answer) {
    mainClock.after(WALL_STAY_SECONDS, std::move(answer));
}

// The timed calls copy the step but refer to the stage and the timeline, so both must stand until
// the last call has run.
void Crawlers::carryOut(const Step& step, Timeline& timeline, Stage& stage) {
    stage.setOff(step);
    switch (step.kind) {
    case Step::SWAP:
        // The records change places before the views are told, so `changedPlaces` already finds
        // the chips in their new cells. No `arrive` follows for this kind.
        stage.exchange(step.from, step.to);
        stage.changedPlaces(step);
        return;
    case Step::SWAP_THROUGH_PORTAL:
        // With a step of 0.8 seconds a leg is 0.2: the chips pass and change places at 0.2, and
        // arrive at 0.4.
        timeline.after(step.leg(), [&stage, step, &timeline] {
            stage.pass(step);
            stage.exchange(step.from, step.to);
            stage.changedPlaces(step);
            timeline.after(step.leg(), [&stage, step] { stage.arrive(step); });
        });
        return;
    case Step::WALK:
        timeline.after(step.seconds, [&stage, step] {
            stage.move(step.to);
            stage.arrive(step);
        });
        return;
    case Step::WALK_THROUGH_PORTAL:
        timeline.after(step.leg(), [&stage, step, &timeline] {
            stage.pass(step);
            timeline.after(step.leg(), [&stage, step] {
                stage.move(step.to);
                stage.arrive(step);
            });
        });
        return;
    }
}

std::optional<Crawlers::Swap> Crawlers::swapOf(const Gravity::Board& board, GridPoint crawler, int rows) {
    const auto below = chipBelow(board, crawler, rows);
    if (!below) {
        return std::nullopt;
    }
    if (isWallBetween(board, crawler, *below)) {
        return Swap{Swap::HELD_BY_WALL, *below};
    }
    // Without a drawn portal the exit is empty and never equals a found cell, giving PLAIN. A chip
    // found beyond a hole at the exit is PLAIN too, as its cell is not the exit itself.
    return Swap{drawnExit(board, crawler) == below ? Swap::THROUGH_PORTAL : Swap::PLAIN, *below};
}

Crawlers::Walk Crawlers::walkOf(const Gravity::Board& board, GridPoint crawler) {
    // The bottom row has no cell below to test for a wall.
    if (crawler.y > 0 && isWallBetween(board, crawler, crawler.below())) {
        return {Walk::HELD_BY_WALL, crawler};
    }
    if (const auto exit = drawnExit(board, crawler); exit && !Gravity::isBlocked(board, *exit) && !board.ball(*exit)) {
        return {Walk::THROUGH_PORTAL, *exit};
    }
    // Also reached when the portal's exit is blocked or taken. The cell here is only the crawler's
    // own; the target comes from `walkDown`.
    return {Walk::DOWN, crawler};
}

bool Crawlers::isGap(const Gravity::Board& board, GridPoint cell) {
    return Gravity::isHole(board.blocker(cell));
}

// A portal that is not drawn counts as none, so the way down from its cell is the plain one below.
std::optional<GridPoint> Crawlers::drawnExit(const Gravity::Board& board, GridPoint cell) {
    const Cell* place = board.cell(cell);
    if (!place || !place->teleportIn || !place->teleportIn->drawn) {
        return std::nullopt;
    }
    return place->teleportIn->other;
}

std::optional<GridPoint> Crawlers::nextCellDown(const Gravity::Board& board, GridPoint from) {
    if (const auto exit = drawnExit(board, from)) {
        return exit;
    }
    if (from.y <= 0) {
        return std::nullopt;
    }
    return from.below();
}

// Follows holes and drawn portals to the first cell without a blocker, and that cell alone
// decides. From (3,5), with a hole at (3,4) and a resting chip at (3,3), the result is (3,3).
std::optional<GridPoint> Crawlers::chipBelow(const Gravity::Board& board, GridPoint crawler, int rows) {
    std::optional<GridPoint> cell = nextCellDown(board, crawler);
    // Portals can lead back up, so the way down may run in a circle; the row count bounds the
    // search.
    for (int passed = 0; cell && passed < rows; ++passed) {
        if (board.blocker(*cell)) {
            if (!isGap(board, *cell)) {
                return std::nullopt;
            }
            cell = nextCellDown(board, *cell);
            continue;
        }
        const Chip* ball = board.ball(*cell);
        if (!ball || isCrawler(ball) || ball->isMoved || ball->isSwapped || ball->blowed) {
            return std::nullopt;
        }
        return cell;
    }
    return std::nullopt;
}

// Keeps to the column and ignores portals. An ordinary chip on the way does not end the search, it
// only makes its cell unfit to stop on.
std::optional<GridPoint> Crawlers::walkDown(const Gravity::Board& board, GridPoint crawler) {
    for (int row = crawler.y - 1; row >= 0; --row) {
        const GridPoint cell{crawler.x, row};
        if ((board.blocker(cell) && !isGap(board, cell)) || isCrawler(board.ball(cell))) {
            return std::nullopt;
        }
        if (board.cell(cell) && Gravity::isFree(board, cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

// An empty cell is not a hole, so it gives false; on the bottom row there is nothing to look at
// and the result is true.
bool Crawlers::isAboveOnlyGaps(const Gravity::Board& board, GridPoint crawler) {
    for (int row = crawler.y - 1; row >= 0; --row) {
        if (!isGap(board, {crawler.x, row})) {
            return false;
        }
    }
    return true;
}

// A board without walls closes nothing, and neither does a cell towards itself, as with a portal
// leading back to its own entrance.
bool Crawlers::isWallBetween(const Gravity::Board& board, GridPoint from, GridPoint to) {
    return board.walls && from != to && board.walls->isSwapBlocked(from, to);
}

} // namespace skyrowan
