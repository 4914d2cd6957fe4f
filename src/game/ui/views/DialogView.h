#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// A view built from its configuration.
// TODO(views): everything.
class DialogView : public Sprite {
public:
    void initalizeTweens() {}
    void activateTweens() {}
};

} // namespace skyrowan
