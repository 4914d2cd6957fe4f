#pragma once

#include <cstddef>

namespace skyrowan {

class Value;

/// How long a fall lasts. The board's gravity and the falling ball's view read the same entry, "BallMobile" of the
/// animations, so that a ball's view lands when the board says that it has.
struct FallTiming {
    static constexpr double DEFAULT_SPEED = 0.1;
    static constexpr double DEFAULT_DELAY = 0;

    /// From that entry; a member that is missing or 0 keeps its default.
    static FallTiming read(const Value& entry);

    /// One step of a fall of that many cells: a long fall takes shorter steps.
    double stepSeconds(std::size_t cells) const;
    /// The whole fall, each step starting where the one before ended.
    double seconds(std::size_t cells) const { return static_cast<double>(cells) * stepSeconds(cells); }
    /// How long a fall waits that has as many falls before it in its column's pass.
    double startDelay(int fallsBefore) const { return fallsBefore * delayMove; }

    /// A step of a fall of one cell.
    double ballSpeed = DEFAULT_SPEED;
    /// How much quicker each step is for every cell of a fall longer than one.
    double multiplyMoveValue = DEFAULT_SPEED;
    double delayMove = DEFAULT_DELAY;
};

} // namespace skyrowan
