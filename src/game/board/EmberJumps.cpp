/*
 * Carries an ember through the air by timeline calls that look at the target again when the time
 * is up. A jump that misses its ball schedules another through jump(), until land() ends the
 * chain.
 */
#include "game/board/EmberJumps.h"

#include "game/board/Chip.h"
#include "game/board/Timeline.h"

namespace skyrowan {

void EmberJumps::carryOut(GridPoint ember, double seconds, Timeline& timeline, Stage& stage) {
    jump(ember, seconds, true, timeline, stage);
}

void EmberJumps::flyIn(double seconds, Timeline& timeline, FlyIn& stage) {
    timeline.after(stage.flyPicture(seconds), [&stage] { stage.arrive(stage.target().position); });
}

EmberJumps::Arrival EmberJumps::arrivalOf(const Chip& ball, GridPoint aimedAt) {
    // Place is compared before `destroyed`, so a ball being removed on the aimed cell still gives
    // LANDS.
    if (ball.position == aimedAt) {
        return Arrival::LANDS;
    }
    return ball.destroyed ? Arrival::REDRAWS : Arrival::FOLLOWS;
}

void EmberJumps::jump(GridPoint ember, double seconds, bool first, Timeline& timeline, Stage& stage) {
    // Copied now, since the target's record may change during the flight; each further jump takes
    // a fresh copy.
    const GridPoint aimedAt = stage.target().position;
    stage.setOff(seconds, first);
    timeline.after(seconds, [ember, seconds, aimedAt, &timeline, &stage] {
        switch (arrivalOf(stage.target(), aimedAt)) {
        case Arrival::LANDS:
            return stage.land(aimedAt);
        case Arrival::FOLLOWS:
            return jump(ember, seconds, false, timeline, stage);
        case Arrival::REDRAWS:
            if (stage.aimAtFreeBall()) {
                return jump(ember, seconds, false, timeline, stage);
            }
            return stage.land(ember);
        }
    });
}

} // namespace skyrowan
