#pragma once

#include <cstdint>

namespace skyrowan {

/// The general random source, which the rules draw from: the chips that fall, the targets of boosters and helpers,
/// the wizard's throws, the bots' choices. The host seeds it, so that a run can be repeated.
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

/// The random source of what is only shown: animations, effects, flights, idles, hints, sounds and particles. It
/// draws apart from `Chance`, so that what a screen shows, and for how long, never changes what the rules draw next:
/// a level's stars or a chip's idle leave the chips that follow as they were. The host seeds it with `Chance`.
class ShowChance {
public:
    /// From 0 up to, but not including, 1.
    static double random();
    static double between(double low, double high) { return low + (high - low) * random(); }

    /// Starts the source anew, as if `skipped` numbers had been drawn since; one seed gives it other numbers than
    /// `Chance`.
    static void seed(std::uint64_t seed, std::uint64_t skipped = 0);
    /// How many numbers were drawn since the last seed, those it skipped included.
    static std::uint64_t draws();
};

} // namespace skyrowan
