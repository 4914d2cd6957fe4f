#pragma once

#include "game/field/PlayedField.h"
#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

/// A played field whose bottom row holds "1 1 4" with a 1 above the 4, so that `matchBelow` matches three 1s.
class BlockerField : public PlayedField {
protected:
    BlockerMobile* blockerAt(int x, int y) const { return field->blockers[{x, y}]; }
    template <class Kind>
    Kind* kindAt(int x, int y) const {
        return as<Kind>(blockerAt(x, y));
    }

    void matchBelow() {
        swap({2, 1}, {2, 0});
        awaitTurn();
    }
};

} // namespace skyrowan
