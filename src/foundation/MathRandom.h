#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>

namespace skyrowan {

/// The seedable generator of the play field, MT19937; every draw takes exactly one output of its sequence.
class MathRandom : public Object {
public:
    MathRandom();
    ~MathRandom() override;
    /// A seed of 0 stands for the running time.
    void construct(std::uint32_t seed = 0);

    std::uint32_t getSeed() const { return _seed; }
    /// Restarts the sequence; here 0 is a seed like any other.
    void setSeed(std::uint32_t seed);

    /// From 0 to `n` - 1; 0 when `n` is 0.
    int nextInt(std::uint32_t n);
    /// From 0 up to, but not including, 1, with 24 bits of resolution.
    double nextFloat();
    double nextDouble() { return nextFloat(); }

private:
    struct Twister;

    std::unique_ptr<Twister> _twister;
    std::uint32_t _seed = 0;
};

} // namespace skyrowan
