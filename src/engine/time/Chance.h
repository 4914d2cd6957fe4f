#pragma once

#include <cstdint>

namespace skyrowan {

/// The general random source; the host seeds it, so that a run can be repeated.
class Chance {
public:
    /// From 0 up to, but not including, 1.
    static double random();
    static double between(double low, double high) { return low + (high - low) * random(); }

    /// Starts the source anew, as if `skipped` numbers had been drawn since.
    static void seed(std::uint64_t seed, std::uint64_t skipped = 0);
    /// How many numbers were drawn since the last seed, those it skipped included.
    static std::uint64_t draws();
};

} // namespace skyrowan
