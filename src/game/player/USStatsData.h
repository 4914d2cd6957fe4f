#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// How the player has done on one level.
// TODO(player): the counters.
class USStatsData : public Record<USStatsData> {
public:
    static void describe(Members<USStatsData>& members) { members.field("isCompleted", &USStatsData::isCompleted); }

    bool isCompleted = false;
};

} // namespace skyrowan
