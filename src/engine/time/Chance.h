#pragma once

#include <cstdint>

namespace skyrowan {

/// The general random source; the host seeds it, so that a run can be repeated.
class Chance {
public:
    /// From 0 up to, but not including, 1.
    static double random();
    static double between(double low, double high) { return low + (high - low) * random(); }

    static void seed(std::uint64_t seed);
};

} // namespace skyrowan
