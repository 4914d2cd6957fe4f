#pragma once

namespace skyrowan {

/// Runs the particles that drift over a whole screen, as the animation entry "ScreenParticles" lists them by screen.
class ScreenParticlesController {
public:
    ScreenParticlesController() = delete;

    /// From now on it follows the screens by itself.
    static void init();
    static void startCurrent();
    static void stopCurrent();
};

} // namespace skyrowan
