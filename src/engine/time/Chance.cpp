#include "engine/time/Chance.h"

#include <random>

namespace skyrowan {

namespace {

/// One stream of numbers and the count drawn from it.
struct Stream {
    std::mt19937_64 generator;
    std::uint64_t drawn = 0;

    double random() {
        // The standard distributions differ between libraries; the top 53 bits are the same everywhere.
        ++drawn;
        return static_cast<double>(generator() >> 11) * 0x1p-53;
    }

    void seed(std::uint64_t seed, std::uint64_t skipped) {
        generator.seed(seed);
        generator.discard(skipped);
        drawn = skipped;
    }
};

Stream& rules() {
    static Stream stream;
    return stream;
}

/// Seeded from the same number as the rules' stream, so it is mixed first to give other numbers.
constexpr std::uint64_t SHOW_SEED_MIX = 0x9e3779b97f4a7c15;

Stream& show() {
    static Stream stream = [] {
        Stream made;
        made.seed(SHOW_SEED_MIX, 0);
        return made;
    }();
    return stream;
}

} // namespace

double Chance::random() {
    return rules().random();
}

void Chance::seed(std::uint64_t seed, std::uint64_t skipped) {
    rules().seed(seed, skipped);
}

std::uint64_t Chance::draws() {
    return rules().drawn;
}

double ShowChance::random() {
    return show().random();
}

void ShowChance::seed(std::uint64_t seed, std::uint64_t skipped) {
    show().seed(seed ^ SHOW_SEED_MIX, skipped);
}

std::uint64_t ShowChance::draws() {
    return show().drawn;
}

} // namespace skyrowan
