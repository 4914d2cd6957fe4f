#pragma once

#include "game/board/Blockers.h"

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
    /// What the board asks of whoever shows the ember: as a hit holds it, and then, for a stronger one, the ember of
    /// one layer less in its cell, with its count of moves.
    class Hands : public Blockers::HeldHands {
    public:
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
