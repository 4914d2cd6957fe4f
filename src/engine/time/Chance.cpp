#include "engine/time/Chance.h"

#include <random>

namespace skyrowan {

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 generator;
    return generator;
}

std::uint64_t drawn = 0;

} // namespace

double Chance::random() {
    // The standard distributions differ between libraries; the top 53 bits are the same everywhere.
    ++drawn;
    return static_cast<double>(generator()() >> 11) * 0x1p-53;
}

void Chance::seed(std::uint64_t seed, std::uint64_t skipped) {
    generator().seed(seed);
    generator().discard(skipped);
    drawn = skipped;
}

std::uint64_t Chance::draws() {
    return drawn;
}

} // namespace skyrowan
