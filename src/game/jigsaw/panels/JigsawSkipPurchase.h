#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class ItemSkipJigsaw;

/// The paid skip of a jigsaw level, bought through the shop: the level is skipped once the purchase has succeeded.
class JigsawSkipPurchase {
public:
    JigsawSkipPurchase() = delete;

    /// The shop's item of a skip, in the level's variant; none when the catalogue lacks it.
    static Ref<ItemSkipJigsaw> skipItem();
    /// Buys one skip for coins.
    static void buy();
    /// A skip bought at an earlier play of the level, which ended before the pieces were in place, skips it now.
    static void skipIfOwed();
};

} // namespace skyrowan
