#pragma once

#include "game/records/save/HistoryItemContract.h"

namespace skyrowan {

/// The save's block "optionalLevels": the optional levels won, each with its best score and stars.
class OptionalLevelsUserData : public Record<OptionalLevelsUserData> {
public:
    static void describe(Members<OptionalLevelsUserData>& members) {
        members.field("history", &OptionalLevelsUserData::history);
    }

    History history = makeHistory();
};

} // namespace skyrowan
