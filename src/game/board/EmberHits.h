#pragma once

#include <string_view>

namespace skyrowan {

struct Chip;
class Timeline;

/// A hit on an ember, decided on its record and the board's timeline: the hit holds it, another meanwhile taking
/// nothing, while its blow shows, and the weakest holds the field too; once the blow has lasted its length the weakest
/// goes, and a stronger one gives way to the ember of one layer less (`BLOCKER_BLOWED`, which counts for no goal).
/// Whoever shows the ember carries out what the board tells it (`Hands`).
class EmberHits {
public:
    /// What the board asks of whoever shows the ember, in the order that a hit does it.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The field waits for it while its blow shows.
        virtual void setBusyState() = 0;
        /// Its sound and its blow: answers how long the blow lasts on the board's clock, none where it plays none.
        virtual double blowAnimation() = 0;
        /// The field waits for it no more.
        virtual void setIdleState() = 0;
        /// Its own blow: to the goals and off the board.
        virtual void go() = 0;
        /// The ember of one layer less takes its cell, and its count of moves.
        virtual void takeLayer() = 0;
    };

    EmberHits() = delete;

    /// Only the ember of one layer holds the field while its blow shows.
    static bool holdsField(std::string_view type);
    /// A hit reaches an ember that stands on its cell. One that flies (arriving or jumping), or that a hit holds,
    /// takes nothing. The hands must stand until its blow is over, as a timeline that keeps its calls' receiver keeps
    /// them.
    static void hit(Chip& ember, bool flying, Timeline& timeline, Hands& hands);
};

} // namespace skyrowan
