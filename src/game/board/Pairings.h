#pragma once

#include <string_view>

namespace skyrowan {

/// What two chips swapped together make, asked of each of them in turn with the other as its partner: only striped,
/// wrapped and diagonal chips and the colour bomb pair, each with some kinds, and each pairing is made by the chip
/// that asks. The effects are each kind's own.
class Pairings {
public:
    enum Pairing {
        NONE,
        /// A striped chip with another: the first chip moved fires both, across each other.
        STRIPES,
        /// A striped chip with a wrapped chip, which it spends as a plain ball: three rows and three columns.
        STRIPES_AND_WRAPPED,
        /// A wrapped chip with a full wrapped chip, which becomes a plain ball and is blown: one blast of 5 x 5.
        WRAPPED_AND_WRAPPED,
        /// A wrapped chip with a full diagonal chip: the diagonal fires, then the wrapped chip's first stage.
        WRAPPED_AND_DIAGONAL,
        /// A diagonal chip with a full striped or diagonal chip: both fire and go.
        DIAGONALS,
        /// A colour bomb with a plain ball, a crawler, a time bomb, a marked candy or a line destroyer: the partner's
        /// colour is cleared.
        BOMB_AND_COLOR,
        /// Two colour bombs: the whole board is cleared.
        BOMB_AND_BOMB,
        /// A colour bomb with a full striped or diagonal chip: every chip of its colour becomes one and fires.
        BOMB_AND_SPECIAL,
        /// A colour bomb with a full wrapped chip: its colour is cleared, and the wrapped chip becomes a second bomb.
        BOMB_AND_WRAPPED,
    };

    Pairings() = delete;

    /// What the chip of the first type makes with its partner, by their types.
    static Pairing of(std::string_view type, std::string_view partner);
};

} // namespace skyrowan
