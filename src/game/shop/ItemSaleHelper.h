#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Holds the item that the server suggests for sale, and offers unlimited lives when it is that item.
class ItemSaleHelper {
public:
    ItemSaleHelper() = delete;

    static void resetData();
    /// From a reply's "showItemSalePopup"; anything but a successful reply with an id above 0 clears it.
    static void updateData(const Value& data);
    static bool hasSaleItem(int itemId);
    static void processSaleItem();
    static int saleItemId();

private:
    static bool isInCatalogue(int itemId);
};

} // namespace skyrowan
