#pragma once

#include "engine/render/DrawState.h"

#include <memory>

struct SDL_Window;

namespace skyrowan {

/// A window with an OpenGL ES 3.0 context, whose renderer is installed for as long as it lives.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    /// A size of 0 gives 9:16, fitted to the monitor. Throws a sentence for the player when there is no display or
    /// no OpenGL ES.
    GlWindow(Kind kind, int width, int height);
    ~GlWindow();

    SDL_Window* handle() const { return _window.get(); }
    PixelRect bounds() const;
    void present();
    /// Waits until the driver has drawn all that it was given.
    void finish();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace skyrowan
