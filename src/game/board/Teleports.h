#pragma once

#include "game/board/Timeline.h"
#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

/// The teleport points' step of the post-move queue, carried out on the board's timeline: the free points jump in an
/// order drawn from the general source, and pass their chips round a moment later. The points' views jump, and the
/// field moves the chips, as they are told.
class Teleports {
public:
    /// What the board asks of whoever shows the points and moves the chips.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The point on the cell starts its jump.
        virtual void jump(GridPoint point) = 0;
        /// The chip on each cell goes to the next, the last one's to the first, in the grid of balls and on the field;
        /// an empty cell empties the next.
        virtual void passRound(const std::vector<GridPoint>& cells) = 0;
        /// The step is answered: at once where nothing moves, else once the chips have moved.
        virtual void answer(bool moved) = 0;
    };

    /// From the points' jump to the chips' move.
    static constexpr double JUMP_DELAY = 0.1;

    Teleports() = delete;

    /// The step over the points that no blocker covers, in their order: fewer than two answer it at once; more are
    /// shuffled, each jumps in the shuffled order, and `JUMP_DELAY` later on the board's timeline their chips pass
    /// round in that order, `BALL_REMOVED` lets the field settle, and the step is answered.
    static void step(const std::vector<GridPoint>& free, Timeline& timeline, Hands& hands);
};

} // namespace skyrowan
