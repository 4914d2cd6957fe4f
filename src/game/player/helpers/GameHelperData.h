#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// One helper that the player owns, as the save keeps it and the helpers' managers read it. A reply may also give
/// the helpers as an object keyed by extended id, with "b" for the item level and "l" for the skill level.
class GameHelperData : public Record<GameHelperData> {
public:
    static void describe(Members<GameHelperData>& members) {
        members.field("id", &GameHelperData::id);
        members.field("extendedId", &GameHelperData::extendedId);
        members.field("itemLevel", &GameHelperData::itemLevel);
        members.field("helperSkillLevel", &GameHelperData::helperSkillLevel);
        members.field("unlockLevel", &GameHelperData::unlockLevel);
    }

    int id = 0;
    /// "p" followed by the id.
    std::string extendedId;
    /// Upgrade steps bought; 0 when just owned.
    int itemLevel = 0;
    /// Follows from the item level through the upgrade table; 1 when just owned.
    int helperSkillLevel = 0;
    /// The level that unlocks the helper: filled only by the helpers' side panel on the records it shows.
    int unlockLevel = 0;
};

} // namespace skyrowan
