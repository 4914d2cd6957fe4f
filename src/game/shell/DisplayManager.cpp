/*
 * Starts the display, measures the screen and answers for its size, shape and orientation from one
 * `Screen` record in the game's context. `init` stores the display and the completion callback and
 * starts it; `onRootCreated` then makes the asset store, calls back and prepares the cover for a
 * lost graphics context. Afterwards each stage resize is measured again, while the statistics and
 * the console are moved only when the orientation changes. The stage's width and height, and the
 * scales derived from them, need `init` to have run.
 */
#include "game/shell/DisplayManager.h"

#include "engine/core/Xml.h"

#include "engine/display/Display.h"
#include "engine/display/StatsDisplay.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/host/Host.h"
#include "foundation/utils/StringUtils.h"
#include "game/session/Context.h"
#include "game/session/Tracking.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/LostContextHandlerUtil.h"
#include "game/shell/assets/EnableAssetsUtil.h"
#include "game/shell/display/DisplayStates.h"
#include "game/shell/display/StartupPicture.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// A plain global rather than a part of the game's context, so it outlasts a game; while it is null
// the console's sizing is skipped.
void (*consoleSizer)(double widthShare, double heightShare) = nullptr;

struct AspectClass {
    std::string name;
    // Not a number until the first `measure` has chosen a class.
    double ratio = NOT_A_NUMBER;
};

const AspectClass ASPECT_CLASSES[] = {{DisplayManager::ASPECT_4X3, 1.3333}, {DisplayManager::ASPECT_16X9, 1.7777}};

constexpr double CONSOLE_SHARE = 0.8;
/// Nothing on the screen is drawn more coarsely for it, but the host is told all the same.
constexpr const char* STAGE_QUALITY = "low";
/// The host tells the screen's size in pixels, but not its density.
constexpr double HOST_DOTS_PER_INCH = 0;

struct Screen {
    Weak<Display> display;
    Callback<> onInitialised;
    double textScale = 1;
    AspectClass aspect;
    // Absent until a resize has been handled, so the first `checkStageResize` with a display
    // always places the statistics and the console, even if the screen never turned.
    std::optional<Host::Orientation> handledOrientation;
    bool isLandscape = true;
    bool isHardware = false;
};

Screen& screen() {
    return context().one<Screen>();
}

/// A game laid out in a web page would keep the base size while not in full screen; this build never is one.
constexpr bool IS_WEB_LAYOUT = false;

/// The overlay always covers the whole screen, pixel for pixel.
Rectangle fullScreen() {
    if (IS_WEB_LAYOUT && !DisplayStates::isFullscreen()) {
        return {0, 0, DisplayManager::BASE_WIDTH, DisplayManager::BASE_HEIGHT};
    }
    const Stage& overlay = *context().host().display().overlay();
    // Fractions are cut off, so the viewport covers whole pixels.
    return {0, 0, std::trunc(overlay.stageWidth()), std::trunc(overlay.stageHeight())};
}

const AspectClass& nearestAspectClass(double ratio) {
    // A screen of 1280 by 720 has the ratio 1.7778, which is 0.0001 from 16x9 and 0.4445 from 4x3,
    // so 16x9 is taken.
    return *std::ranges::min_element(ASPECT_CLASSES, {},
                                     [ratio](const AspectClass& aspect) { return std::abs(aspect.ratio - ratio); });
}

// For 1280 by 720 the text scale is 720 / 645, about 1.12, whichever way the screen is turned.
// Without a display only the record is updated, which is what makes measuring before `init`
// possible.
void measure(const Rectangle& viewport) {
    const double width = viewport.width / DisplayManager::scaleFactor();
    const double height = viewport.height / DisplayManager::scaleFactor();
    // `std::minmax` returns references, so it must be given named values; with temporaries both
    // names would dangle.
    const auto [shorter, longer] = std::minmax(width, height);
    screen().textScale = shorter / std::min(DisplayManager::BASE_WIDTH, DisplayManager::BASE_HEIGHT);
    screen().aspect = nearestAspectClass(longer / shorter);
    if (Display* display = screen().display) {
        display->stage()->setStageSize(width, height);
        display->setViewport(viewport);
    }
}

bool isStageWide() {
    const Stage& stage = *screen().display->stage();
    // A square stage counts as landscape.
    return stage.stageWidth() >= stage.stageHeight();
}

void followOrientation() {
    const Display& display = *screen().display;
    if (StatsDisplay* stats = display.stats()) {
        // The statistics sit on the bottom edge, so their place has to be worked out again from
        // the new viewport height.
        stats->moveTo(0, display.viewport().height / DisplayManager::scaleFactor() - stats->height());
    }
    if (consoleSizer) {
        consoleSizer(screen().isLandscape ? CONSOLE_SHARE : 1, CONSOLE_SHARE);
    }
}

/// Asked of every device; whether it is a phone's is tested on the way, and changes nothing.
void holdPortrait() {
    [[maybe_unused]] const bool isPhone = DisplayManager::isPhone();
    context().host().holdAspectRatio(Host::Orientation::Portrait);
}

void reportDriver() {
    const std::string driver = StringUtils::toLowerCase(screen().display->driverInfo());
    // The driver's text was lowered first, so "Software" in any case is recognised; a driver that
    // doesn't mention it counts as hardware.
    screen().isHardware = !StringUtils::contains(driver, "software");
    context().get<Tracking>().trackDriverInfo(driver, screen().isHardware);
}

} // namespace

void DisplayManager::init(Callback<> onComplete) {
    Display& display = context().host().display();
    screen().onInitialised = std::move(onComplete);
    // The display and the callback are stored and the listener is added before `start`, because
    // `onRootCreated` relies on both.
    screen().display = &display;
    display.addEventListener(Display::ROOT_CREATED, callback(&onRootCreated));
    measure(fullScreen());
    display.start();
    display.setSkipUnchangedFrames(true);
    context().host().setStageQuality(STAGE_QUALITY);
    BitmapFont::setDefaultName("fontMain");
    display.stage()->addEventListener(Stage::RESIZE, callback(&checkStageResize));
    // Read after `measure` has sized the stage, so that the first resize is compared with the real
    // shape.
    screen().isLandscape = isStageWide();
    holdPortrait();
    Names& prefixes = EnableAssetsUtil::prefixes();
    prefixes.insert(prefixes.end(), {"skelva_", "jpg-", "atf-compressed-", "skelva_atf-compressed-"});
}

void DisplayManager::initViewportValues() {
    measure(fullScreen());
}

void DisplayManager::checkStageResize() {
    if (!screen().display) {
        return;
    }
    measure(fullScreen());
    // The stage must be measured by now, as `isStageWide` reads its new size. The exchange stores
    // the new shape and hands back the old one for the comparison below.
    const bool wasLandscape = std::exchange(screen().isLandscape, isStageWide());
    const Host::Orientation orientation = context().host().orientation();
    // The host's orientation is compared too, so a change it reports is followed even when the
    // stage keeps its shape.
    if (wasLandscape != screen().isLandscape || orientation != screen().handledOrientation) {
        followOrientation();
        screen().handledOrientation = orientation;
    }
}

void DisplayManager::checkWebResize() {
    if (!screen().display) {
        return;
    }
    measure(fullScreen());
    followOrientation();
}

StatsDisplay* DisplayManager::showStats() {
    return screen().display ? &screen().display->showStats() : nullptr;
}

Display* DisplayManager::displayFramework() {
    return screen().display;
}

DisplayObjectContainer* DisplayManager::stage() {
    return screen().display ? screen().display->overlay().get() : nullptr;
}

int DisplayManager::stageWidth() {
    const Stage& stage = *screen().display->stage();
    return toInt32(std::min(stage.stageWidth(), stage.stageHeight()));
}

int DisplayManager::stageHeight() {
    const Stage& stage = *screen().display->stage();
    return toInt32(std::max(stage.stageWidth(), stage.stageHeight()));
}

double DisplayManager::textScale() {
    return screen().textScale;
}

double DisplayManager::viewScale() {
    return stageWidth() / ART_SCREEN_WIDTH;
}

double DisplayManager::frameScale() {
    // On a screen of 1536 by 2048 the width gives 2.13 and the height 1.6, so 1.6 is used and the
    // art screen's full height still fits.
    return std::min(viewScale(), stageHeight() / ART_SCREEN_HEIGHT);
}

const std::string& DisplayManager::aspectRatioString() {
    return screen().aspect.name;
}

double DisplayManager::aspectRatio() {
    return screen().aspect.ratio;
}

bool DisplayManager::isLandscapeOrientation() {
    return screen().isLandscape;
}

std::string DisplayManager::currentOrientation() {
    return screen().isLandscape ? LANDSCAPE : PORTRAIT;
}

bool DisplayManager::isHW() {
    return screen().isHardware;
}

double DisplayManager::fps() {
    const Display* display = screen().display;
    // The rate comes from the statistics display, so it is 0 while that does not exist.
    return display && display->stats() ? display->stats()->fps() : 0;
}

bool DisplayManager::isPhone() {
    if (AppLifecycleUtil::isIOS()) {
        return StringUtils::contains(DeviceHelper::deviceModel(), "Phone");
    }
    if (AppLifecycleUtil::isAndroid()) {
        const Rectangle screen = fullScreen();
        // With `HOST_DOTS_PER_INCH` at 0 there is no diagonal, and the answer for Android is
        // false.
        const std::optional<double> diagonal = screenDiagonal(screen.width, screen.height, HOST_DOTS_PER_INCH);
        return diagonal && *diagonal <= PHONE_DIAGONAL;
    }
    return false;
}

std::optional<double> DisplayManager::screenDiagonal(double width, double height, double dotsPerInch) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // densities.
    if (!(dotsPerInch > 0)) {
        return std::nullopt;
    }
    constexpr double HUNDREDTHS = 100;
    // 1080 by 1920 at 440 dots per inch gives 5.0066, rounded to 5.01, which is just over
    // `PHONE_DIAGONAL`.
    return std::round(std::hypot(width / dotsPerInch, height / dotsPerInch) * HUNDREDTHS) / HUNDREDTHS;
}

void DisplayManager::setConsoleSizer(void (*sizer)(double widthShare, double heightShare)) {
    consoleSizer = sizer;
}

void DisplayManager::addXml(const std::string& name, Xml document) {
    GameAssets::addXml(name, std::move(document));
}

void DisplayManager::onRootCreated() {
    Display& display = *screen().display;
    AppLifecycleUtil::setup(display);
    display.removeEventListener(Display::ROOT_CREATED, callback(&onRootCreated));
    reportDriver();
    context().host().setFrameRate(FRAME_RATE);
    // The store has to exist before the completion callback runs, since that callback is promised
    // it.
    GameAssets::createAssetManager();
    screen().onInitialised.callOnce();
    // `setup` finds the display through `displayFramework`, so it depends on `init` having stored
    // it.
    LostContextHandlerUtil::setup(stage());
    LostContextHandlerUtil::setMaskView(StartupPicture::create());
}

} // namespace skyrowan
