#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstdint>
#include <vector>

namespace skyrowan {

/// A chip's fall as the board tells it: the chip goes from its cell by these cells to the last, starting then, and
/// each step takes as long. A slide down past a corner and a spawned chip's way in are steps of a fall like the others.
struct Fall {
    /// How the chip comes into a cell of its way.
    enum class Entry {
        /// From the cell above.
        Down,
        /// From the cell above and beside it, round a corner.
        Slide,
        /// Out of the portal's exit on the cell: it shows one cell above and comes down into it.
        Portal,
        /// From the spawn point above the cell, where it appeared.
        Spawn,
    };

    struct Step {
        GridPoint cell;
        Entry entry = Entry::Down;
    };

    /// The id of the chip.
    std::uint64_t chip = 0;
    GridPoint from;
    /// The last is where it lands.
    std::vector<Step> steps;
    /// The portals' entrances that it leaves by, in their order.
    std::vector<GridPoint> entrances;
    /// How long it waits to set off, behind the falls that its column has already set off in the same pass.
    double delay = 0;
    /// On the board's timeline, once it has set off.
    double startsAt = 0;
    double stepSeconds = 0;

    GridPoint landing() const { return steps.back().cell; }
    double seconds() const { return static_cast<double>(steps.size()) * stepSeconds; }
    double landsAt() const { return startsAt + seconds(); }
};

} // namespace skyrowan
