#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class FarmZoneView;

/// A slot of the farm's column that builds its zone's view only near the screen.
// TODO(farm): the slot and its zone view.
class FarmZoneViewContainer : public Sprite {
public:
    FarmZoneView* view() const { return nullptr; }
};

} // namespace skyrowan
