#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// One helper that the player owns.
// TODO(helpers): check against the managers' needs.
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
    std::string extendedId;
    int itemLevel = 0;
    int helperSkillLevel = 0;
    int unlockLevel = 0;
};

} // namespace skyrowan
