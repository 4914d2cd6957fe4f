#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace skyrowan {

struct Cell;
struct Chip;

/// The balls that obstacles may take, cover or change, read on the records: the balls that a generator changes, that
/// an ember jumps onto and that the boss throws at, and the cells that a spreading blocker grows onto.
class FreeBalls {
public:
    using Cells = std::vector<GridPoint>;

    FreeBalls() = delete;

    /// A ball that stands free: not a crawler, time bomb, licorice or kind that blows never take, not moving, and
    /// under no blocker.
    static bool isFree(const Chip* ball, const Chip* blocker);
    /// The cells of every free ball, column by column from the bottom.
    static Cells of(const Grid<Chip*>& balls, const Grid<Chip*>& blockers);
    /// Those that are not on a conveyor.
    static Cells offConveyors(const Grid<Chip*>& balls, const Grid<Chip*>& blockers, const Grid<const Cell*>& cells);
    /// Which of `count` a draw in [0, 1) picks.
    static std::size_t pick(double draw, std::size_t count);

    /// A spreading blocker may grow onto the cell: a ball stands there, no blocker, and it is no licorice, drop item or
    /// puzzle piece, nor on a conveyor.
    static bool canOvergrow(const Chip* ball, const Chip* blocker, const Cell* cell);
    /// The cell that a spreading blocker offers to grow onto: the first of its left, right, lower and upper
    /// neighbours that it may grow onto.
    static std::optional<GridPoint> growthOf(GridPoint spreader, const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                                             const Grid<const Cell*>& cells);
};

} // namespace skyrowan
