#include "engine/host/sdl/SdlHost.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Faults.h"
#include "engine/display/Display.h"
#include "engine/host/Files.h"
#include "engine/host/StartTiming.h"
#include "engine/host/sdl/GlWindow.h"
#include "engine/host/sdl/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/time/Chance.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"

#include <SDL.h>

#include <malloc.h>

#include <cmath>
#include <ctime>
#include <random>

namespace skyrowan {
namespace {

using namespace std::chrono;

constexpr auto STEP = nanoseconds(1s) / Host::STEPS_PER_SECOND;
/// How often a minimised game looks at its timers and its window.
constexpr auto BACKGROUND_PAUSE = 100ms;
/// A machine that falls further behind slows the game down instead of never drawing.
constexpr int MOST_TURNS_A_FRAME = 5;
/// Sums of steps miss a whole number of turns by this much.
constexpr double TURN_ROUNDING = 1e-6;
/// When the calendar gains this much on the running time, the machine has been asleep.
constexpr Milliseconds SHORTEST_SLEEP = 10'000;

/// Heaps of the C library: the game's thread keeps the first, and every other thread shares the second. By default
/// each thread that allocates takes a heap of its own, up to eight a processor: the file threads, the driver's and the
/// sound's held some 10 MiB that their work had freed in four heaps of their own, and a level in a window stood 11–13
/// MiB higher, its peak 12–13 MiB higher. The bound is read when a second thread first allocates, so it is set before
/// the window and the files start theirs.
constexpr int HEAPS = 2;
/// A block of at least this many bytes, such as a page's texels in the software driver or a picture decoded for it, is
/// mapped on its own and goes back to the system when it is freed. By default the C library raises that bound to the
/// size of each such block freed, up to 32 MiB, so that once a screen's pages had been let go the next screen's came
/// from the heaps, and what they freed stayed the process's: a level's board stood at 172–178 MiB in a window with
/// 39 MiB of textures, and 141–148 with the bound held here.
constexpr int LEAST_MAPPED_BYTES = 1 << 20;

Milliseconds millisecondsSince1970(system_clock::time_point moment) {
    return duration_cast<milliseconds>(moment.time_since_epoch()).count();
}

Milliseconds localUtcOffset(system_clock::time_point moment) {
    const std::time_t seconds = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff * 1000;
}

} // namespace

SdlHost::SdlHost() = default;
SdlHost::~SdlHost() {
    if (_window) {
        installRenderer(nullptr);
    }
}

void SdlHost::construct(HostOptions options) {
    mallopt(M_ARENA_MAX, HEAPS);
    mallopt(M_MMAP_THRESHOLD, LEAST_MAPPED_BYTES);
    _window = std::make_unique<GlWindow>(GlWindow::Kind::OnScreen, options.width, options.height);
    installRenderer(_window->takeRenderer());
    AudioDevice::openHardwareAside();
    const PixelRect size = options.width > 0 ? PixelRect{0, 0, options.width, options.height} : _window->bounds();
    Host::construct(std::move(options), Pace::Real);
    commitAfterFrames();
    listenToFiles();
    readSaveAside();
    createDisplay(size.width, size.height);
    display().setPacesLoops(true);
    _handCursor = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), &SDL_FreeCursor};
    std::random_device entropy;
    Chance::seed(entropy());
    ShowChance::seed(entropy());
    SystemTime::setCalendar(millisecondsSince1970(system_clock::now()));
    publishTime();
    if (!saveFailure().empty()) {
        failToStart(saveFailureNotice(), saveFailure());
    }
}

void SdlHost::run() {
    std::unique_ptr<StartTiming> timing;
    if (options().startTimingSeconds > 0) {
        timing = std::make_unique<StartTiming>(options().startTimingSeconds, options().timedFrameCpuMs);
    }
    if (timing) {
        timing->frameBegins();
    }
    while (!isExiting()) {
        handleEvents();
        // What the file threads finished is taken now, as an input is: a start waits for a chain of files, and each
        // would otherwise wait for the next turn.
        files().deliver();
        takeDueTurns();
        // And once more before the frame, which may take a while: what the turns asked for and a file thread has
        // already ended goes on now, and the next links of a chain are read while the frame is drawn.
        files().deliver();
        const bool hasPresented = draw();
        if (hasPresented && !std::exchange(_hasPresented, true)) {
            AudioDevice::beginOpening();
            _window->prepareSharedContexts();
        }
        if (!_hasMadeShaders && isFirstScreenShown()) {
            makeShaderAhead();
        }
        if (timing && timing->frameEnds(hasPresented, isFirstScreenShown(), hasPresented ? paintedPixels() : 0)) {
            exit();
        }
        // What the next frame costs begins here, with the writing of what the turns changed, now that their frame is
        // shown.
        if (timing) {
            timing->frameBegins();
        }
        commitChanges();
        if (!isExiting()) {
            waitForWork(timing ? std::optional(timing->nextLook()) : std::nullopt);
        }
    }
    shutDown();
}

/// One shader a pass, from the first screen on: the start's screens hold the least of all, and an opening that meets a
/// shader first would otherwise have the driver's compiler library back in memory beside all that it holds.
void SdlHost::makeShaderAhead() {
    if (renderer().makeShaderAhead()) {
        _window->driverRan();
    } else {
        _hasMadeShaders = true;
    }
}

/// Until the next turn, or the next frame when one waits to be drawn. A game at rest takes no turns: it waits for an
/// input, for its next timer, for the turn at which its clock next changes something, or for `look`, and counts the
/// turns before it as passed.
void SdlHost::waitForWork(std::optional<Moment> look) {
    // Turns over which nothing would change.
    const double stillTurns = isFramePending() ? 0 : stillFor() * STEPS_PER_SECOND;
    if (stillTurns < 2) {
        if (!isActive()) {
            _nextTurn = steady_clock::now() + BACKGROUND_PAUSE;
        }
        waitForEvent(isFramePending() ? std::min(_nextTurn, _frames.nextFrame()) : _nextTurn);
        return;
    }
    Moment until = look.value_or(Moment::max());
    if (std::isfinite(stillTurns)) {
        // The turn at which something changes is taken as a turn.
        const auto passing = static_cast<std::int64_t>(std::ceil(stillTurns - TURN_ROUNDING)) - 1;
        until = std::min(until, _nextTurn + STEP * passing);
    }
    if (const std::optional<Milliseconds> due = Timer::nextDue()) {
        const Milliseconds wait = std::max<Milliseconds>(0, *due - SystemTime::runningTime());
        until = std::min(until, steady_clock::now() + milliseconds(wait));
    }
    waitForEvent(until);
    const Moment woken = steady_clock::now();
    if (woken > _nextTurn) {
        const std::int64_t passed = (woken - _nextTurn) / STEP;
        passTurnsAtRest(passed);
        _nextTurn += STEP * passed;
    }
}

/// An input ends the wait at once.
void SdlHost::waitForEvent(Moment until) {
    const Moment now = steady_clock::now();
    if (until <= now) {
        return;
    }
    // Rounded up, so that nothing is woken for before it is due.
    constexpr std::int64_t LONGEST_WAIT_MS = 1 << 30;
    const std::int64_t wait =
        until == Moment::max() ? -1 : std::min(ceil<milliseconds>(until - now).count(), LONGEST_WAIT_MS);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
}

void SdlHost::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        guarded([&] { handle(event); });
    }
}

void SdlHost::listenToFiles() {
    _filesEvent = SDL_RegisterEvents(1);
    if (_filesEvent == static_cast<std::uint32_t>(-1)) {
        return;
    }
    // The flag outlives the host, since a file thread may end its work while the host is taken down.
    files().setOnWorkEnded([event = _filesEvent, isSent = _isFilesEventSent] {
        if (!isSent->exchange(true)) {
            SDL_Event wake{};
            wake.type = event;
            SDL_PushEvent(&wake);
        }
    });
}

void SdlHost::handle(const SDL_Event& event) {
    if (event.type == _filesEvent && _filesEvent != 0) {
        _isFilesEventSent->store(false);
        return;
    }
    const bool isRead = event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
    if (event.type == SDL_QUIT || (hasFailedToStart() && isRead)) {
        exit();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window.event);
    } else {
        SdlInput::deliver(event, display(), screenArea(), screen());
    }
}

void SdlHost::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setActive(true);
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _isExposed = true;
        break;
    case SDL_WINDOWEVENT_RESIZED:
        _window->keepShape();
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // Another display may refresh at another rate.
        setFrameRate(frameRate());
        break;
    default:
        break;
    }
}

void SdlHost::takeDueTurns() {
    const Moment now = steady_clock::now();
    _nextTurn = std::max(_nextTurn, now - STEP * (MOST_TURNS_A_FRAME - 1));
    for (; _nextTurn <= now && !isExiting(); _nextTurn += STEP) {
        publishTime();
        turn();
    }
}

void SdlHost::publishTime() {
    const auto date = system_clock::now();
    const Milliseconds runningTime = duration_cast<milliseconds>(steady_clock::now() - _launch).count();
    // The calendar moves on with the running time, so it is set to where it stood a turn ago.
    const Milliseconds elapsed = runningTime - SystemTime::runningTime();
    const Milliseconds calendar = millisecondsSince1970(date) - elapsed;
    // A phone that sleeps deactivates the game, which catches up with the calendar when it is activated again.
    const bool hasSlept = isActive() && calendar - SystemTime::now() > SHORTEST_SLEEP;
    if (hasSlept) {
        setActive(false);
    }
    SystemTime::setCalendar(calendar, localUtcOffset(date));
    if (hasSlept) {
        setActive(true);
    }
    SystemTime::advanceTo(runningTime);
}

bool SdlHost::draw() {
    if (!isActive()) {
        return false;
    }
    SDL_Cursor* cursor = display().wantsHandCursor() ? _handCursor.get() : SDL_GetDefaultCursor();
    if (cursor && cursor != SDL_GetCursor()) {
        SDL_SetCursor(cursor);
    }
    if (!isFramePending() || !_frames.takeFrame(steady_clock::now())) {
        return false;
    }
    // A window that was exposed may have lost what it showed, which the kept pixels still hold.
    const bool wasExposed = std::exchange(_isExposed, false);
    if (wasExposed) {
        display().windowLostPicture();
    }
    const PixelRect window = _window->bounds();
    guarded([&] { display().render(window.width, window.height, screenArea(), _window->keepsPicture()); });
    if (wasExposed) {
        _window->present();
        return true;
    }
    // A frame whose changes showed nothing leaves the window as it is.
    if (display().shownAgain().empty()) {
        return false;
    }
    _window->present(display().shownAgain());
    return true;
}

std::int64_t SdlHost::paintedPixels() const {
    std::int64_t pixels = 0;
    for (const PixelRect& part : display().repaintedParts()) {
        pixels += static_cast<std::int64_t>(part.width) * part.height;
    }
    return pixels;
}

bool SdlHost::isFramePending() const {
    return isActive() && (_isExposed || display().needsRender());
}

/// Capped at the refresh of the display that shows the window, which is 0 where it tells none.
void SdlHost::setFrameRate(double framesPerSecond) {
    Host::setFrameRate(framesPerSecond);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window->handle());
    const bool isKnown = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
    _frames.setRate(framesPerSecond, isKnown ? mode.refresh_rate : 0);
}

/// A window held the other way than the screen would only add bars, so it is left free.
void SdlHost::holdAspectRatio(Orientation orientation) {
    Host::holdAspectRatio(orientation);
    if (orientation == Host::orientation()) {
        _window->holdShape(screen().width, screen().height);
    }
}

PixelRect SdlHost::screen() const {
    return {0, 0, options().width, options().height};
}

PixelRect SdlHost::screenArea() const {
    const PixelRect window = _window->bounds();
    const double scale = std::min(1.0 * window.width / screen().width, 1.0 * window.height / screen().height);
    const int width = std::max(1, toInt32(std::round(screen().width * scale)));
    const int height = std::max(1, toInt32(std::round(screen().height * scale)));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

void SdlHost::setKeepAwake(bool keepAwake) {
    Host::setKeepAwake(keepAwake);
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool SdlHost::launchBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlHost::shutDown() {
    Host::shutDown();
    AudioDevice::install(std::make_shared<AudioDevice>());
    _handCursor.reset();
    installRenderer(nullptr);
    _window.reset();
}

} // namespace skyrowan
