/*
 * Decides on the chips' records when the markers jump and onto which carriers, and leaves the
 * visible changes to the hands it is given. A marker is tied to its carrier by chip id, 0 meaning
 * none, and that number settles both whether it takes a hit and whether a departing blocker
 * concerns it.
 */
#include "game/board/Markers.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/QueueEvent.h"

#include <algorithm>
#include <functional>

namespace skyrowan {

bool Markers::isCarrier(const Chip* blocker) {
    return blocker && (blocker->type == ChipKinds::WRAPPER || blocker->type == ChipKinds::WRAPPER_CLONE);
}

bool Markers::isStanding(const Chip* carrier) {
    return carrier && !carrier->blowed && !carrier->removed && !carrier->destroyed;
}

void Markers::ride(Chip& marker, const Chip* carrier) noexcept {
    marker.carrier = carrier ? carrier->chipId : 0;
}

bool Markers::takesHit(const Chip& marker) noexcept {
    return marker.carrier == 0;
}

bool Markers::carrierLeaves(const Chip& marker, const Chip& blocker, RideHands& hands) {
    if (marker.carrier == 0 || marker.carrier != blocker.chipId) {
        return false;
    }
    hands.takeCarrierCell(blocker.position);
    return true;
}

bool Markers::jumpsNow(Countdown& countdown) {
    // With an interval of 2 the count goes 1, 0, -1 over three runs, so the third jumps and sets
    // it back to 2.
    if (--countdown.left >= 0) {
        return false;
    }
    countdown.left = countdown.interval;
    return true;
}

std::vector<Markers::Jump> Markers::jumps(const std::vector<const Chip*>& carriers, const Grid<Chip*>& blockers) {
    std::vector<const Chip*> free;
    for (const GridPoint cell : blockers.points()) {
        const Chip* blocker = blockers[cell];
        if (isCarrier(blocker) && std::ranges::count(carriers, blocker) == 0) {
            free.push_back(blocker);
        }
    }
    // Stable, so that carriers with equal charges keep the grid's order.
    std::ranges::stable_sort(free, std::greater{}, &Chip::charges);
    std::vector<Jump> jumps;
    for (std::size_t marker = 0; marker < std::min(free.size(), carriers.size()); ++marker) {
        // Carriers are paired by index: of three markers whose second has lost its carrier, the
        // first and third take free[0] and free[2], and free[1] goes unused.
        if (isStanding(carriers[marker])) {
            jumps.push_back({marker, free[marker]->position});
        }
    }
    return jumps;
}

Timeline::CallId Markers::carryOut(const std::vector<Jump>& jumps, Timeline& timeline, JumpHands& hands) {
    for (const Jump& jump : jumps) {
        hands.jump(jump);
    }
    return timeline.after(JUMP_SECONDS, [] { context().bus().dispatch(QueueEvent::ACTION_COMPLETE); });
}

} // namespace skyrowan
