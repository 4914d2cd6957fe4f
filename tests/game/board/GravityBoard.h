/*
 * Turns a drawing in text into the grids that Gravity reads, so that a test can show its board as
 * it looks. The constructor makes the records and points the grids at them; a test may then add
 * spawn points, portals, walls or markers, and fall() asks Gravity for a chip's path over the
 * result.
 */
#pragma once

#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Gravity.h"
#include "game/board/Walls.h"

#include <deque>
#include <string>
#include <vector>

namespace skyrowan {

using Cells = std::vector<GridPoint>;

/// A board of records from rows written top row first: a digit is a ball, "." an empty cell, "#" a cell under a
/// blocker that stops falls, "o" a hole that a portal's entrance may stand on, and " " no cell at all.
class GravityBoard {
public:
    explicit GravityBoard(std::vector<std::string> rows)
        : cells(static_cast<int>(rows.size())), balls(cells.size()), blockers(cells.size()), markers(cells.size()),
          walls(cells.size()) {
        for (int row = 0; row < cells.size(); ++row) {
            // Row 0 is the bottom, so with three rows the text at index 2 fills y = 0. The board
            // is square: each text needs at least as many characters as there are rows.
            const std::string& text = rows[static_cast<std::size_t>(cells.size() - 1 - row)];
            for (int column = 0; column < cells.size(); ++column) {
                const char symbol = text[static_cast<std::size_t>(column)];
                const GridPoint point{column, row};
                if (symbol == ' ') {
                    continue;
                }
                Cell& cell = _cells.emplace_back();
                cell.position = point;
                cells.set(point, &cell);
                if (symbol == '#' || symbol == 'o') {
                    Chip& blocker = _chips.emplace_back();
                    blocker.type = symbol == '#' ? ChipKinds::WRAPPER : ChipKinds::WHOLE;
                    blockers.set(point, &blocker);
                } else if (symbol != '.') {
                    Chip& ball = _chips.emplace_back();
                    ball.type = ChipKinds::SIMPLE;
                    ball.colorId = symbol - '0';
                    ball.position = point;
                    balls.set(point, &ball);
                }
            }
        }
    }

    // The grids hold const pointers, but the records themselves are not const, so a test may
    // change them through these two. The point must hold a cell or a ball.
    Cell& cell(GridPoint point) { return const_cast<Cell&>(*cells[point]); }
    Chip& ball(GridPoint point) { return const_cast<Chip&>(*balls[point]); }
    /// A spawn point above each of the columns.
    void feed(std::initializer_list<int> columns) {
        for (const int x : columns) {
            cell({x, cells.size() - 1}).isCreationCell = true;
        }
    }
    void link(GridPoint entrance, GridPoint exit, bool drawn = true) {
        // Both ends are written, each naming the other. A cell has one end of each sort, so
        // linking an entrance again replaces its exit.
        cell(entrance).teleportIn = Cell::PortalEnd{exit, drawn};
        cell(exit).teleportOut = Cell::PortalEnd{entrance, drawn};
    }
    Gravity::Grids board(bool withWalls = false) const {
        return {cells, balls, blockers, markers, withWalls ? &walls : nullptr};
    }
    // The path leaves out the starting cell, and is empty when the chip stays. Entrances listed in
    // entered are not gone through again.
    Cells fall(GridPoint from, bool withWalls = false, const Cells& entered = {}) const {
        Cells path;
        Gravity::checkPossiblePath(board(withWalls), from, path, entered);
        return path;
    }

    Grid<const Cell*> cells;
    Grid<const Chip*> balls;
    Grid<const Chip*> blockers;
    Grid<bool> markers;
    Walls walls;

private:
    // Deques, because adding to their end moves no record; the grids keep plain pointers to them.
    std::deque<Cell> _cells;
    std::deque<Chip> _chips;
};

} // namespace skyrowan
