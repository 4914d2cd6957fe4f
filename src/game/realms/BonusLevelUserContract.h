/*
 * Binds five members to the short keys of the saved record, so a member can be renamed freely
 * while its key string has to stay.
 */
#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// The player's bonus-level record in the save.
// TODO(realms): the validity rule.
class BonusLevelUserContract : public Record<BonusLevelUserContract> {
public:
    static void describe(Members<BonusLevelUserContract>& members) {
        members.field("ls", &BonusLevelUserContract::levelStart);
        members.field("lp", &BonusLevelUserContract::levelPreview);
        members.field("fp", &BonusLevelUserContract::freePeriod);
        members.field("r", &BonusLevelUserContract::rates);
        members.field("fs", &BonusLevelUserContract::lastFreeStart);
    }

    // Starts at -1, so an untouched record differs from one holding level 0.
    int levelStart = -1;
    int levelPreview = -1;
    int freePeriod = -1;
    Value rates;
    int lastFreeStart = 0;
};

} // namespace skyrowan
