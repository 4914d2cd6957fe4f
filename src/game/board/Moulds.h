#pragma once

#include "game/records/levelfiles/Grid.h"

#include <functional>
#include <optional>
#include <string_view>

namespace skyrowan {

struct Chip;

/// What a mould takes in and what it turns into, read on the records: after each settle and each reshuffle a mould
/// that still stands takes in a ball of its colour resting on the cell above it, and becomes a striped chip of that
/// colour, across or upright by a draw. The mould's view slides the ball in and shows the change.
class Moulds {
public:
    Moulds() = delete;

    /// The cell of the ball that the mould takes in now: the one above it, if a ball of its colour that is not
    /// blown stands there under no blocker; none for a mould that is blown or has left its cell.
    static std::optional<GridPoint> absorbs(const Chip& mould, const Grid<Chip*>& balls, const Grid<Chip*>& blockers);
    /// The striped chip that it becomes: across when the draw is below one half.
    static std::string_view stripeOf(double draw);
};

} // namespace skyrowan
