/*
 * Works out a chip's fall one step at a time, trying a portal first, then the cell below, then the
 * left and right diagonals. Whether a chip can still arrive from above or through a portal decides
 * who may use a cell: a portal's exit refuses ordinary falls while its entrance can be reached,
 * and a slide gives way to a side column that can still be fed. Apart from the walk stamps in the
 * cell records, the board is left as it is.
 */
#include "game/board/Gravity.h"

#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Walls.h"

#include <algorithm>
#include <utility>

namespace skyrowan {

bool Gravity::isHole(const Chip* blocker) {
    return blocker && blocker->type == ChipKinds::WHOLE;
}

bool Gravity::blocks(const Chip* blocker, const Chip* ball, bool marker) {
    return (blocker && ChipKinds::isBlockerBlockedCell(blocker->type)) || marker || (ball && ball->blocked);
}

bool Gravity::isFree(const Board& board, GridPoint cell) {
    return !board.ball(cell) && !isBlocked(board, cell);
}

bool Gravity::isClaimed(const Board& board, GridPoint cell) {
    const Cell* record = board.cell(cell);
    return record && record->claimed && board.ball(cell);
}

bool Gravity::accessible(const Board& board, GridPoint cell) {
    // A fresh number for each question makes the stamps of earlier walks stale, so no cell has to
    // be cleared between walks.
    static std::uint64_t walks = 0;
    return board.cell(cell) && isReachedOnWalk(board, cell, ++walks);
}

bool Gravity::isReachedOnWalk(const Board& board, GridPoint cell, std::uint64_t walk) {
    const Cell& record = *board.cell(cell);
    // Coming back to a stamped cell ends a loop of portals. False is the right answer there,
    // because a cell that had been reached would already have ended the whole walk with true.
    if (std::exchange(record.lastWalk, walk) == walk) {
        return false;
    }
    const bool blocked = isBlocked(board, cell);
    // A blocked entrance lets the walk go on only when its blocker is a hole; any other blocked
    // cell needs isCustomCreation.
    const bool passesChipsOn = record.teleportIn ? isWhole(board, cell) : record.isCustomCreation;
    if (blocked && !passesChipsOn) {
        return false;
    }
    if (record.isCreationCell || record.isCustomCreation) {
        return true;
    }
    if (record.teleportOut && board.cell(record.teleportOut->other) &&
        isReachedOnWalk(board, record.teleportOut->other, walk)) {
        return true;
    }
    // A ball under a block doesn't count as able to come down, unless it has claimed the cell.
    if ((!blocked && board.ball(cell)) || isClaimed(board, cell) || record.tempChip != 0) {
        return true;
    }
    const GridPoint above = cell.above();
    return board.cell(above) && isReachedOnWalk(board, above, walk);
}

// A fall's cells

void Gravity::checkPossiblePath(const Board& board, GridPoint origin, std::vector<GridPoint>& path,
                                const std::vector<GridPoint>& entered) {
    const auto mayEnter = [&](GridPoint from) { return std::ranges::find(entered, from) == entered.end(); };
    std::optional<GridPoint> cell = checkPossibleCell(board, origin, mayEnter(origin));
    // Each step is asked of the board as it stands, with the chip still on its old cell. With a
    // path of A and next cells B, C and A again, the result is A, B, C.
    while (cell && std::ranges::find(path, *cell) == path.end()) {
        path.push_back(*cell);
        cell = checkPossibleCell(board, *cell, mayEnter(*cell));
    }
}

std::optional<GridPoint> Gravity::checkPossibleCell(const Board& board, GridPoint from, bool mayEnter) {
    if (auto cell = checkTeleportCell(board, from, mayEnter)) {
        return cell;
    }
    if (!board.walls) {
        auto cell = checkBottomCell(board, from);
        cell = cell ? cell : checkDiagonalCell(board, from.left());
        return cell ? cell : checkDiagonalCell(board, from.right());
    }
    // On a board with walls a chip in row 0 can still take a portal, tried above, but no other
    // step.
    if (from.y <= 0) {
        return std::nullopt;
    }
    std::optional<GridPoint> cell;
    if (board.walls->isOpenBelow(from)) {
        cell = checkBottomCell(board, from);
    }
    if (!cell && board.walls->canSlide(from, from.left())) {
        cell = checkDiagonalCell(board, from.left());
    }
    if (!cell && board.walls->canSlide(from, from.right())) {
        cell = checkDiagonalCell(board, from.right());
    }
    return cell;
}

bool Gravity::isOpen(const Board& board, GridPoint cell) {
    return board.cell(cell) && isFree(board, cell) && !isClaimed(board, cell);
}

bool Gravity::isFedByTeleport(const Board& board, GridPoint cell) {
    // The cell must have a record here; both callers test isOpen first.
    const auto& exit = board.cell(cell)->teleportOut;
    return exit && accessible(board, exit->other);
}

bool Gravity::takesOrdinaryFall(const Board& board, GridPoint cell) {
    return isOpen(board, cell) && !isFedByTeleport(board, cell);
}

std::optional<GridPoint> Gravity::checkTeleportCell(const Board& board, GridPoint from, bool mayEnter) {
    // A chip that came round to an entrance that it went through since the board last rested stays there: the portal
    // leads up to where it would fall back onto the entrance, and round again for as long as lines form.
    const auto& entrance = board.cell(from)->teleportIn;
    if (!mayEnter || !entrance) {
        return std::nullopt;
    }
    const GridPoint exit = entrance->other;
    if (isOpen(board, exit) && isFedByTeleport(board, exit)) {
        return exit;
    }
    return std::nullopt;
}

std::optional<GridPoint> Gravity::checkBottomCell(const Board& board, GridPoint from) {
    const GridPoint below = from.below();
    return takesOrdinaryFall(board, below) ? std::optional(below) : std::nullopt;
}

std::optional<GridPoint> Gravity::checkDiagonalCell(const Board& board, GridPoint side) {
    const GridPoint target = side.below();
    // A cell with a tempChip refuses slides, while a fall from straight above doesn't look at it.
    if (takesOrdinaryFall(board, target) && board.cell(target)->tempChip == 0 && !checkPriorityFromTop(board, side)) {
        return target;
    }
    return std::nullopt;
}

bool Gravity::checkPriorityFromTop(const Board& board, GridPoint side) {
    if (!board.cell(side) || !accessible(board, side)) {
        return false;
    }
    if (!board.walls) {
        return true;
    }
    // With walls, only when the nearest chip or blocker at or above the side cell can drop into it.
    GridPoint cell = side;
    // With two free cells under a ball, the climb stops at the ball, and the side asked about is
    // the one between the ball and the upper free cell.
    while (board.cell(cell) && isFree(board, cell)) {
        cell = cell.above();
    }
    return !board.walls->isSwapBlocked(cell, cell.below());
}

} // namespace skyrowan
