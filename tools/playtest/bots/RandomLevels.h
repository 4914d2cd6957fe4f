#pragma once

#include "engine/core/Value.h"
#include "game/records/levelfiles/ChipKind.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Makes level records to soak the rules: maps that mix every obstacle and feature with holes, walls and teleports,
/// and maps that pair two kinds of chip on plain balls, which go through every pairing of the vocabulary. Half of
/// them ask only for what their map holds, with moves enough, so that a bot can win them.
class RandomLevels {
public:
    static constexpr int FIRST_ID = 1000;

    /// The same seed gives the same levels; each one is sound, as the game checks levels.
    static ValueList make(int count, std::uint32_t seed);
    /// The kinds of chip that the maps of pairs pair, each with each.
    static std::vector<ChipKind> pairedKinds();
    /// Which of them a symbol places, if any.
    static std::optional<ChipKind> pairedKindOf(std::string_view symbol);
};

} // namespace skyrowan
