#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// The arrows over a special chip.
// TODO(effects): everything.
class GameChipTopDecoration : public Sprite {
public:
    DisplayObject* topView() const { return nullptr; }
    void remove() { removeFromParent(true); }
};

} // namespace skyrowan
