#include "engine/display/Display.h"

#include "engine/core/Faults.h"
#include "engine/display/CullingSprite.h"
#include "engine/display/Painter.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/StatsDisplay.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/input/TouchProcessor.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"
#include "engine/time/Clock.h"

namespace skyrowan {
namespace {

constexpr PackedColor BLACK{0, 0, 0, 255};

Display* currentDisplay = nullptr;

} // namespace

Display* Display::current() {
    return currentDisplay;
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
    if (_isStarted) {
        DisplayObject::broadcastEnterFrame(*_stage, seconds);
        Clock::main().advanceTime(seconds);
    }
    DisplayObject::broadcastEnterFrame(*_overlay, seconds);
    CullingSprite::refreshInvalidated();
    if (isShowingStats()) {
        _stats->countTime(seconds);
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

void Display::render(int windowWidth, int windowHeight, const PixelRect& area) {
    Renderer& renderer = Renderer::current();
    const std::int64_t callsBefore = renderer.drawCalls();
    renderer.setScreenSize(windowWidth, windowHeight);
    paintScreen(nullptr, area);
    _drawnRevision = RenderTexture::revision();
    _drawCalls = static_cast<int>(renderer.drawCalls() - callsBefore);
    TexturePage::frameDrawn();
    if (isShowingStats()) {
        _stats->countFrame(_drawCalls);
    }
}

Bitmap Display::snapshot() {
    const PixelRect area = Painter::pixelsOf({0, 0, _overlay->stageWidth(), _overlay->stageHeight()});
    const auto page = std::make_shared<TexturePage>(Bitmap{area.width, area.height, {}});
    paintScreen(page, area);
    // The window has not seen what was just drawn.
    _stage->setRequiresRedraw();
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

void Display::paintStage(Stage& stage, const std::shared_ptr<TexturePage>& page, const Rectangle& area) {
    const Matrix toPixels{area.width / stage.stageWidth(), 0, 0, area.height / stage.stageHeight(), area.x, area.y};
    const Camera camera{area.center(), Camera::facing(stage.stageWidth(), stage.stageHeight()).focalLength};
    _painter->begin({page, Painter::pixelsOf(area), toPixels, camera, toPixels.a});
    _painter->paintContents(stage);
    _painter->finish();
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
