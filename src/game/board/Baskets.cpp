#include "game/board/Baskets.h"

namespace skyrowan {

std::optional<int> Baskets::next(int state, bool fill) {
    if (!fill && state == EMPTY) {
        return std::nullopt;
    }
    return state + (fill ? 1 : -1);
}

Baskets::Idle Baskets::countIdle(IdleMoves& moves) {
    if (moves.interval == 0) {
        return Idle::NOTHING;
    }
    --moves.left;
    if (moves.left == 0) {
        return Idle::SHAKE;
    }
    return moves.left < 0 ? Idle::EMPTY : Idle::NOTHING;
}

} // namespace skyrowan
