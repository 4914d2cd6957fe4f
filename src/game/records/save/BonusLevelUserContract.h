#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// The player's bonus-level record in the save: the progress that shows and opens the bonus level, the free rate's
/// period and last start, and the rates the player may choose now.
class BonusLevelUserContract : public Record<BonusLevelUserContract> {
public:
    static void describe(Members<BonusLevelUserContract>& members) {
        members.field("ls", &BonusLevelUserContract::levelStart);
        members.field("lp", &BonusLevelUserContract::levelPreview);
        members.field("fp", &BonusLevelUserContract::freePeriod);
        members.field("r", &BonusLevelUserContract::rates);
        members.field("fs", &BonusLevelUserContract::lastFreeStart);
    }

    /// A record that the settings of a running feature made.
    bool isValid() const override { return levelStart >= 0 && levelPreview >= 0 && freePeriod >= 0 && !rates.isNull(); }

    int levelStart = -1;
    int levelPreview = -1;
    int freePeriod = -1;
    /// Rate key to its prize list.
    Value rates;
    int lastFreeStart = 0;
};

} // namespace skyrowan
