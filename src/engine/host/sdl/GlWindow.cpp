#include "engine/host/sdl/GlWindow.h"

#include "engine/display/PixelRegion.h"

#include "engine/core/Error.h"
#include "engine/render/gles/GlesRenderer.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

#include <cstdlib>

// The GL driver keeps some memory in its globals, which would count as leaked once it is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace skyrowan {
namespace {

constexpr double SHARE_OF_MONITOR = 0.9;
/// Threads that hand pictures to the driver at once besides the game's: each context costs the driver tens of
/// milliseconds to make, on a thread of its own so that the file threads go on with the start, and some memory to
/// keep.
constexpr int SHARED_CONTEXTS = 2;

constexpr std::string_view NO_DISPLAY = "Skyrowan needs a display, and none could be opened.";

/// Without a display server to name, SDL's drivers would each complain in their own words before giving up.
bool isAnyDisplayNamed() {
    for (const char* name : std::initializer_list<const char*>{SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"),
                                                               SDL_GetHint(SDL_HINT_VIDEODRIVER)}) {
        if (name && *name) {
            return true;
        }
    }
    return false;
}

/// Under the sanitizers a software GL driver's pool of drawing threads costs more than it gives: with several test
/// programs at once a drawing test ran some 45% longer with the pool than on the calling thread alone. So there the
/// driver draws on the calling thread, and keeps no shader cache, so that a sanitized run neither starts its cache
/// thread nor writes into the user's cache. A value set outside stands.
void drawOnOneThreadUnderTheLeakChecker() {
#if __has_feature(address_sanitizer)
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#endif
}

/// A software GL driver wakes every thread of its pool for each frame, however few tiles the frame touches, and each
/// one's waking and waiting cost more than its share of the painting: a window's frames at rest are a few small parts,
/// fifteen times a second. With one drawing thread beside the game's, a screen at rest took a sixth to a quarter less
/// of a core, a level's and a cascade's frames ended no later, and the first screen came as soon. The painting stays
/// off the game's thread, so a large frame still costs that thread no more. A value set outside stands, and a driver
/// that draws on a graphics card reads none of it.
void drawOnOneThreadBesideTheGame() {
    setenv("LP_NUM_THREADS", "1", 0);
}

void startVideo(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::OnScreen && !isAnyDisplayNamed()) {
        throw Error(std::string(NO_DISPLAY));
    }
    drawOnOneThreadUnderTheLeakChecker();
    if (kind == GlWindow::Kind::OnScreen) {
        drawOnOneThreadBesideTheGame();
    }
    if (kind == GlWindow::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool isBlind = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!started || isBlind) {
        throw Error(std::string(NO_DISPLAY));
    }
}

void askForGles() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
}

/// The leak check normally runs last at exit, after the GL driver's own exit handlers have begun to stop its
/// threads and let go of what they hold. Handlers run in reverse order, so one registered once the driver is up
/// checks while the driver is still as it was while the game ran. The checker's crashes at exit came from its
/// runtime's reading of a thread-local block, which the sanitizers' options turn off, not from this order.
void checkLeaksBeforeTheDriverStops() {
#if __has_feature(address_sanitizer)
    static const bool isRegistered = std::atexit([] { __lsan_do_leak_check(); }) == 0;
    (void)isRegistered;
#endif
}

/// While it lives, an error that the display server answers is counted here instead of ending the process, as Xlib's
/// own handler would: a window resized between a frame's drawing and its showing has the parts of its old size
/// refused. It waits for every answer to what was sent before it lets go.
class RefusalsCaught {
public:
    explicit RefusalsCaught(Display* display) : _display(display) {
        _refusals = 0;
        _previous = functions().setHandler ? functions().setHandler(&count) : nullptr;
    }
    ~RefusalsCaught() {
        if (functions().setHandler) {
            if (!_isSynced) {
                functions().sync(_display, False);
            }
            functions().setHandler(_previous);
        }
    }
    RefusalsCaught(const RefusalsCaught&) = delete;
    RefusalsCaught& operator=(const RefusalsCaught&) = delete;

    /// Waits for the answers so far; true when none was an error. Its end then waits for no answer again, so nothing is
    /// sent between the two.
    bool noneRefused() {
        if (functions().setHandler) {
            functions().sync(_display, False);
            _isSynced = true;
        }
        return _refusals == 0;
    }

private:
    using Handler = int (*)(Display*, XErrorEvent*);
    struct Functions {
        Handler (*setHandler)(Handler) = nullptr;
        int (*sync)(Display*, Bool) = nullptr;
    };

    /// Xlib as SDL loaded it; without it nothing is caught.
    static const Functions& functions() {
        static const Functions found = [] {
            Functions functions;
            if (void* const library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD)) {
                functions.setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(library, "XSetErrorHandler"));
                functions.sync = reinterpret_cast<int (*)(Display*, Bool)>(dlsym(library, "XSync"));
                if (!functions.sync) {
                    functions.setHandler = nullptr;
                }
            }
            return functions;
        }();
        return found;
    }

    static int count(Display*, XErrorEvent*) {
        ++_refusals;
        return 0;
    }

    static inline std::atomic<int> _refusals = 0;
    Display* _display;
    Handler _previous = nullptr;
    bool _isSynced = false;
};

/// Through GLX a window can show parts of its back buffer, which then stays as it was: each frame draws and shows only
/// what changed. Empty when the context is no GLX one or the driver cannot.
GlWindow::ShowParts partsShownByGlx() {
    // Only SDL's X11 driver without EGL speaks GLX; elsewhere the names would not lead to GLX's functions.
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11" || eglGetCurrentContext() != EGL_NO_CONTEXT) {
        return {};
    }
    using GetPointer = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    const auto currentContext = reinterpret_cast<GetPointer>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<GetPointer>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto queryContext = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    const auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    const auto copySubBuffer = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions || !copySubBuffer ||
        !currentContext()) {
        return {};
    }
    constexpr int GLX_SCREEN = 0x800C;
    void* const display = currentDisplay();
    int screen = 0;
    queryContext(display, currentContext(), GLX_SCREEN, &screen);
    const char* const offered = extensions(display, screen);
    if (!offered || (" " + std::string(offered) + " ").find(" GLX_MESA_copy_sub_buffer ") == std::string::npos) {
        return {};
    }
    const unsigned long drawable = currentDrawable();
    return [=](std::span<const PixelRect> parts, int windowHeight) {
        RefusalsCaught refusals(static_cast<Display*>(display));
        for (const PixelRect& part : parts) {
            // GLX counts rows from the bottom.
            copySubBuffer(display, drawable, part.x, windowHeight - part.y - part.height, part.width, part.height);
        }
        return refusals.noneRefused();
    };
}

/// Asks the current window to keep its pixels when it is presented; false when it cannot promise that.
bool keepPixelsAcrossSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return false;
    }
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

bool offers(EGLDisplay display, std::string_view extension) {
    const char* const offered = eglQueryString(display, EGL_EXTENSIONS);
    return offered && (" " + std::string(offered) + " ").find(" " + std::string(extension) + " ") != std::string::npos;
}

/// EGL contexts in the share group of the window's, which threads make current on no surface while they work, so
/// that they need neither the window nor the display server. A thread borrows an idle one for each piece of work; they
/// are made ahead, since the driver takes a while to make one.
class EglSharedContexts : public SharedGlContext {
public:
    /// None when the current context is no EGL one or the driver cannot make a context current without a surface.
    static std::shared_ptr<EglSharedContexts> ofCurrent() {
        const EGLDisplay display = eglGetCurrentDisplay();
        const EGLContext window = eglGetCurrentContext();
        if (display == EGL_NO_DISPLAY || window == EGL_NO_CONTEXT || !offers(display, "EGL_KHR_surfaceless_context")) {
            return nullptr;
        }
        EGLint configId = 0;
        EGLConfig config = nullptr;
        EGLint configs = 0;
        if (eglQueryContext(display, window, EGL_CONFIG_ID, &configId) != EGL_TRUE) {
            return nullptr;
        }
        const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
        if (eglChooseConfig(display, byId, &config, 1, &configs) != EGL_TRUE || configs != 1) {
            return nullptr;
        }
        return std::make_shared<EglSharedContexts>(display, config, window);
    }

    EglSharedContexts(EGLDisplay display, EGLConfig config, EGLContext window)
        : _display(display), _config(config), _window(window) {}
    EglSharedContexts(const EglSharedContexts&) = delete;
    EglSharedContexts& operator=(const EglSharedContexts&) = delete;
    ~EglSharedContexts() override { close(); }

    /// Makes one more context, unless there are `most` already. The driver takes a while to make one, so this runs
    /// on a thread of its own while the game's thread does other things.
    void prepare(int most) {
        {
            const std::lock_guard lock(_mutex);
            if (_isClosed || _made >= most) {
                return;
            }
            ++_made;
            ++_lent;
        }
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        const EGLContext context = eglCreateContext(_display, _config, _window, version);
        if (context != EGL_NO_CONTEXT) {
            giveBack(context);
            return;
        }
        {
            const std::lock_guard lock(_mutex);
            --_lent;
        }
        _givenBack.notify_all();
    }

    bool run(const std::function<void()>& work) override {
        // A thread with a context of its own, the game's, would lose it.
        if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
            return false;
        }
        const EGLContext context = take();
        if (context == EGL_NO_CONTEXT) {
            return false;
        }
        const bool isCurrent = eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE &&
                               eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
        if (isCurrent) {
            work();
            eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        giveBack(context);
        return isCurrent;
    }

    bool isReady() const override { return _isReady; }

    /// Waits for the work under way; after it `run` does nothing.
    void close() {
        std::unique_lock lock(_mutex);
        _isClosed = true;
        _givenBack.notify_all();
        _givenBack.wait(lock, [this] { return _lent == 0; });
        for (const EGLContext context : std::exchange(_idle, {})) {
            eglDestroyContext(_display, context);
        }
    }

private:
    /// An idle context, once one is given back when all are at work: what waits for one is better done here than
    /// handed back to the game's thread, whose frames it would stall. None once closed, or before any was made.
    EGLContext take() {
        std::unique_lock lock(_mutex);
        _givenBack.wait(lock, [this] { return _isClosed || !_idle.empty() || _lent == 0; });
        if (_isClosed || _idle.empty()) {
            return EGL_NO_CONTEXT;
        }
        ++_lent;
        const EGLContext context = _idle.back();
        _idle.pop_back();
        return context;
    }

    void giveBack(EGLContext context) {
        {
            const std::lock_guard lock(_mutex);
            --_lent;
            _idle.push_back(context);
            _isReady = true;
        }
        _givenBack.notify_all();
    }

    EGLDisplay _display;
    EGLConfig _config;
    EGLContext _window;
    std::mutex _mutex;
    std::condition_variable _givenBack;
    std::vector<EGLContext> _idle;
    int _lent = 0;
    int _made = 0;
    bool _isClosed = false;
    /// Read without the lock by the game's thread, which then finds a context idle or waits for none.
    std::atomic<bool> _isReady = false;
};

PixelRect fittedToMonitor() {
    SDL_Rect monitor{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &monitor);
    const int unit = static_cast<int>(std::min(monitor.w / 9.0, monitor.h / 16.0) * SHARE_OF_MONITOR);
    return {0, 0, unit * 9, unit * 16};
}

} // namespace

GlWindow::GlWindow(Kind kind, int width, int height)
    : _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext) {
    startVideo(kind);
    askForGles();
    const PixelRect size = width > 0 ? PixelRect{0, 0, width, height} : fittedToMonitor();
    _window.reset(SDL_CreateWindow("Skyrowan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    _context.reset(_window ? SDL_GL_CreateContext(_window.get()) : nullptr);
    if (!_context) {
        throw Error("Skyrowan needs OpenGL ES 3.0, which this machine does not offer ({}).", SDL_GetError());
    }
    SDL_GL_SetSwapInterval(1);
    _showParts = partsShownByGlx();
    _keepsPicture = _showParts || keepPixelsAcrossSwaps();
    checkLeaksBeforeTheDriverStops();
    _shared = EglSharedContexts::ofCurrent();
    _renderer = createGlesRenderer(_shared);
    // A window on the screen lives as long as the player plays; what an offscreen one draws is soon done.
    if (kind == Kind::OnScreen) {
        _residentCode.driverStands();
    }
}

void GlWindow::prepareSharedContexts() {
    if (!_shared || _preparing.joinable()) {
        return;
    }
    _preparing = std::thread([shared = _shared] {
        for (int i = 0; i < SHARED_CONTEXTS; ++i) {
            static_cast<EglSharedContexts&>(*shared).prepare(SHARED_CONTEXTS);
        }
    });
}

void GlWindow::awaitSharedContexts() {
    if (_preparing.joinable()) {
        _preparing.join();
    }
}

std::unique_ptr<Renderer> GlWindow::takeRenderer() {
    return std::move(_renderer);
}

GlWindow::~GlWindow() {
    _renderer.reset();
    if (_shared) {
        static_cast<EglSharedContexts&>(*_shared).close();
    }
    awaitSharedContexts();
    _context.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelRect GlWindow::bounds() const {
    PixelRect bounds;
    SDL_GL_GetDrawableSize(handle(), &bounds.width, &bounds.height);
    return bounds;
}

void GlWindow::present(std::span<const PixelRect> changed) {
    showParts(changed);
    _residentCode.frameShown();
}

void GlWindow::showParts(std::span<const PixelRect> changed) {
    if (!_showParts) {
        SDL_GL_SwapWindow(handle());
        return;
    }
    const PixelRect window = bounds();
    if (window.width != _shownSize.width || window.height != _shownSize.height) {
        // The driver gives its buffers a window's new size only at a swap, and parts of the new size copied from
        // buffers of the old one are refused by the display server. The swap leaves the buffers empty.
        _shownSize = window;
        _hasLostPicture = true;
        SDL_GL_SwapWindow(handle());
        return;
    }
    std::vector<PixelRect> shown;
    shown.reserve(changed.size());
    for (const PixelRect& part : changed) {
        const PixelRect inside = intersection(part, window);
        if (inside.width > 0 && inside.height > 0) {
            shown.push_back(inside);
        }
    }
    _hasLostPicture = !_showParts(shown, window.height);
    if (_hasLostPicture) {
        // The window changed its size under this frame: the next one is drawn whole, and swapped to the new size.
        _shownSize = {};
    }
}

void GlWindow::present() {
    const PixelRect window = bounds();
    present({&window, 1});
}

void GlWindow::holdShape(int width, int height) {
    _shape = {0, 0, width, height};
    SDL_GetWindowSize(handle(), &_size.width, &_size.height);
    keepShape();
}

void GlWindow::keepShape() {
    if (_shape.width <= 0 || _shape.height <= 0) {
        return;
    }
    PixelRect requested;
    SDL_GetWindowSize(handle(), &requested.width, &requested.height);
    _size = shaped(_size, requested, _shape);
    if (_size.width != requested.width || _size.height != requested.height) {
        SDL_SetWindowSize(handle(), _size.width, _size.height);
    }
}

PixelRect GlWindow::shaped(const PixelRect& previous, const PixelRect& requested, const PixelRect& shape) {
    const double widthChange = 1.0 * std::abs(requested.width - previous.width) / std::max(1, previous.width);
    const double heightChange = 1.0 * std::abs(requested.height - previous.height) / std::max(1, previous.height);
    const double ratio = 1.0 * shape.width / shape.height;
    if (widthChange >= heightChange) {
        return {0, 0, requested.width, std::max(1, static_cast<int>(std::lround(requested.width / ratio)))};
    }
    return {0, 0, std::max(1, static_cast<int>(std::lround(requested.height * ratio))), requested.height};
}

void GlWindow::finish() {
    glFinish();
}

} // namespace skyrowan
