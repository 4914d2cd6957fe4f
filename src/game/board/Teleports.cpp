#include "game/board/Teleports.h"

#include "foundation/utils/ArrayUtils.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

void Teleports::step(const std::vector<GridPoint>& free, Timeline& timeline, Hands& hands) {
    if (free.size() < 2) {
        hands.answer(false);
        return;
    }
    // The shuffle's draws depend on the count alone, so the points' order is drawn as their cells'.
    std::vector<GridPoint> cells = free;
    ArrayUtils::shuffle(cells);
    for (const GridPoint cell : cells) {
        hands.jump(cell);
    }
    timeline.after(JUMP_DELAY, [cells, &hands] {
        hands.passRound(cells);
        context().bus().dispatch(GameEvents::BALL_REMOVED);
        hands.answer(true);
    });
}

} // namespace skyrowan
