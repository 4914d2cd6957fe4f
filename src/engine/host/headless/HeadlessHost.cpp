/*
 * Runs the game without a screen, on a clock that is computed instead of measured. The running
 * time follows from the seed, the steps taken and the time skipped, and publishTime hands it to
 * SystemTime whenever one of them has moved it forward. Drawing is separate from stepping and
 * needs the offscreen window, whose renderer is installed for the whole program and must be taken
 * out before the window goes. The methods reseed and goOnFrom move a running game to another seed
 * or moment, keeping the clock and both random streams in step.
 */
#include "engine/host/headless/HeadlessHost.h"

#include "engine/display/Display.h"
#include "engine/host/sdl/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/time/Chance.h"
#include "engine/time/SystemTime.h"

namespace skyrowan {
namespace {

constexpr int DEFAULT_WIDTH = 540;
constexpr int DEFAULT_HEIGHT = 960;
/// The running time at the start is the seed, kept small enough for code that counts milliseconds in 32 bits.
constexpr std::uint32_t LATEST_START = 100'000'000;

} // namespace

// Defined here, where GlWindow is a complete type, as the unique_ptr to it requires.
HeadlessHost::HeadlessHost() = default;
HeadlessHost::~HeadlessHost() {
    if (_window) {
        installRenderer(nullptr);
    }
}

void HeadlessHost::construct(HostOptions options, HeadlessOptions headless) {
    _headless = headless;
    const int width = options.width > 0 ? options.width : DEFAULT_WIDTH;
    const int height = options.height > 0 ? options.height : DEFAULT_HEIGHT;
    if (options.language.empty()) {
        options.language = "en";
    }
    // The options are moved away here, so the size is read from them before.
    Host::construct(std::move(options), Pace::Virtual);
    if (headless.render) {
        _window = std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, width, height);
        installRenderer(_window->takeRenderer());
    }
    createDisplay(width, height);
    _steps = headless.steps;
    _skipped = headless.skipped;
    Chance::seed(headless.seed);
    ShowChance::seed(headless.seed);
    // Needs the seed, steps and skipped time set above. The calendar is set after it, because
    // publishing moves the calendar along with the running time.
    publishTime();
    SystemTime::setCalendar(headless.date);
}

void HeadlessHost::step() {
    ++_steps;
    // The time moves first, so that the turn already runs at the new moment.
    publishTime();
    turn();
}

bool HeadlessHost::draw() {
    if (!Renderer::current().drawsPixels() || !isActive() || !display().needsRender()) {
        return false;
    }
    const PixelRect screen{0, 0, options().width, options().height};
    display().render(screen.width, screen.height, screen);
    return true;
}

void HeadlessHost::finishDrawing() {
    if (_window) {
        _window->finish();
    }
}

void HeadlessHost::prepareSharedContexts() {
    if (_window) {
        _window->prepareSharedContexts();
        _window->awaitSharedContexts();
    }
}

void HeadlessHost::skipTime(Milliseconds duration) {
    _skipped += duration;
    publishTime();
}

void HeadlessHost::reseed(std::uint32_t seed) {
    const auto offsetOf = [](std::uint32_t seed) { return static_cast<Milliseconds>(seed % LATEST_START); };
    // Uses the old seed, so it comes before that is replaced. The offsets are converted before the
    // subtraction, which may be negative: going from seed 7 to seed 1 shifts the time by -6 ms.
    SystemTime::shift(offsetOf(seed) - offsetOf(_headless.seed));
    // The draws made so far are passed on, so the new stream continues at the same position and
    // not at its start.
    Chance::seed(seed, Chance::draws());
    ShowChance::seed(seed, ShowChance::draws());
    _headless.seed = seed;
}

HeadlessMoment HeadlessHost::moment() const {
    return {.seed = _headless.seed,
            .steps = _steps,
            .skipped = _skipped,
            .calendar = SystemTime::now(),
            .utcOffset = SystemTime::utcOffset(),
            .rulesDraws = Chance::draws(),
            .showDraws = ShowChance::draws()};
}

void HeadlessHost::goOnFrom(const HeadlessMoment& moment) {
    // Compared before the seed is overwritten, since the streams below depend on whether it
    // changed.
    const bool isSameSeed = _headless.seed == moment.seed;
    _headless.seed = moment.seed;
    _steps = moment.steps;
    _skipped = moment.skipped;
    // The running time is made of the steps, so that each later step gives what it gave in that game.
    SystemTime::shift(runningTimeAt(_headless.seed, _steps, _skipped) - SystemTime::runningTime());
    publishTime();
    SystemTime::setCalendar(moment.calendar, moment.utcOffset);
    // A stream that stands where that game's stood is not drawn again up to there.
    if (!isSameSeed || Chance::draws() != moment.rulesDraws) {
        Chance::seed(moment.seed, moment.rulesDraws);
    }
    if (!isSameSeed || ShowChance::draws() != moment.showDraws) {
        ShowChance::seed(moment.seed, moment.showDraws);
    }
}

Milliseconds HeadlessHost::runningTimeAt(std::uint32_t seed, std::int64_t steps, Milliseconds skipped) {
    // Seed 1 after 60 steps with 500 ms skipped gives 1 + 1000 + 500 = 1501. The time is worked
    // out from the total of steps, so rounding does not add up from one step to the next.
    return seed % LATEST_START + steps * 1000 / STEPS_PER_SECOND + skipped;
}

void HeadlessHost::publishTime() {
    SystemTime::advanceTo(runningTimeAt(_headless.seed, _steps, _skipped));
}

bool HeadlessHost::launchBrowser(const std::string& url) {
    // Nothing is opened: the address is only kept for openedUrls, and the game is told that it
    // worked.
    _openedUrls.push_back(url);
    return true;
}

void HeadlessHost::shutDown() {
    // The base host shuts down while the renderer is still installed; then the renderer goes, and
    // the window last. The destructor finds no window after this and does nothing more with the
    // renderer.
    Host::shutDown();
    if (_window) {
        installRenderer(nullptr);
        _window.reset();
    }
}

} // namespace skyrowan
