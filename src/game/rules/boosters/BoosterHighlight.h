#pragma once

#include "engine/core/Ref.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <vector>

namespace skyrowan {

class DisplayObjectContainer;

/// Marks on the field the cells that an aimed booster or a helper's skill is about to hit: the rest fades, the targets
/// nod, and a small view plays on each target in a cascade from the selected cell.
class BoosterHighlight {
public:
    BoosterHighlight() = delete;

    /// Chooses the entry "BoosterHighlight" and the id; another id forgets the entry and the container.
    static void setBoosterId(int id);
    /// Of the decoration views; the field's background layer when none is set.
    static DisplayObjectContainer* container();
    static void setContainer(DisplayObjectContainer* container);
    /// The cells of a blocker that covers several are added to the targets.
    static void highlightBoosterTargets(std::vector<GridPoint> targets, GridPoint selectedCell);
    /// Every chip gets its full opacity back.
    static void unhighlightBoosterTargets();
    static void reset();
};

} // namespace skyrowan
