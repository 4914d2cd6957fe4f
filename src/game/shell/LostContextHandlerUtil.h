#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;

/// Covers the screen after a lost GPU context, until all textures are back.
class LostContextHandlerUtil {
public:
    /// Sent on the display. Elements that rebuild their own textures register now.
    static constexpr auto CONTEXT_UTIL_GPU_CONTEXT_CREATE = EventName{"contextUtilGpuContextCreate"};
    /// Sent on the asset store. The registered elements rebuild and unregister.
    static constexpr auto CONTEXT_UTIL_TEXTURES_RESTORED = EventName{"contextUtilTexturesRestored"};

    LostContextHandlerUtil() = delete;

    static void setup(DisplayObjectContainer* stage);
    static void setMaskView(Ref<DisplayObject> picture);
    static void addRecreatableElement(const DisplayObject* element);
    /// The cover goes with the last one.
    static void removeRecreatableElement(const DisplayObject* element);
};

} // namespace skyrowan
