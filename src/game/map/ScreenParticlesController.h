#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

// TODO(map): everything.
/// The particles that drift over a whole screen.
class ScreenParticlesController {
public:
    static void stopCurrent() {}
    static void init() {}
};

} // namespace skyrowan
