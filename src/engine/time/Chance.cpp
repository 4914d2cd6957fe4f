#include "engine/time/Chance.h"

#include "engine/time/HostTime.h"

#include <random>

namespace skyrowan {

namespace {

/// One stream of numbers and the count drawn from it.
struct Stream {
    std::mt19937_64 generator;
    std::uint64_t drawn = 0;

    explicit Stream(std::uint64_t initialSeed) : generator(initialSeed) {}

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

/// What a seed is mixed with for each stream, so that one seed gives the show's stream other numbers than the rules'.
template <RandomStream Which>
constexpr std::uint64_t SEED_MIX = Which == RandomStream::Show ? 0x9e3779b97f4a7c15 : 0;

} // namespace

/// A game's two streams. Before its host seeds them, the rules' stream stands at the generator's own default seed and
/// the show's at its mix.
struct RandomStreams {
    Stream rules{std::mt19937_64::default_seed};
    Stream show{SEED_MIX<RandomStream::Show>};
};

namespace {

template <RandomStream Which>
Stream& stream() {
    std::shared_ptr<RandomStreams>& streams = HostTime::inUse().randomStreams;
    if (!streams) {
        streams = std::make_shared<RandomStreams>();
    }
    return Which == RandomStream::Show ? streams->show : streams->rules;
}

} // namespace

template <RandomStream Which>
double RandomSource<Which>::random() {
    return stream<Which>().random();
}

template <RandomStream Which>
void RandomSource<Which>::seed(std::uint64_t seed, std::uint64_t skipped) {
    stream<Which>().seed(seed ^ SEED_MIX<Which>, skipped);
}

template <RandomStream Which>
std::uint64_t RandomSource<Which>::draws() {
    return stream<Which>().drawn;
}

template class RandomSource<RandomStream::Rules>;
template class RandomSource<RandomStream::Show>;

} // namespace skyrowan
