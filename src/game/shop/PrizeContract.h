#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// Coins or boosters that can grant themselves.
class PrizeContract : public Record<PrizeContract> {
public:
    static constexpr unsigned TYPE_GOLD = 1;
    static constexpr unsigned TYPE_BOOSTER = 2;

    static void describe(Members<PrizeContract>& members);

    void charge() const;

    unsigned type = 0;
    int boosterId = 0;
    unsigned amount = 0;
};

} // namespace skyrowan
