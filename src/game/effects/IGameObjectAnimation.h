#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// An animation that plays on the field.
// TODO(effects): everything.
class IGameObjectAnimation : public Sprite {
public:
    DisplayObject* view() { return this; }
};

} // namespace skyrowan
