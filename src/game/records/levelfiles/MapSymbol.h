#pragma once

#include "game/records/levelfiles/ChipKind.h"
#include "game/records/levelfiles/GameConfig.h"

#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

/// What one symbol of a level map stands for.
struct MapSymbol {
    /// What the symbol does besides placing chips.
    enum class Feature {
        None,
        Gap,
        StoppingHole,
        SpawningHole,
        DropExit,
        TeleportEntrance,
        TeleportExit,
        TeleportPoint,
        Wall,
        WallThatMatchesPass,
    };

    /// A chip, with the colour, the charges or the index that it is made with.
    struct Chip {
        static constexpr int CELL_COLOR = -1;

        ChipKind kind = ChipKind::Ball;
        int number = CELL_COLOR;
        int highestNumber = GameConfig::MAX_COLORS;

        int numberFor(int cellColor) const;
    };

    /// Null for a symbol outside the vocabulary. Symbols are compared whole and exactly.
    static const MapSymbol* find(std::string_view symbol);
    /// Every symbol of the vocabulary, in the order of their texts.
    static std::vector<std::string_view> all();

    std::optional<Chip> ball;
    std::optional<Chip> blocker;
    std::optional<Chip> marker;
    std::optional<Chip> glass;
    Feature feature = Feature::None;
};

} // namespace skyrowan
