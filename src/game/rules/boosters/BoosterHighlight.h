#pragma once

#include "game/field/model/map/Grid.h"

#include <vector>

namespace skyrowan {

/// Marks the cells that an armed booster would hit.
// TODO(boosters): everything.
class BoosterHighlight {
public:
    static void setBoosterId(int /*id*/) {}
    static void highlightBoosterTargets(const std::vector<GridPoint>& /*targets*/, GridPoint /*touchedCell*/) {}
    static void unhighlightBoosterTargets() {}
    static void reset() {}
};

} // namespace skyrowan
