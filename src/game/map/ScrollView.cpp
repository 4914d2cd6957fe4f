/*
 * Lays out a map that is larger than the screen and moves it with the finger. Layout derives the
 * scale, the world's bounds and the viewport from the configuration and the stage, and the clamps
 * later rely on these results. Touches only add movement to the two axes; the frame handler takes
 * a step from each, moves the container, clamps it and then passes its place on as the viewport
 * for culling. A layout must have made the container before frames have any effect.
 */
#include "game/map/ScrollView.h"

#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/input/TouchEvent.h"
#include "game/map/graphics/MapEndDecoration.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>

namespace skyrowan {

void ScrollView::updateView(bool inverseOrientation) {
    initScrollContainer(inverseOrientation);
    scaleView();
}

// Until the first layout has made the container, the view itself stands in for it.
DisplayObjectContainer* ScrollView::specificContainer() {
    return _mapScrollContainer ? static_cast<Sprite*>(_mapScrollContainer.get()) : this;
}

// The steps depend on each other: the decoration's height needs the final scale, and the world's
// bounds need both that height and the episodes' positions.
void ScrollView::initScrollContainer(bool inverseOrientation, bool forceRecreate) {
    double stageWidth = DisplayManager::stageWidth();
    double stageHeight = DisplayManager::stageHeight();
    if (inverseOrientation) {
        std::swap(stageWidth, stageHeight);
    }
    // The smaller ratio keeps the template's proportions inside the background. A 1000 by 1000
    // background with a 500 by 400 template gives min(2, 2.5) = 2, so a part measures 1000 by 800.
    const double fit = std::min(static_cast<double>(_config->bgWidth) / _config->templateBgWidth,
                                static_cast<double>(_config->bgHeight) / _config->templateBgHeight);
    const double partWidth = _config->templateBgWidth * fit;
    const double partHeight = _config->templateBgHeight * fit;
    initEpisodesYPositions(partHeight * std::max(_config->bgCountByEpisode, 1));

    const double visibleHeight =
        partHeight * (stageWidth > stageHeight ? _config->scaleMultiplierLandscape : _config->scaleMultiplierPortrait);
    // Measured against the stage's own width first; only if a part would then be narrower than the
    // stage is the scale taken again from the part's width.
    calculateScale(stageWidth, visibleHeight, stageWidth, stageHeight);
    double worldWidth = partWidth;
    if (_multiresolutionScale * partWidth < stageWidth) {
        calculateScale(partWidth, visibleHeight, stageWidth, stageHeight);
    } else {
        // The clamps compare with the stage's width in points, so the world makes up for the difference.
        worldWidth += stageWidth - stageWidth / _multiresolutionScale;
    }

    _mapEndDecorationHeight = MapEndDecoration::calculateDecorationHeight(_config, _multiresolutionScale);
    _worldBounds = getWorldBounds(worldWidth);
    if (!_mapScrollContainer || forceRecreate) {
        _mapScrollContainer = make<QuadtreeSprite3D>(_worldBounds);
        initLayersController();
    }
    setVisibleViewPort(stageWidth, stageHeight);
    // Centres the map. With a stage 800 wide, a scale of 2 and a part of 600, the world is 600 +
    // 800 - 400 = 1000 wide, so x may run from -200 to 0 and starts at -100.
    _mapScrollContainer->setX((stageWidth - worldWidth) / 2);
}

void ScrollView::calculateScale(double width, double height, double stageWidth, double stageHeight) {
    // The larger ratio makes the given area cover the stage in both directions. For a stage of 800
    // by 1200 and an area of 800 by 600 it is max(1, 2) = 2; with a configured factor of 1, the
    // correction is 1200 * (0.5 - 1) = -600.
    const double cover = std::max(stageWidth / width, stageHeight / height);
    _multiresolutionScale = cover * (stageWidth > stageHeight ? _config->scaleLandscape : _config->scalePortrait);
    _correctionHeightValue = stageHeight * (1 / _multiresolutionScale - 1);
}

void ScrollView::setVisibleViewPort(double width, double height) {
    _mapScrollContainer->setVisibleViewport({0, 0, width, height / _multiresolutionScale});
}

Rectangle ScrollView::getWorldBounds(double bearingWidth) {
    const double foot = _episodesYPositions.empty() ? 0 : _episodesYPositions.back();
    // The height includes the decoration because the rectangle starts that far above 0. With a
    // foot at 5000, a gap of 100 and a decoration of 300, it runs from -300 over 5200 units to
    // 4900.
    return {0, -_mapEndDecorationHeight, bearingWidth, foot - _config->episodeGap + _mapEndDecorationHeight};
}

void ScrollView::initListeners() {
    addEventListener(TouchEvent::TOUCH, callback(this, &ScrollView::onViewTouch));
    addEventListener(ENTER_FRAME, callback(this, &ScrollView::onEnterFrame));
    _isScrollingEnabled = true;
}

void ScrollView::removeListeners() {
    removeEventListener(TouchEvent::TOUCH, callback(this, &ScrollView::onViewTouch));
    removeEventListener(ENTER_FRAME, callback(this, &ScrollView::onEnterFrame));
    // The end of a touch can't arrive once the listeners are gone, and a flag left set would keep
    // `isHeldOrGliding` true.
    _isTouching = false;
}

bool ScrollView::isScrollingAllowed() const {
    return !DisplayManager::isLoading();
}

void ScrollView::blockScrolling() {
    _axisX.stop();
    _axisY.stop();
    _isScrollingEnabled = false;
}

void ScrollView::onViewTouch(const TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) {
        return;
    }
    if (touch->phase() == TouchPhase::Began) {
        _isTouching = true;
    } else if (touch->phase() == TouchPhase::Ended) {
        _axisX.release();
        _axisY.release();
        _isTouching = false;
    } else if (touch->phase() == TouchPhase::Moved && _isTouching && _isScrollingEnabled &&
               event.touches().size() == 1) {
        // Measured in this view's own space, so the movement is already in map units. A second
        // finger suspends dragging, as does a touch whose beginning was not seen here.
        const Point movement = touch->getMovement(this);
        _axisX.drag(movement.x);
        _axisY.drag(movement.y);
    }
}

void ScrollView::onEnterFrame() {
    _isScrollingEnabled = isScrollingAllowed();
    if (!_mapScrollContainer || (DebugSwitches::isIntegrationMode() && Keyboard::capsLock)) {
        return;
    }
    if (_isScrollingEnabled) {
        _mapScrollContainer->setX(_mapScrollContainer->x() + _axisX.step(_config->tuningX(), _isTouching));
        _mapScrollContainer->setY(_mapScrollContainer->y() + _axisY.step(_config->tuningY(), _isTouching));
    } else {
        // Clears the inertia on each blocked frame, so that no old glide resumes when scrolling is
        // allowed again.
        blockScrolling();
    }
    // Runs on blocked frames too, and before the flag below is set, because meeting a limit can
    // end a glide.
    onEnterFrameUpdate();
    _isScrolling = _axisX.isGliding() || _axisY.isGliding();
}

// The clamp comes first, so that the viewport is taken from the final position.
void ScrollView::onEnterFrameUpdate() {
    checkBounds();
    updateContainerViewport();
}

void ScrollView::checkBounds() {
    if (!_mapScrollContainer) {
        return;
    }
    // The upper limit wins, so that a world smaller than the screen rests at its top left.
    const auto clamped = [](double position, double lowest, double highest, ScrollAxis& axis) {
        if (position < lowest || position > highest) {
            axis.stopGlide();
        }
        return std::min(std::max(position, lowest), highest);
    };
    const double lowestX = DisplayManager::stageWidth() - _worldBounds.right();
    // The correction swaps the stage's height for the visible height in map units. With a stage of
    // 1200, a correction of -600 and a world that ends at 4900, the limit is 600 - 4900 + 1 =
    // -4299, which keeps the foot one unit past the screen's lower edge.
    const double lowestY = DisplayManager::stageHeight() - _worldBounds.bottom() + _correctionHeightValue + 1;
    _mapScrollContainer->setX(clamped(_mapScrollContainer->x(), lowestX, 0, _axisX));
    _mapScrollContainer->setY(clamped(_mapScrollContainer->y(), lowestY, _mapEndDecorationHeight, _axisY));
}

// Uses the same limits as `checkBounds`, so the two must change together, but leaves the container
// and any glide alone.
Point ScrollView::clampedPosition(Point position) const {
    const double lowestX = DisplayManager::stageWidth() - _worldBounds.right();
    const double lowestY = DisplayManager::stageHeight() - _worldBounds.bottom() + _correctionHeightValue + 1;
    return {std::min(std::max(position.x, lowestX), 0.0),
            std::min(std::max(position.y, lowestY), _mapEndDecorationHeight)};
}

void ScrollView::updateContainerViewport() {
    if (!_mapScrollContainer) {
        return;
    }
    Rectangle viewport = _mapScrollContainer->visibleViewport();
    // The viewport is in the container's own coordinates, hence the opposite sign: a container at
    // y = -500 shows the map from 500 down. A map at rest sets nothing.
    if (viewport.x != -_mapScrollContainer->x() || viewport.y != -_mapScrollContainer->y()) {
        viewport.x = -_mapScrollContainer->x();
        viewport.y = -_mapScrollContainer->y();
        _mapScrollContainer->setVisibleViewport(viewport);
    }
}

} // namespace skyrowan
