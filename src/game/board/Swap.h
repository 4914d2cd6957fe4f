#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

/// What the board tells of a swap of two neighbouring chips, for the views and effects to show and sound and the game
/// actions to count.
struct Swap {
    /// How long a swap takes: both chips have changed places on their records at its start, and the turn goes on once
    /// this time is up on the board's clock. Their views slide for as long.
    static constexpr double SECONDS = 0.25;

    /// The two chips have changed places on the board, and their views begin to slide.
    static constexpr auto STARTED = EventName{"Swap::STARTED"};
    /// A touch's swap has begun and holds the turn: the data is a map of the two chips as "ball1", the one touched
    /// first, and "ball2", each as a copy of its record (`Chip::toValue`) on the cell that the swap takes it to.
    static constexpr auto MADE = EventName{"Swap::MADE"};
    /// A swap that made no line is taken back: the two chips are back on their cells.
    static constexpr auto TAKEN_BACK = EventName{"Swap::TAKEN_BACK"};
};

} // namespace skyrowan
