/*
 * Judges whether moving chips about can help a board, and rearranges it by random exchanges.
 * neededColors, hasRoomForLine and hasSpecialPair only read the board, while rearrange changes it,
 * mixing passes of exchanges with searches for a move. Exchanges and the final restoring both go
 * through place, which keeps the grid and each chip's own position in agreement. One Result
 * gathers the outcome across the passes.
 */
#include "game/board/Shuffle.h"

#include "engine/core/Numbers.h"
#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <algorithm>
#include <map>

namespace skyrowan {

namespace {

/// On a board of few balls nearly every pass misses them all, so passes and searches are bounded apart.
constexpr int MOST_PASSES = 100'000;
constexpr int MOST_SEARCHES = 2'000;

bool staysPut(const Chip& chip) {
    return chip.type == ChipKinds::LICORICE || ChipKinds::isBallNotBlowedByType(chip.type);
}

GridPoint randomCell(int size) {
    const int x = toInt32(Chance::random() * size);
    return {x, toInt32(Chance::random() * size)};
}

} // namespace

std::optional<Shuffle::Recoloring> Shuffle::neededColors(const Board& board) {
    struct Count {
        int balls = 0;
        bool makesLines = false;
    };
    std::map<int, Count> counts;
    for (const GridPoint cell : board.chips.points()) {
        const Chip* chip = board.chips[cell];
        // A blocked chip counts towards its colour even where its cell is not open, although the
        // shuffle cannot move it there.
        if (chip && !staysPut(*chip) && (board.open[cell] || chip->blocked)) {
            ++counts[chip->colorId].balls;
            counts[chip->colorId].makesLines |= ChipKinds::isBallColoringAndCombinatingByType(chip->type);
        }
    }
    int total = 0;
    // The starting count is what a colour with no balls would lack, so the first line-making
    // colour replaces it; ties keep the lower colour. With two balls of colour 1 and one of colour
    // 4, the total is 3 and the answer is colour 1, lacking 1.
    Recoloring best{.count = MIN_MATCH_AMOUNT};
    for (const auto& [color, count] : counts) {
        if (count.makesLines) {
            total += count.balls;
            const int missing = std::max(MIN_MATCH_AMOUNT - count.balls, 0);
            best = missing < best.count ? Recoloring{color, missing} : best;
        }
    }
    return total < MIN_MATCH_AMOUNT ? std::nullopt : std::optional(best);
}

bool Shuffle::hasRoomForLine(const Board& board) {
    const auto isUsable = [&](GridPoint cell) {
        const Chip* chip = board.chips[cell];
        return chip && ChipKinds::isBallColoringByType(chip->type) && board.open[cell];
    };
    const auto hasRoom = [&](GridPoint start, GridPoint step) {
        const GridPoint across{step.y, step.x};
        int length = 0;
        bool hasSide = false;
        // The run is measured only forward from its start, but every cell is tried as a start, so
        // each run is also measured whole. Four cells with none beside them fail; three with one
        // beside any of them pass.
        for (GridPoint cell = start; isUsable(cell); cell = cell + step) {
            ++length;
            hasSide = hasSide || isUsable(cell + across) || isUsable(cell - across);
        }
        return length >= (hasSide ? MIN_MATCH_AMOUNT : MIN_MATCH_AMOUNT + 2);
    };
    return std::ranges::any_of(board.chips.points(), [&](GridPoint cell) {
        return hasRoom(cell, {0, 1}) || hasRoom(cell, {1, 0});
    });
}

bool Shuffle::hasSpecialPair(const Board& board) {
    int halves = 0;
    for (const GridPoint cell : movableCells(board)) {
        const std::string& type = board.chips[cell]->type;
        if (ChipKinds::isBallSpecialAndCombinatingByType(type)) {
            // A BOMB fills both halves, so one alone is enough; other types need a second,
            // anywhere among the movable cells.
            halves += type == ChipKinds::BOMB ? 2 : 1;
        }
    }
    return halves >= 2;
}

bool Shuffle::isMovable(const Board& board, GridPoint cell) {
    const Chip* chip = board.chips[cell];
    return chip && !staysPut(*chip) && board.open[cell];
}

std::vector<GridPoint> Shuffle::movableCells(const Board& board) {
    auto cells = board.chips.points();
    std::erase_if(cells, [&](GridPoint cell) { return !isMovable(board, cell); });
    return cells;
}

Shuffle::Result Shuffle::rearrange(Board& board, const Recoloring& needed) {
    Result result;
    const std::vector<GridPoint> cells = movableCells(board);
    const auto canBeRecolored = [&](GridPoint cell) { return board.chips[cell]->colorId != needed.color; };
    if (cells.empty() || std::ranges::count_if(cells, canBeRecolored) < needed.count) {
        return result;
    }
    const Grid<Chip*> before = board.chips;
    for (int pass = 0, searches = 0; pass < MOST_PASSES && searches < MOST_SEARCHES; ++pass) {
        ++result.passes;
        // The first pass searches even if it changed nothing, later ones only after an exchange.
        // With balls to recolour, that first search ends the loop whatever it finds, so found can
        // be true with an empty hint.
        if (exchangeAtRandom(board, cells.size(), result) || pass == 0) {
            ++searches;
            if (search(board, result) || needed.count > 0) {
                result.found = true;
                return result;
            }
        }
    }
    // Exchanges stay among these cells, so resetting them restores the whole board; result.moved
    // keeps its chips.
    for (const GridPoint cell : cells) {
        place(board, before[cell], cell, result);
    }
    return result;
}

bool Shuffle::search(const Board& board, Result& result) {
    if (!board.searches) {
        return false;
    }
    result.searched = true;
    result.hint.clear();
    for (const GridPoint cell : Moves::first({board.chips, board.covered, board.walls}, board.swapBlocked)) {
        result.hint.push_back(board.chips[cell]);
    }
    return !result.hint.empty();
}

bool Shuffle::exchangeAtRandom(Board& board, std::size_t attempts, Result& result) {
    bool hasChanged = false;
    for (std::size_t attempt = 0; attempt < attempts; ++attempt) {
        const GridPoint first = randomCell(board.chips.size());
        const GridPoint second = randomCell(board.chips.size());
        // Equal cells are refused, since swapping a chip with itself would report a change and use
        // up a search.
        if (first != second && isMovable(board, first) && isMovable(board, second)) {
            Chip* chip = board.chips[first];
            place(board, board.chips[second], first, result);
            place(board, chip, second, result);
            hasChanged = true;
        }
    }
    return hasChanged;
}

void Shuffle::place(Board& board, Chip* chip, GridPoint cell, Result& result) {
    board.chips.set(cell, chip);
    if (chip->position != cell) {
        chip->position = cell;
        result.moved.insert(chip);
    }
}

} // namespace skyrowan
