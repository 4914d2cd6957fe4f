#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <vector>

namespace skyrowan {

struct Chip;

/// When a colour bomb strikes each of its targets, on the board's clock: the flights set off in an order drawn from
/// the general random source, each after a stagger of its distance from the bomb, and strike a flight's time after
/// they set off; the blast is over some units of stagger after the farthest has set off, and a flight's time later.
/// The bomb's dormant views stagger the flights at random instead (`scattered`).
class BombStrikes {
public:
    /// Units of stagger from the farthest flight's start to the blast's end, a flight's time aside.
    static constexpr double TRAILING_UNITS = 2;

    struct Strike {
        /// The target, by its place in the list given.
        std::size_t target = 0;
        /// From the blast's start to its flight's.
        double start = 0;
        /// Another colour bomb, which is not struck but set off by its own blow at the start (at once for a start of
        /// 0), and takes no flight.
        bool ownBlow = false;

        bool operator==(const Strike&) const = default;
    };

    struct Plan {
        /// In the order that they are set going.
        std::vector<Strike> strikes;
        /// From a flight's start to its strike.
        double flight = 0;
        /// From the blast's start to its end.
        double end = 0;
        /// Flights that only show, to targets that a blast of two bombs strikes all together; in the order that they
        /// are set going.
        std::vector<Strike> decorations;
        /// From the blast's start to the latest stagger that it drew.
        double latest = 0;
    };

    /// The numbers of a blast that is staggered at random.
    struct Scatter {
        /// The unit of stagger: of each strike in a coloured blast, else the wait before all strike together.
        double unit = 0;
        /// From a coloured strike's flight to its hit, and of a blast of two bombs a part of its length.
        double flight = 0;
        /// The unit of stagger of the decoration flights of a blast of two bombs.
        double decorationUnit = 0;
        /// From the last flight's hit to the blast's end.
        double trailing = 0;
    };

    BombStrikes() = delete;

    /// The strikes on the targets' cells from the bomb's: each waits `unit` for each cell of its straight distance
    /// but one, so that a neighbour's flight sets off at once.
    static Plan plan(const std::vector<GridPoint>& targets, GridPoint bomb, double unit, double flight);
    /// The strikes on the targets of the bomb's dormant views, by the targets' records: in an order drawn from the
    /// general source, set going from the last drawn. In a coloured blast each waits a random 1 to 5 units and strikes
    /// a flight's time later, and the blast is over a flight's time and the trailing wait after the latest stagger
    /// drawn. With two bombs each target that is no bomb first draws a decoration flight of 1 to 5 decoration units,
    /// in the order drawn, then all are struck together after one unit, hit as they are struck, and the blast is over
    /// a flight's time and the trailing wait after its start. A colour bomb other than the blower is left to its own
    /// blow.
    static Plan scattered(const std::vector<const Chip*>& targets, const Chip* blower, bool colored,
                          const Scatter& scatter);
};

} // namespace skyrowan
