#pragma once

#include <optional>

namespace skyrowan {

/// How a basket fills and empties, read on its record: the state that a feeding or an idle move leaves, and its count
/// of idle moves, after which it shakes as a warning and then empties by one state. The basket's view shows the
/// change and puts the basket of the next state in its place.
class Baskets {
public:
    static constexpr int EMPTY = 1;
    static constexpr int FULL = 4;
    /// An idle move is counted that long after the move ends, on the field's clock.
    static constexpr double SECONDS_TO_COUNT = 0.1;

    /// What a basket does at an idle move.
    enum class Idle { NOTHING, SHAKE, EMPTY };

    /// The idle moves of one basket; each state's basket counts afresh.
    struct IdleMoves {
        /// Idle moves before the warning, from the level; none counts at 0.
        int interval = 0;
        /// Those left; it shakes at 0 and empties below.
        int left = 0;

        explicit IdleMoves(int moves = 0) : interval(moves), left(moves) {}
    };

    Baskets() = delete;

    /// The state after a feeding, or after an idle move empties it; none for an empty basket, which empties no
    /// further.
    static std::optional<int> next(int state, bool fill);
    /// Counts an idle move.
    static Idle countIdle(IdleMoves& moves);
};

} // namespace skyrowan
