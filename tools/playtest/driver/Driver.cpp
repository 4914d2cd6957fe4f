/*
 * Drives a game on a headless host, with time that moves only when the driver steps it.
 * Construction sets up the host and may start the stage or the game; waits then repeat a step and
 * a check until a condition holds or the steps run out. Taps, drags, typing and the other inputs
 * all pass through `give`, which tells the watcher and then acts, and acting takes steps itself.
 * `_steps` counts beside the host's own steps, and `_finger` remembers the last touch.
 */
#include "playtest/driver/Driver.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/host/Files.h"
#include "engine/host/Screenshot.h"
#include "foundation/config/Config.h"
#include "game/app/startup/Launch.h"
#include "game/session/Context.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace skyrowan {
namespace {

/// An object that moves less than this in a step can be aimed at, though it may pulse or sway.
constexpr double RESTING_SPEED = 1;

// Rounds up to whole steps, after taking off a slack that absorbs floating-point error: a product
// of 6.0000000001 gives 6 steps rather than 7, while 6.2 gives 7.
int stepsIn(double seconds) {
    constexpr double ROUNDING_SLACK = 1e-6;
    return toInt32(std::ceil(seconds * Host::STEPS_PER_SECOND - ROUNDING_SLACK));
}

} // namespace

Driver::Driver(DriverOptions options) {
    if (options.host.saveFolder.empty()) {
        options.host.saveFolder = _scratch.path();
    }
    _debugSection = options.debugSection;
    // The driver's clock is the host's, whose waits a game that goes on from another's then measures as that one did.
    _steps = options.firstStep;
    // Only `options.host` is moved away below, so the other options can still be read after the
    // host is made.
    HeadlessOptions headless{
        .seed = options.seed, .render = options.render, .steps = options.firstStep, .skipped = options.skippedBefore};
    headless.date += options.dateOffset;
    _host = make<HeadlessHost>(std::move(options.host), headless);
    // The game of the context in use runs on it, which puts it in use whenever the context is.
    context().setHost(*_host);
    // Rendering overrides `unseen`.
    display().setUnseen(options.unseen && !options.render);
    if (options.boot == Boot::Stage) {
        startStage();
    } else if (options.boot == Boot::Game) {
        launch();
    }
}

Driver::~Driver() {
    guarded([this] { _host->shutDown(); });
}

void Driver::startStage() {
    display().start();
    step();
}

// The debug section has to be in the configuration before the game launches. It replaces the whole
// "debug" entry of the project file and keeps the rest; when absent, the configuration is not
// touched.
void Driver::launch() {
    if (!_debugSection.isAbsent()) {
        const Value project = Json::parse(_host->files().require("configs/android/projectConfig.json"));
        project.set("debug", _debugSection);
        Config::instance().family(Config::PROJECT_CONFIG).setData(project);
    }
    guarded(launchGame);
}

// Host and step count move together, or `gameSeconds` would disagree with the host's clock.
void Driver::goOnFrom(const HeadlessMoment& moment) {
    _host->goOnFrom(moment);
    _steps = moment.steps;
}

void Driver::step(int steps) {
    for (int done = 0; done < steps; ++done) {
        turn();
        ++_steps;
    }
}

void Driver::turn() {
    _host->step();
}

void Driver::wait(double seconds) {
    step(stepsIn(seconds));
}

// The condition is tested before the first step and again after the last: 3 steps allow 4 tests,
// and a wait of zero seconds tests once without stepping. A condition that holds wins even over a
// host that failed to start.
bool Driver::waitUntil(const Condition& isMet, double seconds) {
    for (int left = stepsIn(seconds); !isMet(); --left) {
        if (left <= 0 || _host->hasFailedToStart()) {
            return false;
        }
        step();
    }
    return true;
}

bool Driver::await(std::string_view what, const Condition& isMet) {
    if (waitUntil(isMet)) {
        return true;
    }
    if (_host->hasFailedToStart()) {
        return false; // the reason is a fault of its own
    }
    Faults::report(Fault::Kind::Stall, fmt::format("waited {} s for {}", STALL_SECONDS, what));
    return false;
}

double Driver::gameSeconds() const {
    return static_cast<double>(_steps) / Host::STEPS_PER_SECOND;
}

void Driver::press(Point point) {
    give({.kind = DriverInput::Kind::Press, .point = point});
}

void Driver::moveFinger(Point point) {
    give({.kind = DriverInput::Kind::Move, .point = point});
}

// A release carries no point of its own, so it lifts the finger where the last touch left it.
void Driver::release() {
    give({.kind = DriverInput::Kind::Release, .point = _finger});
}

// The watcher hears of an input before it acts, so before the steps that it causes.
void Driver::give(const DriverInput& input) {
    if (_inputWatcher) {
        _inputWatcher(input);
    }
    switch (input.kind) {
    case DriverInput::Kind::Press:
        return touch(TouchPhase::Began, input.point);
    case DriverInput::Kind::Move:
        return touch(TouchPhase::Moved, input.point);
    case DriverInput::Kind::Release:
        return touch(TouchPhase::Ended, input.point);
    case DriverInput::Kind::Key:
        return key(input.keyCode, input.character);
    case DriverInput::Kind::Minimise:
        return setActive(false);
    case DriverInput::Kind::Restore:
        return setActive(true);
    }
}

// Maps stage coordinates into the viewport: with a stage 1000 wide and a viewport 500 wide
// starting at 100, a point at 200 lands at 100 + 200 * 500 / 1000 = 200.
void Driver::touch(TouchPhase phase, Point point) {
    _finger = point;
    const Rectangle& viewport = display().viewport();
    const double x = viewport.x + point.x * viewport.width / stage().stageWidth();
    const double y = viewport.y + point.y * viewport.height / stage().stageHeight();
    guarded([&] { display().touch(phase, x, y); });
    step();
}

void Driver::tap(Point point) {
    press(point);
    release();
}

void Driver::tap(DisplayObject* object) {
    const auto point = object ? Search::touchPoint(*object) : std::nullopt;
    if (!point) {
        throw Error("No finger can reach:\n{}", object ? Search(object).outline() : "an object that was not found");
    }
    tap(*point);
}

// Looks the object up anew at each step and taps once two successive looks find it less than
// `RESTING_SPEED` apart. The first look can't succeed, having nothing to compare with, and losing
// the object clears `point`, so two fresh sightings are needed again.
void Driver::tap(std::string_view path) {
    std::optional<Point> point;
    const auto isAtRest = [&] {
        const auto object = find(path);
        const auto before = std::exchange(point, object ? Search::touchPoint(*object) : std::nullopt);
        return point && before && point->distanceTo(*before) < RESTING_SPEED;
    };
    if (!waitUntil(isAtRest)) {
        throw Error("\"{}\" never came within reach. The stage shows:\n{}", path, search().outline());
    }
    tap(*point);
}

// Moves at least once, and the last fraction is 1, so the finger is released at `to`: from 0 to
// 100 in 4 steps it visits 25, 50, 75 and 100. Press and release add a step each.
void Driver::drag(Point from, Point to, double seconds) {
    const int steps = std::max(stepsIn(seconds), 1);
    press(from);
    for (int done = 1; done <= steps; ++done) {
        moveFinger(from + (to - from) * (static_cast<double>(done) / steps));
    }
    release();
}

void Driver::pressKey(int keyCode, char32_t character) {
    give({.kind = DriverInput::Kind::Key, .keyCode = keyCode, .character = character});
}

// Down and up fall in separate steps, so the game runs one step with the key held.
void Driver::key(int keyCode, char32_t character) {
    for (const bool isDown : {true, false}) {
        guarded([&] { display().key(isDown, keyCode, character); });
        step();
    }
}

void Driver::typeText(std::string_view text) {
    for (const char character : text) {
        if (character == '\n') {
            pressKey(Keyboard::ENTER);
            continue;
        }
        // `std::isalpha` and `std::toupper` need a value in the range of unsigned char. Letters
        // use the key code of their capital but keep their own character: "a" gives key code 65
        // with character 97.
        const auto byte = static_cast<unsigned char>(character);
        pressKey(std::isalpha(byte) ? std::toupper(byte) : byte, static_cast<char32_t>(byte));
    }
}

void Driver::pressBack() {
    pressKey(Keyboard::BACK);
}

void Driver::minimise() {
    give({.kind = DriverInput::Kind::Minimise});
}

void Driver::restore() {
    give({.kind = DriverInput::Kind::Restore});
}

void Driver::setActive(bool isActive) {
    _host->setActive(isActive);
    step();
}

Bitmap Driver::picture() const {
    Bitmap picture = display().snapshot();
    if (picture.pixels.empty()) {
        throw Error("A picture needs the option `render`");
    }
    return picture;
}

void Driver::savePicture(const std::filesystem::path& file) const {
    savePng(picture(), file);
}

} // namespace skyrowan
