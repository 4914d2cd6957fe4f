#include "game/board/HiddenObjects.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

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

} // namespace skyrowan
