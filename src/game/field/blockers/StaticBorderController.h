#pragma once

#include "engine/core/Object.h"
#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

/// Answers for the walls of whichever field is `context().level().field` when it is asked.
class StaticBorderController : public Object {
public:
    /// A wall stands between the cells; with `canMatch`, one that lets matches pass does not count. Only the two
    /// cells are read, and where both have a wall there the left or lower one decides.
    bool isSwapBlocked(GridPoint first, GridPoint second, bool canMatch = false) const;

    // These are true when the way is open.
    bool checkBottomCell(GridPoint from) const;
    bool checkLeftDiagonal(GridPoint from) const { return canSlide(from, from.left()); }
    bool checkRightDiagonal(GridPoint from) const { return canSlide(from, from.right()); }
    /// The nearest occupant at or above the cell can drop.
    bool checkPriorityFromTop(GridPoint cell) const;

    /// It holds nothing.
    void destroy() {}

private:
    bool canSlide(GridPoint from, GridPoint side) const;
};

} // namespace skyrowan
