#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <vector>

namespace skyrowan {

/// When a colour bomb strikes each of its targets, on the board's clock: the flights set off in an order drawn from
/// the general random source, each after a stagger of its distance from the bomb, and strike a flight's time after
/// they set off; the blast is over some units of stagger after the farthest has set off, and a flight's time later.
class BombStrikes {
public:
    /// Units of stagger from the farthest flight's start to the blast's end, a flight's time aside.
    static constexpr double TRAILING_UNITS = 2;

    struct Strike {
        /// The target, by its place in the list given.
        std::size_t target = 0;
        /// From the blast's start to its flight's.
        double start = 0;

        bool operator==(const Strike&) const = default;
    };

    struct Plan {
        /// In the order that they are set going.
        std::vector<Strike> strikes;
        /// From a flight's start to its strike.
        double flight = 0;
        /// From the blast's start to its end.
        double end = 0;
    };

    BombStrikes() = delete;

    /// The strikes on the targets' cells from the bomb's: each waits `unit` for each cell of its straight distance
    /// but one, so that a neighbour's flight sets off at once.
    static Plan plan(const std::vector<GridPoint>& targets, GridPoint bomb, double unit, double flight);
};

} // namespace skyrowan
