#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;

// TODO(shell): the mask and the register of elements.
/// Covers the screen while textures return after a lost GPU context.
class LostContextHandlerUtil {
public:
    static void setup(DisplayObjectContainer* /*stage*/) {}
    static void setMaskView(Ref<DisplayObject>) {}
};

} // namespace skyrowan
