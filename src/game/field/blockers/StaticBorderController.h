#pragma once

#include "engine/core/Object.h"
#include "game/field/model/map/Grid.h"

namespace skyrowan {

/// Answers for the walls of whichever field is `GVars::field` when it is asked.
// TODO(blockers): everything; it sees no walls yet.
class StaticBorderController : public Object {
public:
    bool isSwapBlocked(GridPoint, GridPoint, bool /*canMatch*/ = false) const { return false; }
    bool checkBottomCell(GridPoint) const { return true; }
    bool checkLeftDiagonal(GridPoint) const { return true; }
    bool checkRightDiagonal(GridPoint) const { return true; }
    bool checkPriorityFromTop(GridPoint) const { return true; }
    void destroy() {}
};

} // namespace skyrowan
