#include "engine/display/Display.h"

#include "engine/core/Faults.h"
#include "engine/display/CullingSprite.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Painter.h"
#include "engine/display/PixelReadAhead.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/StatsDisplay.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/input/TouchProcessor.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {
namespace {

constexpr PackedColor BLACK{0, 0, 0, 255};
/// How many frames in a row must have painted the whole window before the next paints the window itself.
constexpr int WHOLE_FRAMES_BEFORE_THE_WINDOW_IS_PAINTED = 4;

Display* currentDisplay = nullptr;

std::int64_t areaOf(const PixelRect& rect) {
    return static_cast<std::int64_t>(rect.width) * rect.height;
}

/// Each part of a region is painted by a walk of its own, so parts that together cover three quarters of the window
/// save few pixels for those walks: the window is then painted whole, in one.
bool isMostOf(const PixelRegion& region, const PixelRect& window) {
    if (region.parts().size() < 2) {
        return false;
    }
    std::int64_t area = 0;
    for (const PixelRect& part : region.parts()) {
        area += areaOf(intersection(part, window));
    }
    return area * 4 >= areaOf(window) * 3;
}

/// What of `rect` lies outside all of `parts`, as a few rectangles; past a bound, the whole of it.
std::vector<PixelRect> outside(const PixelRect& rect, const std::vector<PixelRect>& parts) {
    constexpr std::size_t MOST_PIECES = 16;
    std::vector<PixelRect> left{rect};
    for (const PixelRect& part : parts) {
        std::vector<PixelRect> still;
        for (const PixelRect& piece : left) {
            const PixelRect inside = intersection(piece, part);
            if (isEmpty(inside)) {
                still.push_back(piece);
                continue;
            }
            // Above, below, left and right of what the part holds.
            for (const PixelRect& rest : {
                     PixelRect{piece.x, piece.y, piece.width, inside.y - piece.y},
                     PixelRect{piece.x, inside.y + inside.height, piece.width,
                               piece.y + piece.height - inside.y - inside.height},
                     PixelRect{piece.x, inside.y, inside.x - piece.x, inside.height},
                     PixelRect{inside.x + inside.width, inside.y, piece.x + piece.width - inside.x - inside.width,
                               inside.height},
                 }) {
                if (!isEmpty(rest)) {
                    still.push_back(rest);
                }
            }
        }
        if (still.size() > MOST_PIECES) {
            return {rect};
        }
        left = std::move(still);
    }
    return left;
}

/// The least of a part that an opaque picture must cover for that to be painted as a piece of its own, where what
/// lies under the picture is left out: below it, the walk and the draws of one more piece cost more than the pixels.
constexpr std::int64_t LEAST_PIECE_UNDER_A_COVER = 48 * 48;

/// The frames in a row for which the first changed object of a screen must stay first before what lies under it is
/// painted once on a page of still layers: a loop that creeps changes its picture about every eighth frame. Each page
/// that served fewer than two frames doubles the wait, up to the most, so that a screen in play, whose changes reach
/// under its loops again and again, seldom pays for a page.
constexpr int FRAMES_BEFORE_STILL_LAYERS_ARE_KEPT = 8;
constexpr int MOST_FRAMES_BEFORE_STILL_LAYERS_ARE_KEPT = 512;
constexpr int FEWEST_FRAMES_A_PAGE_SERVES = 2;

/// How far a paced loop's picture may move between two of its steps.
constexpr double PACED_STEP_PIXELS = 2;
/// The fewest turns between two steps of a paced loop: a loop shows at most 15 pictures a second, enough for what
/// sways, flutters, pulses or drifts to be seen moving, and no more than a screen at rest can afford.
constexpr int FEWEST_PACED_TURNS = 4;
/// The most, so that its picture changes at least this often, and a loop that speeds up is caught up with soon: a
/// loop that creeps two pixels in half a second, such as a bank item's idle sway or a slowly turning icon, shows two
/// pictures a second.
constexpr int MOST_PACED_TURNS = 32;

/// What lies wholly beyond the masks that let it show or beyond the window, such as a list's row scrolled past its
/// edge, takes the slowest pace: it keeps its course, so that a scroll that brings it back shows it where it would
/// stand, and a loop that carries its own object back into view is found there soon.
int turnsBetweenSteps(const Object& object) {
    const auto* shown = as<DisplayObject>(&object);
    if (!shown) {
        return 1;
    }
    return shown->liesBeyondWhatShows() ? MOST_PACED_TURNS : shown->loopPace();
}

/// A display object off the stage, or under one that is hidden; anything else may be seen.
bool isOutOfSight(const Object& object) {
    const auto* shown = as<DisplayObject>(&object);
    if (!shown) {
        return false;
    }
    for (const DisplayObject* at = shown; at; at = at->parent()) {
        if (!at->visible()) {
            return true;
        }
    }
    return !shown->stage();
}

bool isEverOutOfSight(const Object&) {
    return true;
}

} // namespace

Display* Display::current() {
    return currentDisplay;
}

bool Display::mayBeSeen() {
    return !currentDisplay || !currentDisplay->isUnseen();
}

void Display::setInUse(Display* display) {
    currentDisplay = display;
}

Display::Display() = default;

Display::~Display() {
    if (currentDisplay == this) {
        currentDisplay = nullptr;
    }
}

void Display::construct(int width, int height) {
    _stage = make<Stage>(width, height);
    _overlay = make<Stage>(width, height);
    _root = make<Sprite>();
    _touches = std::make_unique<TouchProcessor>(*_stage);
    _overlayTouches = std::make_unique<TouchProcessor>(*_overlay);
    _painter = std::make_unique<Painter>();
    _viewport = {0, 0, _stage->stageWidth(), _stage->stageHeight()};
    _stage->addChild(_root);
    currentDisplay = this;
}

void Display::dispose() {
    stop();
    _stage->dispose();
    _overlay->dispose();
    removeEventListeners();
}

void Display::setViewport(const Rectangle& viewport) {
    _viewport = viewport;
    _stage->setRequiresRedraw();
}

std::string Display::driverInfo() const {
    return Renderer::current().driverInfo();
}

void Display::start() {
    _isStarted = true;
    _stage->setRequiresRedraw();
}

void Display::stop() {
    _isStarted = false;
    _touches->cancelAll();
}

StatsDisplay& Display::showStats() {
    if (!_stats) {
        _stats = make<StatsDisplay>();
    }
    _stats->moveTo(0, _stage->stageHeight() - _stats->height());
    _stage->addChild(_stats);
    return *_stats;
}

void Display::hideStats() {
    _stage->removeChild(_stats);
}

void Display::letGoUnusedTextures(std::span<const Texture* const> kept) {
    PixelReadAhead::letGoAllBut({_stage.get(), _overlay.get()}, kept);
}

void Display::loseContext() {
    Renderer::current().loseContext();
    _isRestoring = true;
    _stage->setRequiresRedraw();
    dispatch(CONTEXT_CREATED);
}

void Display::restoreTextures() {
    TexturePage::restoreAll();
    dispatch(TEXTURES_RESTORED);
}

void Display::advance(double seconds) {
    _time += seconds;
    if (std::exchange(_isRestoring, false)) {
        guarded([this] { restoreTextures(); });
    }
    if (_isStarted && !std::exchange(_hasAnnouncedRoot, true)) {
        guarded([this] { dispatch(ROOT_CREATED); });
    }
    _turnSeconds = seconds;
    if (_isStarted) {
        DisplayObject::broadcastEnterFrame(*_stage, seconds);
        if (_pacesLoops) {
            Clock::main().advancePaced(seconds, pacing(1));
        } else if (_isUnseen) {
            Clock::main().advancePaced(seconds, {.isOutOfSight = &isEverOutOfSight, .isUnseen = true});
        } else {
            Clock::main().advanceTime(seconds);
        }
    }
    ++_turn;
    DisplayObject::broadcastEnterFrame(*_overlay, seconds);
    CullingSprite::refreshInvalidated();
    if (isShowingStats()) {
        _stats->countTime(seconds);
    }
}

bool Display::isAtRest() const {
    return std::isinf(stillFor());
}

double Display::stillFor() const {
    if (_isRestoring || isShowingStats() || CullingSprite::hasInvalidated() ||
        DisplayObject::hasFrameListeners(*_overlay)) {
        return 0;
    }
    if (!_isStarted) {
        return std::numeric_limits<double>::infinity();
    }
    if (!_hasAnnouncedRoot || DisplayObject::hasFrameListeners(*_stage)) {
        return 0;
    }
    return _pacesLoops ? Clock::main().stillFor(pacing(1)) : Clock::main().stillFor(&isOutOfSight);
}

void Display::passTime(double seconds) {
    _time += seconds;
    const std::int64_t turns = std::max<std::int64_t>(1, std::llround(seconds / _turnSeconds));
    if (_isStarted) {
        if (_pacesLoops) {
            Clock::main().advancePaced(seconds, pacing(turns));
        } else {
            Clock::main().passTimeAtRest(seconds, &isOutOfSight);
        }
    }
    _turn += turns;
}

Clock::Pacing Display::pacing(std::int64_t turns) const {
    return {&isOutOfSight, &turnsBetweenSteps, _turn, turns, _turnSeconds, FEWEST_PACED_TURNS};
}

/// A loop's pace is the most turns, a power of two, over which its object's picture moved no more than a step, at most
/// twice the pace before, so that a loop that slows down is followed over a few paintings.
void Display::paceChanged(std::uint64_t painting) {
    for (std::size_t i = 0; i < _changed.size() && i < _changedBefore.size(); ++i) {
        DisplayObject& object = *_changed[i];
        if (!object.paintedPixels(painting)) {
            continue;
        }
        const std::optional<PixelRect>& before = _changedBefore[i];
        const std::int64_t elapsed = _turn - object._pacedTurn;
        if (before && object._pacedTurn >= 0 && elapsed > 0) {
            const double moved = object.pixelsMoved(painting, *before) +
                                 std::abs(object.alpha() - object._pacedAlpha) * 255 / DisplayObject::LEVELS_A_PIXEL;
            const double wanted = PACED_STEP_PIXELS * static_cast<double>(elapsed) / moved;
            const int most = std::clamp(2 * object._loopPace, FEWEST_PACED_TURNS, MOST_PACED_TURNS);
            int pace = FEWEST_PACED_TURNS;
            while (pace * 2 <= most && pace * 2 <= wanted) {
                pace *= 2;
            }
            object._loopPace = static_cast<std::uint8_t>(pace);
        }
        object._pacedTurn = _turn;
        object._pacedAlpha = static_cast<float>(object.alpha());
    }
}

bool Display::isShowingStats() const {
    return _stats && _stats->parent();
}

/// The statistics count drawn frames, so none is skipped while they show.
bool Display::needsRender() const {
    return !_skipUnchangedFrames || _stage->requiresRedraw() || _overlay->requiresRedraw() ||
           _drawnRevision != RenderTexture::revision() || isShowingStats();
}

void Display::render(int windowWidth, int windowHeight, const PixelRect& area, bool windowKeepsPicture) {
    Renderer& renderer = Renderer::current();
    const std::int64_t callsBefore = renderer.drawCalls();
    renderer.setScreenSize(windowWidth, windowHeight);
    TexturePage::frameBegins();
    PixelReadAhead::startNoted();
    if (_skipUnchangedFrames && renderer.drawsPixels()) {
        paintChanges(windowWidth, windowHeight, area, windowKeepsPicture);
        if (_pacesLoops) {
            paceChanged(_paintings);
        }
        // The list keeps its room, and no object past this frame.
        _changed.clear();
    } else {
        paintScreen(nullptr, area);
        _repainted = {0, 0, windowWidth, windowHeight};
        _repaintedParts = {_repainted};
        _shownAgain = {_repainted};
        _windowShowsCanvas = false;
        _isCanvasShown = false;
        _isCanvasCurrent = false;
        _wholeFramesInARow = 0;
        _drawCalls = static_cast<int>(renderer.drawCalls() - callsBefore);
    }
    _drawnRevision = RenderTexture::revision();
    TexturePage::frameDrawn();
    if (isShowingStats()) {
        _stats->countFrame(_drawCalls);
    }
}

Bitmap Display::snapshot() {
    const PixelRect area = Painter::pixelsOf({0, 0, _overlay->stageWidth(), _overlay->stageHeight()});
    const auto page = std::make_shared<TexturePage>(Bitmap{area.width, area.height, {}});
    paintScreen(page, area);
    // The window has not seen what was just drawn, and what changed is still listed for it.
    _stage->holdsChange();
    return Renderer::current().read(&page->surface());
}

void Display::paintScreen(const std::shared_ptr<TexturePage>& page, const PixelRect& area) {
    if (!Renderer::current().drawsPixels()) {
        return;
    }
    Renderer::current().clear(page ? &page->surface() : nullptr, BLACK);
    const Rectangle screen = Painter::rectangleOf(area);
    const Matrix toTarget{screen.width / _overlay->stageWidth(),   0,        0,
                          screen.height / _overlay->stageHeight(), screen.x, screen.y};
    paintStage(*_stage, page, toTarget.transformBounds(_viewport));
    paintStage(*_overlay, page, screen);
}

void Display::paintStage(Stage& stage, const std::shared_ptr<TexturePage>& page, const Rectangle& area,
                         const PixelRect* within, std::uint64_t painting, std::vector<OpaqueCover>* covers,
                         bool isWalkedAgain, std::optional<PackedColor> clearsTo, StillLayers* layers) {
    const Matrix toPixels{area.width / stage.stageWidth(), 0, 0, area.height / stage.stageHeight(), area.x, area.y};
    const Camera camera{area.center(), Camera::facing(stage.stageWidth(), stage.stageHeight()).focalLength};
    const PixelRect clip = within ? intersection(Painter::pixelsOf(area), *within) : Painter::pixelsOf(area);
    // Once the first walk of a painting has noted the covers, the next leave out what those hide; the still layers'
    // page keeps everything, since what hides a part of it now may move off it.
    const bool keepsLayers = layers && layers->step == StillLayers::Step::Keeps;
    const std::vector<OpaqueCover>* hiding =
        !covers && painting && _coversPainting == painting && !keepsLayers ? &_covers : nullptr;
    _painter->begin({page, clip, toPixels, camera, toPixels.a, painting, within != nullptr, covers,
                     Painter::pixelsOf(area), hiding, isWalkedAgain,
                     clearsTo && within ? std::optional(Painter::Clear{*clearsTo, *within}) : std::nullopt,
                     layers ? *layers : StillLayers{}, covers ? &_lastCovers : nullptr, _lastCoversPainting});
    _painter->paintContents(stage);
    if (layers) {
        layers->isPastCut = _painter->isPastCut();
    }
    _painter->finish();
}

/// What the window shows is kept, and a frame paints it again only where changed objects were painted the frame
/// before and where they are painted now, each group of them on its own; the first walk reaches every object, so that
/// each notes where it lies, and the others pass over what lies beside their parts. A frame in which that cannot be
/// told paints all of it. A window that keeps its picture from frame to frame is painted itself; another shows a canvas
/// that the display keeps, copied whole.
void Display::paintChanges(int windowWidth, int windowHeight, const PixelRect& area, bool windowKeepsPicture) {
    DisplayObject::setListsChanges(true);
    DisplayObject::takeChanged(_changed);
    DisplayObject::takeVacated(_vacated);
    const std::vector<DisplayObject*>& changed = _changed;
    if (_pacesLoops) {
        _changedBefore.clear();
        for (const DisplayObject* object : changed) {
            _changedBefore.push_back(object->paintedPixels(_paintings));
        }
    }
    const PixelRect window{0, 0, windowWidth, windowHeight};
    const bool hasPicture = windowKeepsPicture ? _windowShowsCanvas : _canvas != nullptr;
    const bool isKept = hasPicture && _canvasWidth == windowWidth && _canvasHeight == windowHeight &&
                        _canvasArea == area && _canvasGeneration == Renderer::generation() &&
                        _drawnRevision == RenderTexture::revision() && !isShowingStats();
    _showsStillLayers = _stillLayers && isKept && stillLayersHold();
    if (_stillLayers && !_showsStillLayers) {
        dropStillLayers();
    } else if (_showsStillLayers) {
        ++_stillLayersFrames;
    }
    if (windowKeepsPicture) {
        _canvas.reset();
    } else if (!_canvas || _canvasWidth != windowWidth || _canvasHeight != windowHeight) {
        _canvas = std::make_shared<TexturePage>(Bitmap{windowWidth, windowHeight, {}});
    }
    _canvasWidth = windowWidth;
    _canvasHeight = windowHeight;
    // What an opaque picture hid where a changed object was is left out, unless the picture has gone from there.
    const bool hasCovers = _coversPainting == _paintings;
    _lastCovers.swap(_covers);
    _covers.clear();
    _lastCoversPainting = hasCovers ? _paintings : 0;
    std::vector<Hidden> hidden;
    const std::optional<PixelRegion> before =
        isKept ? changedPixels(changed, _paintings, false, hasCovers ? &hidden : nullptr, window) : std::nullopt;
    PixelRegion dirty = before ? *before : PixelRegion{window};
    // What was taken off and destroyed since showed where the last painting put it.
    if (before) {
        for (const DisplayObject::Vacated& left : _vacated) {
            if (left.painting == _paintings) {
                dirty.add(intersection(left.pixels, window));
            }
        }
    }
    dirty.clipTo(window);
    if (isMostOf(dirty, window)) {
        dirty = PixelRegion{window};
    }
    // Once all of the window is painted again, nothing that changed can reach further.
    const bool isWholeWindow = dirty.contains(window);
    // The walk notes where every object lies, also when it paints no pixel again; the first notes the covers.
    const std::uint64_t painting = ++_paintings;
    _coversPainting = painting;
    // When what changes has covered the window frame after frame, a window that is given the canvas whole is painted
    // itself, without the copy; the canvas is then painted whole again at the first frame that paints less. A short
    // run of such frames still keeps the canvas, so that the frame after it paints only in part.
    const int wholeBefore =
        std::exchange(_wholeFramesInARow,
                      isWholeWindow ? std::min(_wholeFramesInARow + 1, WHOLE_FRAMES_BEFORE_THE_WINDOW_IS_PAINTED) : 0);
    if (!windowKeepsPicture && isWholeWindow && wholeBefore >= WHOLE_FRAMES_BEFORE_THE_WINDOW_IS_PAINTED) {
        paintCanvas(window, area, painting, &_covers, false);
        _repaintedParts = {window};
        _repainted = window;
        _canvasArea = area;
        _canvasGeneration = Renderer::generation();
        _windowShowsCanvas = false;
        _isCanvasCurrent = false;
        _isCanvasShown = true;
        _shownAgain = {window};
        return;
    }
    if (!windowKeepsPicture && !_isCanvasCurrent && !isWholeWindow) {
        dirty = PixelRegion{window};
    }
    _isCanvasCurrent = true;
    // Other parts follow the first, or what changed may reach past them, unless the window is painted whole.
    const bool isWalkedAgain = !dirty.contains(window);
    if (dirty.isEmpty()) {
        paintCanvas({}, area, painting, &_covers, true, isWalkedAgain);
    }
    // The first walk leaves out nothing, so it takes the smallest part.
    std::vector<PixelRect> parts = dirty.parts();
    if (const auto smallest = std::ranges::min_element(parts, {}, areaOf); smallest != parts.end()) {
        std::rotate(parts.begin(), smallest, smallest + 1);
    }
    for (bool isFirst = true; const PixelRect& part : parts) {
        if (std::exchange(isFirst, false)) {
            paintCanvas(part, area, painting, &_covers, true, isWalkedAgain);
            continue;
        }
        for (const PixelRect& piece : piecesAroundCovers(part)) {
            paintCanvas(piece, area, painting);
        }
    }
    // What changed may now reach past where it was.
    std::optional<PixelRegion> after;
    if (dirty.contains(window)) {
        after = PixelRegion{};
        hidden.clear();
    } else {
        after = before ? changedPixels(changed, painting, true, hasCovers ? &hidden : nullptr, window)
                       : PixelRegion{window};
    }
    for (const Hidden& set : hidden) {
        for (const PixelRect& left : uncovered(set.pixels, set.order, _lastCovers, &_covers)) {
            after->add(left);
        }
    }
    // Only what lies in the window counts: a change at its edge reaches a pixel past it, for smoothing.
    PixelRegion further;
    for (const PixelRect& part : after ? after->parts() : std::vector{window}) {
        const PixelRect shown = intersection(part, window);
        if (!dirty.contains(shown)) {
            // What was painted already shows the objects where they are now.
            for (const PixelRect& piece : outside(shown, dirty.parts())) {
                further.add(piece);
            }
        }
    }
    for (const PixelRect& part : further.parts()) {
        for (const PixelRect& piece : piecesAroundCovers(part)) {
            paintCanvas(piece, area, painting);
        }
        dirty.add(part);
    }
    // What the page holds came into the window: the painting is made again without it.
    if (_showsStillLayers && !stillLayersShowed(painting, window)) {
        _showsStillLayers = false;
        dropStillLayers();
        for (const PixelRect& part : dirty.parts()) {
            paintCanvas(part, area, painting);
        }
    }
    _repaintedParts = dirty.parts();
    _repainted = dirty.bounds();
    _canvasArea = area;
    _canvasGeneration = Renderer::generation();
    _windowShowsCanvas = windowKeepsPicture;
    if (!_showsStillLayers) {
        keepStillLayers(painting, window, area, isWholeWindow);
    }
    // A window that shows the canvas as it still is needs nothing new.
    const bool isShownAlready = !windowKeepsPicture && isKept && dirty.isEmpty() && _isCanvasShown;
    _isCanvasShown = !windowKeepsPicture;
    if (windowKeepsPicture || isShownAlready) {
        _shownAgain = _repaintedParts;
        return;
    }
    _shownAgain = {window};
    const Rectangle shown = Painter::rectangleOf(window);
    _painter->begin({nullptr, window, {}, {shown.center(), Camera::facing(shown.width, shown.height).focalLength}});
    const Patch whole = Patch::showingPage(shown);
    _painter->draw({&whole, 1}, _canvas, {.blendMode = BlendMode::None, .smooth = false});
    _painter->finish();
}

std::vector<PixelRect> Display::piecesAroundCovers(const PixelRect& part) const {
    const PixelRect* widest = nullptr;
    std::int64_t widestArea = 0;
    for (const OpaqueCover& cover : _covers) {
        const std::int64_t common = areaOf(intersection(part, cover.pixels));
        if (common > widestArea) {
            widest = &cover.pixels;
            widestArea = common;
        }
    }
    const std::int64_t partArea = areaOf(part);
    if (!widest || widestArea == partArea || widestArea < LEAST_PIECE_UNDER_A_COVER || widestArea * 2 < partArea) {
        return {part};
    }
    const PixelRect inside = intersection(part, *widest);
    std::vector<PixelRect> pieces = outside(part, {inside});
    pieces.push_back(inside);
    return pieces;
}

void Display::paintCanvas(const PixelRect& clip, const PixelRect& area, std::uint64_t painting,
                          std::vector<OpaqueCover>* covers, bool intoCanvas, bool isWalkedAgain) {
    const std::shared_ptr<TexturePage> page = intoCanvas ? _canvas : nullptr;
    // Each pixel of a part is set by what its walk draws, so a part drawn alike before may be put back as it was.
    Renderer& renderer = Renderer::current();
    renderer.beginPart(page ? &page->surface() : nullptr, clip, _canvasWidth, _canvasHeight);
    // The page of still layers replaces every pixel of the part, and the walk leaves out what it holds; where opaque
    // pictures after its cut fill the part, as a dialog's panel does, the page would not show there.
    const bool showsLayers = _showsStillLayers && !isEmpty(clip);
    const std::uint64_t cutOrder = showsLayers && _stillCut ? _stillCut->paintOrder(painting) : 0;
    const bool isPageHidden =
        cutOrder && !covers && _coversPainting == painting && Painter::isHiddenBy(_covers, cutOrder - 1, clip);
    if (showsLayers && !isPageHidden) {
        const Rectangle shown = Painter::rectangleOf({0, 0, _canvasWidth, _canvasHeight});
        _painter->begin({page, clip, {}, {shown.center(), Camera::facing(shown.width, shown.height).focalLength}});
        const Patch whole = Patch::showingPage(shown);
        _painter->draw({&whole, 1}, _stillLayers, {.blendMode = BlendMode::None, .smooth = false});
        _painter->finish();
    }
    StillLayers layers{.step = StillLayers::Step::Skips, .id = _stillLayersId};
    StillLayers* const leftOut = showsLayers ? &layers : nullptr;
    // Where the opaque pictures of the painting fill the whole part, nothing of the black would show. Cleared rather
    // than drawn, the black costs the software driver no shader of its own, which the first picture would wait for;
    // it still costs it every pixel, so a later part whose first picture replaces all of it, as the map's landscape
    // does, is not cleared (`Painter::Target::clears`). The first part, the smallest, is cleared as ever: the driver
    // makes its way of clearing a part at its first use, which then comes at the first frame painted in parts and not
    // beside the pages of a screen in the making, where it raised the window's peak of memory. A window that keeps its
    // picture is painted itself.
    const bool isFilled = !covers && _coversPainting == painting && Painter::isHiddenBy(_covers, 0, clip);
    const bool isCleared = !isEmpty(clip) && !isFilled && !showsLayers;
    if (isCleared && covers) {
        Renderer::current().clearArea(page ? &page->surface() : nullptr, BLACK, clip);
    }
    const std::optional<PackedColor> black = isCleared && !covers ? std::optional(BLACK) : std::nullopt;
    // A frame that paints several times counts the scene's draws of its last painting.
    const std::int64_t callsBefore = Renderer::current().drawCalls();
    const Rectangle screen = Painter::rectangleOf(area);
    const Matrix toTarget{screen.width / _overlay->stageWidth(),   0,        0,
                          screen.height / _overlay->stageHeight(), screen.x, screen.y};
    paintStage(*_stage, page, toTarget.transformBounds(_viewport), &clip, painting, covers, isWalkedAgain, black,
               leftOut);
    paintStage(*_overlay, page, screen, &clip, painting, covers, isWalkedAgain, std::nullopt, leftOut);
    renderer.endPart();
    _drawCalls = static_cast<int>(renderer.drawCalls() - callsBefore);
}

void Display::dropStillLayers() {
    _stillLayers.reset();
    _framesBeforeStillLayers = _stillLayersFrames < FEWEST_FRAMES_A_PAGE_SERVES
                                   ? std::min(2 * _framesBeforeStillLayers, MOST_FRAMES_BEFORE_STILL_LAYERS_ARE_KEPT)
                                   : FRAMES_BEFORE_STILL_LAYERS_ARE_KEPT;
    _firstChangedFrames = 0;
}

const DisplayObject* Display::placeInOrder(const DisplayObject& object, std::uint64_t painting) const {
    const DisplayObject* placed = nullptr;
    for (const DisplayObject* at = &object; at; at = at->parent()) {
        if (at == _stage.get() || at == _overlay.get()) {
            return placed;
        }
        if (at->_filter || at->_mask || at->_keepsPainting) {
            placed = at;
        } else if (!placed && at->paintOrder(painting)) {
            placed = at;
        }
    }
    return nullptr;
}

/// A change before the cut leaves the page as it is only where it lies wholly beside the window, in an object that the
/// page holds by itself and that holds no other: its painting there shows nowhere. Where it is painted now is told
/// after the painting (`stillLayersShowed`).
bool Display::stillLayersHold() const {
    const DisplayObject* cut = _stillCut.get();
    const std::uint64_t cutOrder = cut ? cut->paintOrder(_paintings) : 0;
    if (!cutOrder || !_vacated.empty()) {
        return false;
    }
    const PixelRect window{0, 0, _canvasWidth, _canvasHeight};
    return std::ranges::none_of(_changed, [&](const DisplayObject* object) {
        if (object == _stage.get() || object == _overlay.get()) {
            return true;
        }
        // One taken off since was painted where its order tells.
        const DisplayObject* base = object->base();
        if (base != _stage.get() && base != _overlay.get()) {
            const std::uint64_t order = object->paintOrder(_paintings);
            return order && order < cutOrder;
        }
        const DisplayObject* placed = placeInOrder(*object, _paintings);
        if (!placed) {
            return true;
        }
        return placed->paintOrder(_paintings) < cutOrder &&
               !isBesideWindow(*object, _paintings, window, _stillLayersId);
    });
}

bool Display::isBesideWindow(const DisplayObject& object, std::uint64_t painting, const PixelRect& window,
                             std::uint64_t layers) const {
    const std::optional<PixelRect> pixels = object.paintedPixels(painting);
    return placeInOrder(object, painting) == &object && !as<DisplayObjectContainer>(&object) &&
           (!layers || object._layersMark == layers) && pixels && isEmpty(intersection(*pixels, window));
}

bool Display::stillLayersShowed(std::uint64_t painting, const PixelRect& window) const {
    const std::uint64_t cutOrder = _stillCut ? _stillCut->paintOrder(painting) : 0;
    return cutOrder && std::ranges::none_of(_changed, [&](const DisplayObject* object) {
               const DisplayObject* base = object->base();
               if (base != _stage.get() && base != _overlay.get()) {
                   return false;
               }
               const DisplayObject* placed = placeInOrder(*object, painting);
               return !placed || (placed->paintOrder(painting) < cutOrder &&
                                  !isBesideWindow(*object, painting, window, _stillLayersId));
           });
}

/// Only a screen painted in parts keeps its still layers: what changes all of it leaves few of them still.
void Display::keepStillLayers(std::uint64_t painting, const PixelRect& window, const PixelRect& area,
                              bool isWholeWindow) {
    const DisplayObject* first = nullptr;
    std::uint64_t firstOrder = std::numeric_limits<std::uint64_t>::max();
    for (const DisplayObject* object : _changed) {
        const DisplayObject* base = object->base();
        if (base != _stage.get() && base != _overlay.get()) {
            continue;
        }
        const DisplayObject* placed = placeInOrder(*object, painting);
        const std::uint64_t order = placed ? placed->paintOrder(painting) : 0;
        if (!order || isWholeWindow || object == _stage.get() || object == _overlay.get()) {
            _firstChanged.reset();
            return;
        }
        // A loop beside the window, such as a petal that fell past its edge, shows nowhere.
        if (isBesideWindow(*object, painting, window, 0)) {
            continue;
        }
        if (order < firstOrder) {
            first = placed;
            firstOrder = order;
        }
    }
    if (!first) {
        return;
    }
    const DisplayObject* known = _firstChanged.get();
    const std::uint64_t knownOrder = known ? known->paintOrder(painting) : 0;
    if (!knownOrder || firstOrder < knownOrder) {
        _firstChanged = const_cast<DisplayObject*>(first);
        _firstChangedFrames = 0;
        return;
    }
    if (++_firstChangedFrames < _framesBeforeStillLayers) {
        return;
    }
    _stillLayersFrames = 0;
    if (!_stillLayers) {
        _stillLayers = std::make_shared<TexturePage>(Bitmap{window.width, window.height, {}});
    }
    Renderer::current().clear(&_stillLayers->surface(), BLACK);
    _stillLayersId = painting;
    _stillCut = _firstChanged;
    StillLayers layers{.step = StillLayers::Step::Keeps, .id = painting, .cut = known};
    const Rectangle screen = Painter::rectangleOf(area);
    const Matrix toTarget{screen.width / _overlay->stageWidth(),   0,        0,
                          screen.height / _overlay->stageHeight(), screen.x, screen.y};
    paintStage(*_stage, _stillLayers, toTarget.transformBounds(_viewport), &window, painting, nullptr, false,
               std::nullopt, &layers);
    paintStage(*_overlay, _stillLayers, screen, &window, painting, nullptr, false, std::nullopt, &layers);
}

std::optional<PixelRegion> Display::changedPixels(const std::vector<DisplayObject*>& changed, std::uint64_t painting,
                                                  bool isPaintedAgain, std::vector<Hidden>* hidden,
                                                  const PixelRect& window) const {
    PixelRegion all;
    for (const DisplayObject* object : changed) {
        // Past the whole window, what is still to come changes nothing that is painted; past most of it, all of it is
        // painted again.
        if (all.contains(window)) {
            break;
        }
        if (isMostOf(all, window)) {
            return PixelRegion{window};
        }
        // One taken off the stage since is still found where it was painted.
        std::optional<PixelRect> pixels = object->paintedPixels(painting);
        const DisplayObject* base = object->base();
        if (!pixels && base != _stage.get() && base != _overlay.get()) {
            continue;
        }
        if (object == _stage.get() || object == _overlay.get()) {
            return std::nullopt;
        }
        // Inside a filter an object is painted into the filter's own page, which shows where the filter was painted.
        for (const DisplayObject* holder = object->parent(); !pixels && holder; holder = holder->parent()) {
            if (holder->filter()) {
                pixels = holder->paintedPixels(painting);
            }
        }
        // Otherwise one that was not painted showed nothing: hidden, clear, culled or new.
        if (pixels && object->paintedPixels(painting)) {
            // Before this painting, it was hidden where the last covers lay and may still lie; now, where the covers
            // lie as they did.
            const std::uint64_t order = object->paintOrder(painting);
            // Only what lies in the window is painted again: parts beyond it, such as a map's far past its edge, would
            // take the room of the region's few parts and make it join those in the window over what did not change.
            // Nor what lies beyond the masks that let it show, such as a list's rows scrolled past its edge: a holder
            // whose mask changes is painted again whole.
            PixelRegion own;
            object->addChangedPixels(painting, isPaintedAgain, *pixels, own);
            own.clipTo(intersection(window, object->paintedWithin(painting).value_or(window)));
            if (!hidden || !order) {
                for (const PixelRect& part : own.parts()) {
                    all.add(part);
                }
                continue;
            }
            for (const PixelRect& part : own.parts()) {
                const std::vector<PixelRect> left = isPaintedAgain ? uncovered(part, order, _covers, &_lastCovers)
                                                                   : uncovered(part, order, _lastCovers, nullptr);
                if (!isPaintedAgain && !(left.size() == 1 && left.front() == part)) {
                    hidden->push_back({part, order});
                }
                for (const PixelRect& rect : left) {
                    all.add(rect);
                }
            }
        } else if (pixels) {
            all.add(intersection(*pixels, window));
        }
    }
    return all;
}

std::vector<PixelRect> Display::uncovered(const PixelRect& pixels, std::uint64_t order,
                                          const std::vector<OpaqueCover>& covers,
                                          const std::vector<OpaqueCover>* still) {
    if (isEmpty(pixels)) {
        return {};
    }
    std::vector<PixelRect> left{pixels};
    std::vector<PixelRect> next;
    for (const OpaqueCover& cover : covers) {
        const PixelRect& over = cover.pixels;
        if (cover.order <= order || isEmpty(intersection(over, pixels))) {
            continue;
        }
        if (still && std::ranges::none_of(*still, [&](const OpaqueCover& other) { return other.pixels == over; })) {
            continue;
        }
        next.clear();
        for (const PixelRect& rect : left) {
            const PixelRect common = intersection(rect, over);
            if (isEmpty(common)) {
                next.push_back(rect);
                continue;
            }
            // What lies above, below, left and right of the cover.
            const int right = rect.x + rect.width;
            const int bottom = rect.y + rect.height;
            const int commonRight = common.x + common.width;
            const int commonBottom = common.y + common.height;
            const PixelRect pieces[] = {{rect.x, rect.y, rect.width, common.y - rect.y},
                                        {rect.x, commonBottom, rect.width, bottom - commonBottom},
                                        {rect.x, common.y, common.x - rect.x, common.height},
                                        {commonRight, common.y, right - commonRight, common.height}};
            for (const PixelRect& piece : pieces) {
                if (!isEmpty(piece)) {
                    next.push_back(piece);
                }
            }
        }
        left.swap(next);
        if (left.empty()) {
            break;
        }
    }
    return left;
}

void Display::resize(int width, int height) {
    _overlay->setStageSize(width, height);
    _overlay->dispatch(Stage::RESIZE);
    _stage->dispatch(Stage::RESIZE);
}

Point Display::toStage(Point onScreen) const {
    return {(onScreen.x - _viewport.x) * _stage->stageWidth() / _viewport.width,
            (onScreen.y - _viewport.y) * _stage->stageHeight() / _viewport.height};
}

void Display::touch(TouchPhase phase, double x, double y, int touchId) {
    const DisplayObject* hit = _overlay->hitTest({x, y});
    const bool isOnOverlay = hit && hit != _overlay && !_touches->isDown(touchId);
    const bool isHover = phase == TouchPhase::Hover;
    const bool belongsToOverlay = isOnOverlay || _overlayTouches->isDown(touchId);
    if (belongsToOverlay || isHover) {
        _overlayTouches->process(phase, {x, y}, touchId, _time);
    }
    if (!belongsToOverlay && _isStarted) {
        _touches->process(phase, toStage({x, y}), touchId, _time);
    }
}

void Display::cancelTouches() {
    _overlayTouches->cancelAll();
    _touches->cancelAll();
}

bool Display::key(bool isDown, int keyCode, char32_t character) {
    if (keyCode == Keyboard::CONTROL) {
        Keyboard::control = isDown;
    } else if (keyCode == Keyboard::SHIFT) {
        Keyboard::shift = isDown;
    }
    KeyboardEvent event(isDown ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, keyCode, character);
    guarded([&] { _overlay->dispatchEvent(event); });
    if (_isStarted && !event.isStopped()) {
        guarded([&] { _stage->dispatchEvent(event); });
    }
    return event.isDefaultPrevented();
}

bool Display::wantsHandCursor() const {
    return _touches->wantsHandCursor() || _overlayTouches->wantsHandCursor();
}

} // namespace skyrowan
