/*
 * Scans the board cell by cell and stops at the first swap that would do something. Each cell is
 * tried as the target of eight moves by `makesLine`, and only if none lines up is the chip on it
 * tried as half of a special pair. Both routes go through the same wall test, which stops nothing
 * on a board without walls.
 */
#include "game/board/Moves.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Walls.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr GridPoint RIGHT{1, 0};
constexpr GridPoint LEFT{-1, 0};
constexpr GridPoint UP{0, 1};
constexpr GridPoint DOWN{0, -1};

/// Where the mover comes from and which line it completes; the order decides which move is hinted at.
constexpr struct {
    // An offset from the target: RIGHT along a row is a mover sliding left, which can only join
    // the two chips further left, as the cell at distance 1 is its own.
    GridPoint from;
    bool alongRow;
} TRIES[] = {
    {RIGHT, false}, {LEFT, false}, {UP, true}, {DOWN, true}, {RIGHT, true}, {LEFT, true}, {UP, false}, {DOWN, false},
};

bool makesLines(const Chip* chip) {
    return ChipKinds::isBallColoringAndCombinatingByType(chip->type);
}

bool canSwap(const Moves::Board& board, const Chip* chip) {
    return chip && !board.covered[chip->position] && (!chip->blocked || chip->type == ChipKinds::GINGERMAN);
}

// Passing one chip twice, as `partnerFor` does, tests just the side between it and the cell, since
// `isSwapBlocked` answers false for equal cells.
bool isBetweenWalls(const Moves::Board& board, GridPoint cell, const Chip* first, const Chip* second, bool canMatch) {
    return Moves::isSwapBlocked(board, cell, first->position, canMatch) ||
           Moves::isSwapBlocked(board, cell, second->position, canMatch) ||
           Moves::isSwapBlocked(board, first->position, second->position, canMatch);
}

/// The chip beside the cell, if a special chip there could be swapped with it.
const Chip* partnerFor(const Moves::Board& board, GridPoint cell, GridPoint offset) {
    const Chip* chip = board.chips[cell + offset];
    // Any blocker, not only a net, makes a drag refuse the swap.
    const bool isAvailable =
        chip && makesLines(chip) && !board.covered[cell + offset] && !isBetweenWalls(board, cell, chip, chip, false);
    return isAvailable ? chip : nullptr;
}

/// A colour bomb beside a chip that makes lines, or two special chips side by side.
bool pairsSpecials(const Moves::Board& board, GridPoint cell, std::vector<GridPoint>& hint) {
    const Chip* chip = board.chips[cell];
    if (chip->type == ChipKinds::BOMB) {
        for (const GridPoint offset : {RIGHT, LEFT, UP, DOWN}) {
            if (partnerFor(board, cell, offset)) {
                hint.push_back(cell);
                return true;
            }
        }
    } else if (ChipKinds::isBallSpecialByType(chip->type) && makesLines(chip)) {
        // A pair to the left or below is looked for from that other cell, so two directions
        // suffice.
        for (const GridPoint offset : {RIGHT, UP}) {
            const Chip* partner = partnerFor(board, cell, offset);
            if (partner && ChipKinds::isBallSpecialByType(partner->type)) {
                hint.insert(hint.end(), {cell, cell + offset});
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool Moves::isSwapBlocked(const Board& board, GridPoint first, GridPoint second, bool canMatch) {
    return board.walls && first != second && board.walls->isSwapBlocked(first, second, canMatch);
}

bool Moves::makesLine(const Board& board, GridPoint target, const Chip* mover, bool alongRow,
                      std::vector<GridPoint>& partners) {
    // The mover is read for its cell here, so null must be ruled out first; without walls
    // `canSwap` refuses it.
    if (board.walls && (!mover || isSwapBlocked(board, mover->position, target))) {
        return false;
    }
    if (!canSwap(board, mover) || !canSwap(board, board.chips[target])) {
        return false;
    }
    std::vector<GridPoint> run;
    bool hasLineMaker = false;
    // The target's own cell is skipped, so chips at -1 and 1 count as neighbours, while a gap
    // empties the run: matches at -2 and 1 alone give no line.
    for (const int distance : {-2, -1, 1, 2}) {
        const GridPoint cell = target + (alongRow ? GridPoint{distance, 0} : GridPoint{0, distance});
        const Chip* chip = board.chips[cell];
        // The mover leaves its cell, so it cannot be its own partner.
        if (!chip || chip == mover || chip->colorId != mover->colorId) {
            run.clear();
            hasLineMaker = false;
            continue;
        }
        run.push_back(cell);
        hasLineMaker = hasLineMaker || makesLines(chip);
        if (run.size() != 2 || !hasLineMaker) {
            continue;
        }
        if (!isBetweenWalls(board, target, board.chips[run[0]], board.chips[run[1]], true)) {
            partners.insert(partners.end(), run.begin(), run.end());
            return true;
        }
        // Walls spoil this pair; dropping its first chip lets the second pair with the next match,
        // as -1 with 1 after -2 with -1.
        run.erase(run.begin());
    }
    return false;
}

std::vector<GridPoint> Moves::first(const Board& board, const Grid<bool>& swapBlocked) {
    std::vector<GridPoint> hint;
    for (const GridPoint cell : board.chips.points()) {
        for (const auto& attempt : TRIES) {
            // The list starts anew with the mover's cell; `makesLine` adds two more only when it
            // succeeds.
            hint = {cell + attempt.from};
            if (makesLine(board, cell, board.chips[cell + attempt.from], attempt.alongRow, hint)) {
                return hint;
            }
        }
        hint.clear();
        if (board.chips[cell] && !swapBlocked[cell] && pairsSpecials(board, cell, hint)) {
            return hint;
        }
    }
    return hint;
}

} // namespace skyrowan
