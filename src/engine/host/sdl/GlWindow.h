#pragma once

#include "engine/host/sdl/ResidentCode.h"
#include "engine/render/DrawState.h"

#include <functional>
#include <memory>
#include <span>
#include <thread>

struct SDL_Window;

namespace skyrowan {

class Renderer;
class SharedGlContext;

/// A window with an OpenGL ES 3.0 context and the renderer that draws in it, which its host takes and gives back
/// before the window goes.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };
    /// Shows parts of the back buffer in a window of a height, and keeps all of the buffer; false when the display
    /// server refused one, as it does a part of a size that the window has just left.
    using ShowParts = std::function<bool(std::span<const PixelRect> parts, int windowHeight)>;

    /// A size of 0 gives 9:16, fitted to the monitor. Throws a sentence for the player when there is no display or
    /// no OpenGL ES.
    GlWindow(Kind kind, int width, int height);
    ~GlWindow();

    /// Once: the renderer that draws in the window's context.
    std::unique_ptr<Renderer> takeRenderer();
    SDL_Window* handle() const { return _window.get(); }
    PixelRect bounds() const;
    /// Shows the whole of what was drawn.
    void present();
    /// Shows what was drawn where it changed, or all of it where the window cannot show parts.
    void present(std::span<const PixelRect> changed);
    /// After the driver made a shader outside a frame: lets go of its compiler's code, as a frame shown does.
    void driverRan() { _residentCode.driverRan(); }
    /// True when what was presented stays in the window's pixels for the next frame to draw over; false for the
    /// frame after the window took a new size, whose buffers then hold nothing, or after parts that were refused.
    bool keepsPicture() const { return _keepsPicture && !_hasLostPicture; }
    /// From now on `keepShape` turns the size that the user gave the window into one of `width` to `height`.
    void holdShape(int width, int height);
    /// After a resize: follows the side that the user changed more, and leaves a window of the shape as it is.
    void keepShape();
    /// The size of the shape `shape` nearest to `requested`, which was `previous` before the user changed it.
    static PixelRect shaped(const PixelRect& previous, const PixelRect& requested, const PixelRect& shape);
    /// Waits until the driver has drawn all that it was given.
    void finish();
    /// Begins to make, on a thread of its own, the contexts through which the host's file threads hand decoded
    /// pictures to the driver; until they stand, and where the driver cannot share, the game's thread hands them over.
    void prepareSharedContexts();
    /// Waits until those contexts stand.
    void awaitSharedContexts();

private:
    void showParts(std::span<const PixelRect> changed);

    /// First, so that it notes the code mapped before the driver's.
    ResidentCode _residentCode;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<Renderer> _renderer;
    /// Empty while no shape is held.
    PixelRect _shape;
    PixelRect _size;
    bool _keepsPicture = false;
    bool _hasLostPicture = false;
    /// The size of the buffers that parts were last shown from.
    PixelRect _shownSize;
    ShowParts _showParts;
    /// Through which the host's file threads hand decoded pictures to the driver; none where the driver cannot.
    std::shared_ptr<SharedGlContext> _shared;
    std::thread _preparing;
};

} // namespace skyrowan
