#pragma once

#include <string_view>

namespace skyrowan {

/// Collects the prizes that notifications bring, until the map can show them.
class PrizeHelper {
public:
    /// A payload comes from outside, and may ask for no more than this.
    static constexpr double MAX_AMOUNT = 10000;

    PrizeHelper() = delete;

    /// The key is "gold", or "booster_" and an id. What is wrong is logged and dropped.
    static void addPrize(std::string_view key, double amount);
    /// Queues one dialog for all prizes so far, which grants them.
    static void chargePrizes();
};

} // namespace skyrowan
