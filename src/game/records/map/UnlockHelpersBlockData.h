#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// A locker on the main map.
class UnlockHelpersBlockData : public Record<UnlockHelpersBlockData> {
public:
    static void describe(Members<UnlockHelpersBlockData>& members) {
        members.field("levelId", &UnlockHelpersBlockData::levelId);
        members.field("x", &UnlockHelpersBlockData::x);
        members.field("y", &UnlockHelpersBlockData::y);
        members.field("enabled", &UnlockHelpersBlockData::enabled);
        members.field("isActive", &UnlockHelpersBlockData::isActive);
    }

    /// The level after which it stands.
    int levelId = 0;
    /// Within its episode.
    double x = 0;
    double y = 0;
    /// The map shows it.
    bool enabled = true;
    /// It is closed, and the player stands before it.
    bool isActive = true;
};

} // namespace skyrowan
