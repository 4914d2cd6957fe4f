/*
 * Fills a pie slice by slice, then turns the full pie into a timed blast. Slices go in through
 * takeSlice, directly or by a booster's hit, and the last asks the view to wait for rest.
 * finalBlast only works out the drops and times; fire queues them, and each drop passes through
 * setOff and then strike. Those two share the count of flying drops.
 */
#include "game/board/Pies.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/FreeBalls.h"
#include "game/board/GameStates.h"
#include "game/board/Timeline.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

void strike(Pies::Blast& blast, std::size_t index, Pies::BlastHands& hands) {
    hands.mark(index);
    TurnState::ofLevel().setState(GameStates::BUSY);
    hands.strike(index);
    TurnState::ofLevel().countActive(-1);
    // Only drops in the air are counted, so each needs its one step up in setOff and one down
    // here; at zero the turn goes idle.
    if (--blast.inFlight == 0) {
        TurnState::ofLevel().setState(GameStates::IDLE);
        context().bus().dispatch(GameEvents::BALL_REMOVED);
    }
}

void setOff(Pies::Blast& blast, std::size_t index, double flight, Timeline& timeline, Pies::BlastHands& hands) {
    ++blast.inFlight;
    TurnState::ofLevel().countActive(1);
    hands.throwDrop(index);
    timeline.after(flight, [&blast, index, &hands] { strike(blast, index, hands); });
}

} // namespace

Pies::Slices::Slices(int parts) {
    for (int color = 1; color <= parts; ++color) {
        missing.push_back(color);
    }
}

bool Pies::collect(Slices& slices, int colorId) {
    return std::erase(slices.missing, colorId) > 0;
}

void Pies::takeSlice(Slices& slices, int colorId, Hands& hands) {
    if (std::ranges::count(slices.missing, colorId) == 0) {
        return;
    }
    // The slice is shown while it still counts as missing.
    hands.showSlice(colorId);
    collect(slices, colorId);
    hands.tellBlowing();
    if (slices.complete() && !slices.activated) {
        slices.activated = true;
        hands.waitForRest();
    }
}

void Pies::hit(Chip& pie, Slices& slices, Hands& hands, const std::function<double()>& draw) {
    if (pie.blower != ChipKinds::BOOSTER_BLOWER) {
        return;
    }
    pie.blower.clear();
    // A full pie yields no slice, yet the event below is still sent.
    if (const auto slice = boosterSlice(slices, draw)) {
        takeSlice(slices, *slice, hands);
    }
    context().bus().dispatch(GameEvents::BLOCKER_BLOWED, Value::map({{"type", pie.type}}));
}

std::optional<int> Pies::boosterSlice(const Slices& slices, const std::function<double()>& draw) {
    if (slices.complete()) {
        return std::nullopt;
    }
    const auto count = slices.missing.size();
    // A full pie has left above, so count - 1 cannot wrap. With colours 2, 4 and 5 missing, a pick
    // of 3 is held to index 2 and takes colour 5.
    return slices.missing[std::min(FreeBalls::pick(draw(), count), count - 1)];
}

Pies::Blast Pies::finalBlast(const Chip& pie, const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                             double particleDelay, double flight) {
    Blast blast;
    double farthest = 0;
    for (const GridPoint cell : blockers.points()) {
        const Chip* blocker = blockers[cell];
        const bool onBlocker = blocker && blocker != &pie && blocker->type != ChipKinds::WHOLE;
        if (!onBlocker && !balls[cell]) {
            continue;
        }
        // A cell 3 across and 4 down is 5 - 1 = 4 steps away, so its drop waits four delays. If it
        // is the farthest, that drop lands at four delays plus the flight, and the pulse comes at
        // six plus the flight.
        const double distance = std::hypot(cell.x - pie.position.x, cell.y - pie.position.y) - 1;
        farthest = std::max(farthest, distance);
        blast.drops.push_back({cell, onBlocker, distance * particleDelay, onBlocker ? blockers[cell] : balls[cell]});
    }
    blast.pulse = (farthest + 2) * particleDelay + flight;
    return blast;
}

void Pies::fire(Blast& blast, double flight, Timeline& timeline, BlastHands& hands) {
    for (std::size_t index = 0; index < blast.drops.size(); ++index) {
        timeline.after(blast.drops[index].setsOff,
                       [&blast, index, flight, &timeline, &hands] { setOff(blast, index, flight, timeline, hands); });
    }
    timeline.after(blast.pulse, [&hands] { hands.pulse(); });
}

} // namespace skyrowan
