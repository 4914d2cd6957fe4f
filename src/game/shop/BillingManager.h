#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Sells the store's products.
// TODO(shop): everything.
class BillingManager {
public:
    static Value getPaymentHistory() { return nullptr; }
    static double getOverallPayment() { return 0; }
};

} // namespace skyrowan
