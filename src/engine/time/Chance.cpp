#include "engine/time/Chance.h"

#include <random>

namespace skyrowan {

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 generator;
    return generator;
}

} // namespace

double Chance::random() {
    // The standard distributions differ between libraries; the top 53 bits are the same everywhere.
    return static_cast<double>(generator()() >> 11) * 0x1p-53;
}

void Chance::seed(std::uint64_t seed) {
    generator().seed(seed);
}

} // namespace skyrowan
