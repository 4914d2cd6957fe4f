#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class GameChip;

/// An animated overlay that follows a chip.
// TODO(effects): everything.
class GameChipDecoration : public Sprite {
public:
    static std::vector<Ref<GameChipDecoration>> decorations() { return {}; }
    static void removeDecorations() {}
    GameChip* chip() const { return nullptr; }
    void remove() { removeFromParent(true); }
};

} // namespace skyrowan
