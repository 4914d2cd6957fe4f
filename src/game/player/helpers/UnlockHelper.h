#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// A friend whose help the player accepted, with the episodes and gate levels it counts for; the save keeps these.
class UnlockHelper : public Record<UnlockHelper> {
public:
    static void describe(Members<UnlockHelper>& members) {
        members.field("sid", &UnlockHelper::sid);
        members.field("episodes", &UnlockHelper::episodes);
        members.field("levels", &UnlockHelper::levels);
    }

    std::string sid;
    std::vector<int> episodes;
    std::vector<int> levels;
};

} // namespace skyrowan
