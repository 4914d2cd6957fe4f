#pragma once

#include "playtest/Report.h"
#include "playtest/driver/Driver.h"

#include <string>

namespace skyrowan {

/// What a level costs along one long session: a journey from the empty save to a level in one process, set beside
/// fresh processes that each play one of its stretches, run at the same time on the same machine once the session has
/// passed that stretch. The session hands over at the start of each stretch (`HandingOver`), so that the fresh process
/// goes on from its save and plays the same plays of the same levels: a stretch played otherwise is a fault. Tells,
/// stretch by stretch, the processor time of the whole process (every thread) a level, as the journey's lines tell
/// it, and the session's against the fresh process's and against the session's second stretch: a session that grows
/// in work shows as ratios that rise along it. The same by play (won or lost) as well.
struct Journeys {
    int toLevel = 1140;
    int stretch = 100;
    /// Processes at once, the long journey among them.
    int jobs = 3;
    /// The playtest program that plays the journeys; this one unless told.
    std::string program;

    void measure(const DriverOptions& options, Report& report) const;
};

} // namespace skyrowan
