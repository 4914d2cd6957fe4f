#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class GameChip;

/// The arrows over a special chip.
// TODO(effects): everything.
class GameChipTopDecoration : public Sprite {
public:
    static std::vector<Ref<GameChipTopDecoration>> directions() { return {}; }
    static void removeDirections() {}
    void construct(GameChip* /*chip*/, DisplayObject* /*mainView*/) {}
    double originalScaleTopView() const { return 1; }
    DisplayObject* topView() const { return nullptr; }
    GameChip* chip() const { return nullptr; }
    void remove() { removeFromParent(true); }
};

} // namespace skyrowan
