#pragma once

#include "game/player/contracts/HistoryItemContract.h"

namespace skyrowan {

/// The save's block for optional levels.
// TODO(realms): check against the manager's needs.
class OptionalLevelsUserData : public Record<OptionalLevelsUserData> {
public:
    static void describe(Members<OptionalLevelsUserData>& members) {
        members.field("history", &OptionalLevelsUserData::history);
    }

    History history = makeSharedList<HistoryItemContract>();
};

} // namespace skyrowan
