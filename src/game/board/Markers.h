#pragma once

#include "game/board/Timeline.h"
#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// Where the movable markers jump, read on the records: every so many runs of their step they jump together onto
/// the wrappers and cakes with the most charges that none of them rides. A marker takes no hit while it rides, and
/// takes its carrier's cell as the carrier goes. The jumps are carried out on the board's timeline, and the markers'
/// views fly and move as they are told.
class Markers {
public:
    /// What the board asks of whoever shows a riding marker as its carrier goes.
    class RideHands {
    public:
        virtual ~RideHands() = default;
        /// Into the carrier's cell in the grids, where it rides on until the field has fallen, and then stands alone
        /// (`ride` with none).
        virtual void takeCarrierCell(GridPoint cell) = 0;
    };

    /// The runs of the markers' step before they jump.
    struct Countdown {
        /// From the level: they jump on every run after that many; on every run at 0.
        int interval = 0;
        int left = 0;

        explicit Countdown(int runs = 0) : interval(runs), left(runs) {}
    };

    /// One marker's jump.
    struct Jump {
        /// Its place among the markers.
        std::size_t marker = 0;
        /// The cell of the carrier that it jumps onto.
        GridPoint onto;

        bool operator==(const Jump&) const = default;
    };

    /// What the board asks of whoever shows the markers as they jump.
    class JumpHands {
    public:
        virtual ~JumpHands() = default;
        /// The marker sets off for its new carrier, which it rides from now, and takes its cell in the grids; its
        /// view flies there for `JUMP_SECONDS`.
        virtual void jump(const Jump& jump) = 0;
    };

    /// How long the markers' jump lasts; their step of the post-move queue is answered once it is over.
    static constexpr double JUMP_SECONDS = 0.7;

    Markers() = delete;

    /// A wrapper or a cake, which a marker rides.
    static bool isCarrier(const Chip* blocker);
    /// The carrier still stands: not blown, removed or destroyed.
    static bool isStanding(const Chip* carrier);
    /// The marker rides the carrier, or stands alone with none.
    static void ride(Chip& marker, const Chip* carrier) noexcept;
    /// A marker takes hits only once it stands alone: not while it rides, nor in its gone carrier's cell until the
    /// field has fallen.
    static bool takesHit(const Chip& marker) noexcept;
    /// A blocker has left the board: where it is the marker's carrier, the marker takes its cell. Answers whether it
    /// did.
    static bool carrierLeaves(const Chip& marker, const Chip& blocker, RideHands& hands);
    /// Counts a run of the step: whether the markers jump now, which starts the count again.
    static bool jumpsNow(Countdown& countdown);
    /// The markers' jumps, given the carrier that each rides (none for one that stands on its own): the carriers
    /// that none rides, column by column from the bottom and then most charges first, go to the markers in turn;
    /// a marker whose carrier is gone stays, and leaves its carrier free for this jump.
    static std::vector<Jump> jumps(const std::vector<const Chip*>& carriers, const Grid<Chip*>& blockers);
    /// The markers jump, each in turn, and `QueueEvent::ACTION_COMPLETE` answers their step once `JUMP_SECONDS` are
    /// up on the board's timeline, also where none jumped. Answers the answer's call, which the level's end cancels.
    static Timeline::CallId carryOut(const std::vector<Jump>& jumps, Timeline& timeline, JumpHands& hands);
};

} // namespace skyrowan
