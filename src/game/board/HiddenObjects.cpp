/*
 * Keeps a hidden object's list of covered cells, which shrinks once as the object is placed and
 * then glass by glass, until an empty list sends the object off.
 */
#include "game/board/HiddenObjects.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {

bool HiddenObjects::baresItsCell(const Chip& glass) {
    return glass.type == ChipKinds::SPECIAL_GLASS && glass.charges == 1;
}

void HiddenObjects::forgetBare(std::vector<GridPoint>& covered, const Grid<Chip*>& glasses) {
    std::erase_if(covered, [&](GridPoint cell) {
        const Chip* glass = glasses[cell];
        return !glass || glass->type != ChipKinds::SPECIAL_GLASS;
    });
}

bool HiddenObjects::uncovers(std::vector<GridPoint>& covered, GridPoint bared) {
    if (const auto found = std::ranges::find(covered, bared); found != covered.end()) {
        covered.erase(found);
    }
    return covered.empty();
}

void HiddenObjects::bare(const Chip& object, std::vector<GridPoint>& covered, GridPoint bared, Hands& hands) {
    // The destroyed test comes first, so a destroyed object's list stays untouched. A cell that is
    // not listed removes nothing, but a list already empty still counts as uncovered.
    if (object.destroyed || !uncovers(covered, bared)) {
        return;
    }
    context().bus().dispatch(GameEvents::BLOCKER_BLOWED_TASK, Value::map({{"type", object.type}}));
    hands.flyToGoal();
    hands.takeOff();
}

} // namespace skyrowan
