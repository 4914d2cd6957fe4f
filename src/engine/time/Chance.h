#pragma once

#include <cstdint>

namespace skyrowan {

/// The game's two random streams. Each is seeded by the host, so that a run can be repeated, and neither draw moves
/// the other. They are the time's of the host in use (`HostTime`): two games side by side each draw from their own.
enum class RandomStream {
    /// What the rules draw: the chips that fall, the targets of boosters and helpers, the wizard's throws, the bots'
    /// choices.
    Rules,
    /// What is only shown: animations, effects, flights, idles, hints, sounds and particles. What a screen shows, and
    /// for how long, never changes what the rules draw next: a level's stars or a chip's idle leave the chips that
    /// follow as they were.
    Show,
};

/// A random source over one stream; `Chance` and `ShowChance` name its two.
template <RandomStream Which>
class RandomSource {
public:
    /// From 0 up to, but not including, 1.
    static double random();
    static double between(double low, double high) { return low + (high - low) * random(); }

    /// Starts the source anew, as if `skipped` numbers had been drawn since; one seed gives each stream other
    /// numbers.
    static void seed(std::uint64_t seed, std::uint64_t skipped = 0);
    /// How many numbers were drawn since the last seed, those it skipped included.
    static std::uint64_t draws();
};

/// The rules' random source.
using Chance = RandomSource<RandomStream::Rules>;
/// The random source of what is only shown. The host seeds it with `Chance`.
using ShowChance = RandomSource<RandomStream::Show>;

extern template class RandomSource<RandomStream::Rules>;
extern template class RandomSource<RandomStream::Show>;

} // namespace skyrowan
