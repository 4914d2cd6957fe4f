#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// One run of the game, in whole seconds; -1 is unset.
class SessionInfoRecord : public Record<SessionInfoRecord> {
public:
    static void describe(Members<SessionInfoRecord>& members);
    /// A "less than", for sorting.
    static bool compareByStartTimestamp(const Ref<SessionInfoRecord>& first, const Ref<SessionInfoRecord>& second);

    void start(double now);
    /// Adds the time since the last activation to the total.
    void deactivate(double now);

    double startTime = -1;
    double activateTime = -1;
    double deactivateTime = -1;
    /// In the foreground.
    double totalTime = -1;
};

} // namespace skyrowan
