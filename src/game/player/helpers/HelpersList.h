#pragma once

#include "foundation/records/Record.h"
#include "game/player/helpers/UnlockHelper.h"

#include <vector>

namespace skyrowan {

/// The stored form of the unlock helpers, under "helpersFriends" of the local store.
class HelpersList : public Record<HelpersList> {
public:
    static void describe(Members<HelpersList>& members) { members.field("helpers", &HelpersList::helpers); }

    std::vector<Ref<UnlockHelper>> helpers;
};

} // namespace skyrowan
