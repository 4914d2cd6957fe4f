#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;
class Value;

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

    /// The rhythm of a bomb's blast, read by the board from the bomb's entry of the animations' settings, which its
    /// views read too.
    struct Rhythm {
        static constexpr std::string_view ENTRY = "BallBombMobile";
        /// A decoration flight of a blast of two bombs is staggered by this much more than a coloured strike.
        static constexpr double DECORATION_EXTRA_UNIT = 0.5;

        /// From the entry; a member that is missing, or no number, keeps its default.
        static Rhythm read(const Value& entry);

        /// The unit by which the strikes are staggered, of a coloured blast or of two bombs'.
        double unit(bool colored) const { return colored ? coloredUnit : fieldUnit; }
        /// Where a dormant view shows the bomb its strikes are staggered at random (`scattered`).
        bool scatters() const { return viewIndex != 0; }

        /// The view that shows the bomb ("viewControllerIndex"): 0 the shipped one, 1 and 2 the dormant ones.
        unsigned viewIndex = 0;
        /// From the start of a flight to its hit ("delay"), and of a coloured strike of a dormant view's
        /// ("delayColored").
        double flight = 1;
        double coloredFlight = 1;
        /// "particleDelay" and "coloredParticleDelay".
        double fieldUnit = 0;
        double coloredUnit = 0;
    };

    BombStrikes() = delete;

    /// The plan of a blast at those targets, by the rhythm: by distance from the bomb's cell, or scattered where a
    /// dormant view shows the bomb, whose blast's state waits `trailing` before it calls back.
    static Plan of(const std::vector<const Chip*>& targets, GridPoint bomb, const Chip* blower, bool colored,
                   const Rhythm& rhythm, double trailing);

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
