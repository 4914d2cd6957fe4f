#pragma once

#include "game/board/Gravity.h"

#include <functional>
#include <optional>

namespace skyrowan {

class Timeline;

/// Where a crawler goes on its step down the board, read on the records. It changes places with the chip below it,
/// or with the chip at a drawn portal's exit when it stands on the entrance, passing over holes; with no chip there
/// it walks down to the first free cell; a wall between keeps it where it is, and it leaves the board once only holes
/// lie below it. The board carries the step out on its timeline, moving the records and cells as the step's times
/// come, and tells the crawler's view what to show; the board's turn (`CrawlerTurn`) answers the post-move step.
class Crawlers {
public:
    /// A step by which a crawler changes places with the chip below it.
    struct Swap {
        enum Kind {
            /// With the chip below, past holes.
            PLAIN,
            /// With the chip at the exit of the drawn portal that it stands on.
            THROUGH_PORTAL,
            /// A wall between keeps it where it is.
            HELD_BY_WALL,
        };
        Kind kind = PLAIN;
        /// The chip's cell.
        GridPoint with;

        bool operator==(const Swap&) const = default;
    };

    /// A step of a crawler that has no chip below it to change places with, once the board has looked for lines.
    struct Walk {
        enum Kind {
            /// It walks down its column to the free cell that `walkDown` finds, if any.
            DOWN,
            /// It comes out of the exit of the drawn portal that it stands on, which is free.
            THROUGH_PORTAL,
            /// A wall below it keeps it where it is.
            HELD_BY_WALL,
        };
        Kind kind = DOWN;
        /// The portal's exit.
        GridPoint to;

        bool operator==(const Walk&) const = default;
    };

    /// A step that moves the crawler, as the board carries it out.
    struct Step {
        enum Kind {
            /// It changes places with the chip below at once, and both slide for the step's time.
            SWAP,
            /// Both fade out for a quarter of the step's time, change places, and come out for another quarter.
            SWAP_THROUGH_PORTAL,
            /// It walks down to the free cell for the step's time, and takes it as it comes.
            WALK,
            /// It fades out for a quarter of the step's time and comes out of the portal's exit for another, which
            /// it takes as it comes.
            WALK_THROUGH_PORTAL,
        };
        Kind kind = SWAP;
        /// The crawler's cell.
        GridPoint from;
        /// The cell of the chip that it changes places with, or the one that it goes to.
        GridPoint to;
        /// The time of the whole step.
        double seconds = 0;

        /// Each of the two parts of a step through a portal.
        double leg() const { return seconds / 4; }
        bool operator==(const Step&) const = default;
    };

    /// What a step does to the board and to its views, in the order that the step comes to each.
    class Stage {
    public:
        virtual ~Stage() = default;
        /// The step begins: the crawler, and the chip that it goes through a portal with, are on their way, and
        /// their views begin to show it.
        virtual void setOff(const Step& step) = 0;
        /// A step through a portal has come to it: what goes through is on the other side from now on.
        virtual void pass(const Step& step) = 0;
        /// The chips on the two cells change places, their records and the cells that hold them.
        virtual void exchange(GridPoint crawler, GridPoint other) = 0;
        /// After the exchange: the views show the chips coming to their new cells, and a swap waits for its end.
        virtual void changedPlaces(const Step& step) = 0;
        /// A walking crawler takes its new cell.
        virtual void move(GridPoint to) = 0;
        /// A walk or a swap through a portal is over.
        virtual void arrive(const Step& step) = 0;
    };

    /// How long a crawler that a wall keeps where it is holds its turn before the turn is answered.
    static constexpr double WALL_STAY_SECONDS = 0.05;

    Crawlers() = delete;

    /// A wall keeps the crawler where it is (`Swap::HELD_BY_WALL`, `Walk::HELD_BY_WALL`): the turn is answered once
    /// the stay is up, on the main clock, where the game's rules put that wait, once the steps of all the crawlers of
    /// the turn have begun.
    static void stayForWall(Timeline& mainClock, std::function<void()> answer);

    /// Carries the step out on the board's timeline, telling the stage as the step comes to each of its parts. A
    /// plain swap ends with the turn's swap of the two chips, the others by a call on the timeline.
    static void carryOut(const Step& step, Timeline& timeline, Stage& stage);

    /// The crawler's step on the cell, on a board of that many rows, when a chip below it is there to change places
    /// with (`chipBelow`).
    static std::optional<Swap> swapOf(const Gravity::Board& board, GridPoint crawler, int rows);
    /// The crawler's step on the cell when it has no chip to change places with and is not at the bottom.
    static Walk walkOf(const Gravity::Board& board, GridPoint crawler);

    /// A hole that a crawler passes over.
    static bool isGap(const Gravity::Board& board, GridPoint cell);
    /// The exit of a drawn portal whose entrance stands on the cell.
    static std::optional<GridPoint> drawnExit(const Gravity::Board& board, GridPoint cell);
    /// The next cell down from the cell: a drawn portal's exit, or else the one below; none from the bottom row.
    static std::optional<GridPoint> nextCellDown(const Gravity::Board& board, GridPoint from);
    /// The cell of the chip that a crawler on the cell would change places with: the first one down, past holes, on
    /// a board of that many rows; none where a blocker stands in the way, or the chip there is missing, a crawler,
    /// moving, being swapped or blown.
    static std::optional<GridPoint> chipBelow(const Gravity::Board& board, GridPoint crawler, int rows);
    /// The free cell that a crawler on the cell walks down to when no chip is below it; none when a blocker other
    /// than a hole, or another crawler, stands in the way first, or no cell below is free.
    static std::optional<GridPoint> walkDown(const Gravity::Board& board, GridPoint crawler);
    /// Only holes lie below the crawler's cell in its column.
    static bool isAboveOnlyGaps(const Gravity::Board& board, GridPoint crawler);
    /// A wall closes the way between the two cells.
    static bool isWallBetween(const Gravity::Board& board, GridPoint from, GridPoint to);
};

} // namespace skyrowan
