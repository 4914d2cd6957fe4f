/*
 * Records the times of one run and sums its active seconds: start() opens the run, and
 * deactivate() closes a span and adds it to the total.
 */
#include "game/player/contracts/SessionInfoRecord.h"

namespace skyrowan {

void SessionInfoRecord::describe(Members<SessionInfoRecord>& members) {
    members.field("startTime", &SessionInfoRecord::startTime);
    members.field("activateTime", &SessionInfoRecord::activateTime);
    members.field("deactivateTime", &SessionInfoRecord::deactivateTime);
    members.field("totalTime", &SessionInfoRecord::totalTime);
}

bool SessionInfoRecord::compareByStartTimestamp(const Ref<SessionInfoRecord>& first,
                                                const Ref<SessionInfoRecord>& second) {
    // A null record ranks as -1, level with an unset one and before any real start time.
    return (first ? first->startTime : -1) < (second ? second->startTime : -1);
}

void SessionInfoRecord::start(double now) {
    startTime = now;
    // An activation time that is already set is kept.
    if (activateTime == -1) {
        activateTime = now;
    }
}

void SessionInfoRecord::deactivate(double now) {
    deactivateTime = now;
    if (activateTime > 0 && now > activateTime) {
        // The unset total of -1 is raised to 0 first, or the sum would be a second short:
        // activated at 100 and left at 160 gives 60, not 59.
        totalTime = std::max(totalTime, 0.0) + now - activateTime;
    }
}

} // namespace skyrowan
