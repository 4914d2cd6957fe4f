#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace skyrowan {

class Walls;
struct Cell;
struct Chip;

/// Where falling chips go, read on the records of the cells and of what stands on them: whether a chip can still come
/// down to a cell, and the cells of a chip's fall, one after the other.
class Gravity {
public:
    /// What gravity reads of the board, as it stands when it is asked.
    class Board {
    public:
        explicit Board(const Walls* walls = nullptr) : walls(walls) {}
        virtual ~Board() = default;

        /// The cell's record; none where the board has no cell.
        virtual const Cell* cell(GridPoint point) const = 0;
        /// The record of the ball on the cell.
        virtual const Chip* ball(GridPoint point) const = 0;
        /// The record of the blocker on the cell.
        virtual const Chip* blocker(GridPoint point) const = 0;
        /// A movable marker stands on the cell.
        virtual bool marker(GridPoint point) const = 0;

        /// The walls, on a board that has them; none on one without, where no side is ever closed.
        const Walls* walls = nullptr;
    };

    /// A board of records held in grids.
    class Grids : public Board {
    public:
        Grids(const Grid<const Cell*>& cells, const Grid<const Chip*>& balls, const Grid<const Chip*>& blockers,
              const Grid<bool>& markers, const Walls* walls = nullptr)
            : Board(walls), _cells(cells), _balls(balls), _blockers(blockers), _markers(markers) {}

        const Cell* cell(GridPoint point) const override { return _cells[point]; }
        const Chip* ball(GridPoint point) const override { return _balls[point]; }
        const Chip* blocker(GridPoint point) const override { return _blockers[point]; }
        bool marker(GridPoint point) const override { return _markers[point]; }

    private:
        const Grid<const Cell*>& _cells;
        const Grid<const Chip*>& _balls;
        const Grid<const Chip*>& _blockers;
        const Grid<bool>& _markers;
    };

    Gravity() = delete;

    /// The blocker that stands on a cell makes it a hole of some sort.
    static bool isHole(const Chip* blocker);
    /// What stands on a cell keeps chips from falling into it or out of it: a blocker other than the movable net, a
    /// marker, or a blocked ball.
    static bool blocks(const Chip* blocker, const Chip* ball, bool marker);

    /// A hole of any sort.
    static bool isWhole(const Board& board, GridPoint cell) { return isHole(board.blocker(cell)); }
    static bool isBlocked(const Board& board, GridPoint cell) {
        return blocks(board.blocker(cell), board.ball(cell), board.marker(cell));
    }
    static bool isFree(const Board& board, GridPoint cell);
    /// The ball that took the cell as it set off to fall into it still stands on it.
    static bool isClaimed(const Board& board, GridPoint cell);
    /// A chip is in it or can still fall into it, straight down or through portals.
    static bool accessible(const Board& board, GridPoint cell);

    /// The next cell of a fall from the cell, if any. `mayEnter` is false where the chip has already gone through the
    /// portal's entrance on that cell since the board last rested.
    static std::optional<GridPoint> checkPossibleCell(const Board& board, GridPoint from, bool mayEnter = true);
    /// The cells of a fall from the cell, after those that it already holds, up to where there is no next cell or the
    /// next is one that it holds, which ends a loop of portals. `entered` are the entrances that the chip has gone
    /// through since the board last rested, which it does not take again.
    static void checkPossiblePath(const Board& board, GridPoint origin, std::vector<GridPoint>& path,
                                  const std::vector<GridPoint>& entered = {});

private:
    static bool isReachedOnWalk(const Board& board, GridPoint cell, std::uint64_t walk);
    static bool isOpen(const Board& board, GridPoint cell);
    /// An exit whose entrance a chip can still reach takes only the chips that come through it.
    static bool isFedByTeleport(const Board& board, GridPoint cell);
    static bool takesOrdinaryFall(const Board& board, GridPoint cell);
    static std::optional<GridPoint> checkTeleportCell(const Board& board, GridPoint from, bool mayEnter);
    static std::optional<GridPoint> checkBottomCell(const Board& board, GridPoint from);
    /// Down past the side cell, unless a chip can still come down into the side cell itself.
    static std::optional<GridPoint> checkDiagonalCell(const Board& board, GridPoint side);
    static bool checkPriorityFromTop(const Board& board, GridPoint side);
};

} // namespace skyrowan
