#pragma once

#include "game/session/Service.h"

namespace skyrowan {

/// What the player's conditions ask of the store: what the player has paid in all, priced by the store's tiers. The
/// store answers it; in a context not given its answer, this harmless answer stands: nothing was paid.
class PaymentPrices : public Service {
public:
    virtual ~PaymentPrices() = default;

    /// In dollars.
    virtual double overallPayment() { return 0; }
};

} // namespace skyrowan
