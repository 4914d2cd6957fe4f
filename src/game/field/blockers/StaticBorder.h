#pragma once

#include "game/field/model/GameChip.h"

namespace skyrowan {

/// A wall on sides of a cell; its type is its map symbol.
// TODO(blockers): the view.
class StaticBorder : public GameChip {
public:
    void construct(std::string_view symbol, bool /*isMatch*/ = false) { setType(symbol); }
};

} // namespace skyrowan
