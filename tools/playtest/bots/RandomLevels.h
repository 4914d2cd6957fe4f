#pragma once

#include "engine/core/Value.h"

#include <cstdint>

namespace skyrowan {

/// Makes level records whose maps mix every obstacle and feature with holes, walls and teleports, to soak the rules.
class RandomLevels {
public:
    static constexpr int FIRST_ID = 1000;

    /// The same seed gives the same levels; each one is sound, as the game checks levels.
    static ValueList make(int count, std::uint32_t seed);
};

} // namespace skyrowan
