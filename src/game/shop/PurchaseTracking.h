#pragma once

namespace skyrowan {

class ShopItem;
struct BuyItemParams;

/// Reports the catalogue's purchases for coins.
class PurchaseTracking {
public:
    PurchaseTracking() = delete;

    /// The record may be null.
    static void trackPlayOnClick(const BuyItemParams& purchase, const ShopItem* record);
    static void trackSuccess(const BuyItemParams& purchase);
};

} // namespace skyrowan
