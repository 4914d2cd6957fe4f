#pragma once

#include "engine/core/Event.h"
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
    static constexpr auto CONTEXT_UTIL_GPU_CONTEXT_CREATE = EventName{"contextUtilGpuContextCreate"};
    static constexpr auto CONTEXT_UTIL_TEXTURES_RESTORED = EventName{"contextUtilTexturesRestored"};
    static void addRecreatableElement(DisplayObject*) {}
    static void removeRecreatableElement(DisplayObject*) {}
};

} // namespace skyrowan
