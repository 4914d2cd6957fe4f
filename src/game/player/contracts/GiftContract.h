#pragma once

#include "foundation/records/Record.h"

#include <limits>

namespace skyrowan {

/// The time-bonus chest.
class GiftContract : public Record<GiftContract> {
public:
    static constexpr int NO_LEVEL = std::numeric_limits<int>::max();

    static void describe(Members<GiftContract>& members);

    /// A chest that was never set up, and counts as none.
    bool isDefault() const { return openedAt == 0 && price == 0 && level == NO_LEVEL; }

    bool isReady = false;
    /// The map level from which it is offered.
    int level = NO_LEVEL;
    /// The coins that open it early.
    double price = 0;
    /// When it opens for free, in seconds.
    double openedAt = 0;
};

} // namespace skyrowan
