/*
 * Describes one helper's upgrade table as a record, with a list that ties text keys to the members
 * holding the values.
 */
#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// The upgrade table of one helper.
// TODO(helpers): the steps.
class GameHelperUpgradesConfig : public Record<GameHelperUpgradesConfig> {
public:
    // A key and its member are paired by hand, so renaming a member does not change the key.
    static void describe(Members<GameHelperUpgradesConfig>& members) {
        members.field("helperExtendedId", &GameHelperUpgradesConfig::helperExtendedId);
        members.field("unlockLul", &GameHelperUpgradesConfig::unlockLul);
        members.field("unlockPriceSC", &GameHelperUpgradesConfig::unlockPriceSC);
    }

    std::string helperExtendedId;
    int unlockLul = 0;
    double unlockPriceSC = 0;
};

} // namespace skyrowan
