/*
 * Decides when spreaders may grow from the flags, counts and offered cells of one shared pass. A
 * growth or a destroyed spreader stops further offers until the pass is ended, while the count of
 * turns starts again by itself.
 */
#include "game/board/Spreaders.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/FreeBalls.h"
#include "game/board/ScoresManager.h"

#include <algorithm>

namespace skyrowan {

bool Spreaders::offers(const Pass& pass, bool removing) {
    return !pass.removed && !pass.grown && !removing;
}

// With 3 spreaders the first two calls return false and the third true.
bool Spreaders::lastOfPass(Pass& pass) {
    if (++pass.checked < pass.count) {
        return false;
    }
    pass.checked = 0;
    return true;
}

std::optional<GridPoint> Spreaders::growth(Pass& pass, const CanOvergrow& canOvergrow, bool bombBlowing,
                                           const std::function<double()>& draw) {
    // A pool carried over from a pass that grew nothing may name cells that have changed since.
    std::erase_if(pass.pool, [&canOvergrow](GridPoint cell) { return !canOvergrow(cell); });
    if (pass.pool.empty() || bombBlowing) {
        return std::nullopt;
    }
    // The minimum keeps the index inside the pool even if the pick comes out at its size.
    const GridPoint cell = pass.pool[std::min(FreeBalls::pick(draw(), pass.pool.size()), pass.pool.size() - 1)];
    pass.pool.clear();
    pass.grown = true;
    return cell;
}

void Spreaders::endPass(Pass& pass) noexcept {
    pass.removed = false;
    pass.grown = false;
}

void Spreaders::hit(Chip& spreader, Pass& pass, Hands& hands) {
    if (spreader.removed || spreader.blowed) {
        return;
    }
    // Marked before the hands are called, so a further hit that they set off on this spreader is
    // ignored.
    spreader.removed = true;
    --pass.count;
    hands.go();
    hands.animateRemove();
    ScoresManager::addScores(ChipKinds::RESPAWN);
    pass.removed = true;
}

} // namespace skyrowan
