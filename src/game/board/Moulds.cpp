/*
 * Reads two grids to find the ball that a mould can take in, and maps a draw to the stripe it
 * becomes, changing nothing itself.
 */
#include "game/board/Moulds.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

namespace skyrowan {

std::optional<GridPoint> Moulds::absorbs(const Chip& mould, const Grid<Chip*>& balls, const Grid<Chip*>& blockers) {
    if (mould.blowed || blockers[mould.position] != &mould) {
        return std::nullopt;
    }
    const GridPoint above = mould.position.above();
    // A mould in the top row has no cell above to read.
    if (!balls.contains(above)) {
        return std::nullopt;
    }
    const Chip* ball = balls[above];
    if (!ball || ball->blowed || ball->colorId != mould.colorId || blockers[above]) {
        return std::nullopt;
    }
    return above;
}

std::string_view Moulds::stripeOf(double draw) {
    return draw < 0.5 ? ChipKinds::COMB_4X_HORIZONTAL : ChipKinds::COMB_4X_VERTICAL;
}

} // namespace skyrowan
