#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

// TODO(shell): everything.
/// The view of a screen.
class StateView : public Sprite {
public:
    virtual void updateOrientation(bool /*isLandscape*/) {}
};

} // namespace skyrowan
