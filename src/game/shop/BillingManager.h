#pragma once

#include "engine/core/Value.h"
#include "game/shop/OfferManager.h"

namespace skyrowan {

/// Sells the store's products.
// TODO(shop): everything.
class BillingManager {
public:
    static Value getPaymentHistory() { return nullptr; }
    static double getOverallPayment() { return 0; }
    static void setup() {}
    static void chargeOfflineProducts() {}
    static void trackPaymentMarkerFB() {}
    static bool isMobilePayUser() { return false; }
    static OfferManager& offerManager() {
        static OfferManager offers;
        return offers;
    }
    static void restorePurchases() {}
};

} // namespace skyrowan
