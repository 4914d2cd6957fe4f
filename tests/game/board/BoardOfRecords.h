/*
 * Builds a square grid of chips from text for tests that need no views. The deque owns the chips,
 * and the grid holds pointers into it that the line search and the move rules read.
 */
#pragma once

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Lines.h"
#include "game/board/Moves.h"
#include "game/board/Walls.h"

#include <deque>
#include <string>
#include <vector>

namespace skyrowan {

/// Chips on a board of records alone, from rows of colours written top row first; "." is an empty cell.
class BoardOfRecords {
public:
    explicit BoardOfRecords(std::vector<std::string> rows) : chips(static_cast<int>(rows.size())), walls(chips.size()) {
        for (int row = 0; row < chips.size(); ++row) {
            // The number of rows sets both sides, so each string needs at least that many
            // characters. With three rows, row 0 reads rows[2], the bottom one.
            const std::string& text = rows[static_cast<std::size_t>(chips.size() - 1 - row)];
            for (int column = 0; column < chips.size(); ++column) {
                if (text[static_cast<std::size_t>(column)] != '.') {
                    // Growing a deque at its end leaves its elements in place, so the pointers
                    // already in the grid stay valid.
                    Chip& chip = _held.emplace_back();
                    chip.type = ChipKinds::SIMPLE;
                    chip.colorId = text[static_cast<std::size_t>(column)] - '0';
                    chip.position = {column, row};
                    chips.set(chip.position, &chip);
                }
            }
        }
    }

    std::vector<Line> lines() {
        matched = Grid<int>(chips.size());
        return Lines::find(chips, walls, matched);
    }
    Moves::Board forMoves() const { return {chips, covered, &walls}; }
    // The cell must hold a chip, since its pointer is dereferenced unchecked.
    Chip& at(int column, int row) { return *chips[{column, row}]; }

    Grid<Chip*> chips;
    Walls walls;
    Grid<bool> covered{chips.size()};
    Grid<int> matched;

private:
    std::deque<Chip> _held;
};

} // namespace skyrowan
