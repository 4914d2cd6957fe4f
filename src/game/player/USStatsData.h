#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// How the player did on one level until it was first won.
class USStatsData : public Record<USStatsData> {
public:
    static void describe(Members<USStatsData>& members) {
        members.field("playLevelAttemptsCount", &USStatsData::playLevelAttemptsCount);
        members.field("firstAttemptTargetLeft", &USStatsData::firstAttemptTargetLeft);
        members.field("isCompleted", &USStatsData::isCompleted);
    }

    /// The winning one included.
    int playLevelAttemptsCount = 0;
    /// The goal units still unmet at the first loss that left any.
    int firstAttemptTargetLeft = 0;
    bool isCompleted = false;
};

} // namespace skyrowan
