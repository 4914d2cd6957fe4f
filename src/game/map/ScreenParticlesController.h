#pragma once

namespace skyrowan {

// TODO(map): everything.
/// The particles that drift over a whole screen.
class ScreenParticlesController {
public:
    static void stopCurrent() {}
};

} // namespace skyrowan
