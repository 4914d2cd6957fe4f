/*
 * Seeds and draws from one MT19937 engine, held behind a pointer so that the header needs no
 * `<random>`.
 */
#include "foundation/MathRandom.h"

#include "engine/time/SystemTime.h"

#include <random>

namespace skyrowan {
namespace {

constexpr std::uint32_t LOW_31_BITS = 0x7FFFFFFF;
constexpr std::uint32_t FLOAT_STEPS = 1 << 24;

} // namespace

struct MathRandom::Twister {
    std::mt19937 next;
};

MathRandom::MathRandom() : _twister(std::make_unique<Twister>()) {}

MathRandom::~MathRandom() = default;

void MathRandom::construct(std::uint32_t seed) {
    setSeed(seed != 0 ? seed : static_cast<std::uint32_t>(SystemTime::runningTime()));
}

void MathRandom::setSeed(std::uint32_t seed) {
    _seed = seed;
    _twister->next.seed(seed);
}

int MathRandom::nextInt(std::uint32_t n) {
    // The mask keeps the result from turning negative as an int even for an `n` above 2^31.
    // Drawing before `n` is tested lets 0 use up an output too.
    const auto output = _twister->next() & LOW_31_BITS;
    return n == 0 ? 0 : static_cast<int>(output % n);
}

double MathRandom::nextFloat() {
    return static_cast<double>(_twister->next() % FLOAT_STEPS) / FLOAT_STEPS;
}

} // namespace skyrowan
