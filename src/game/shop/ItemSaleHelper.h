#pragma once

namespace skyrowan {

/// Offers an item after a level.
// TODO(shop): everything.
class ItemSaleHelper {
public:
    static void resetData() {}
};

} // namespace skyrowan
