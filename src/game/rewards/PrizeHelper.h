#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Pays out the prizes that notifications bring.
// TODO(rewards): everything.
class PrizeHelper {
public:
    static void chargePrizes() {}
};

} // namespace skyrowan
