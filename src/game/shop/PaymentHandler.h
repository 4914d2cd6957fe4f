#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Handles a browser's payments.
// TODO(shop): everything.
class PaymentHandler {
public:
    static void init() {}
};

} // namespace skyrowan
