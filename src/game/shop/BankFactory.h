#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Prepares and opens the bank.
// TODO(shop): everything.
class BankFactory {
public:
    static void getData(bool /*withoutRequest*/) {}
};

} // namespace skyrowan
