#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/map/EpisodeView.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/NodeView.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Realms.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr double SCROLL_SECONDS = 1.5;
/// Half a marker's width with the room that the map's tilt takes from the screen's sides, in the map's units.
constexpr double MARKER_HALF_WIDTH = 70;
/// Half a marker's width with little room beside it, for a screen too narrow for the markers about her otherwise.
constexpr double MARKER_HALF_WIDTH_TIGHT = 45;

/// Which markers a camera tries to keep in sight: those within a share of the half height above and below the
/// focus, with or without the focus itself, each taking half a width on either side.
struct Framing {
    double reachShare;
    bool withFocus;
    double markerHalfWidth;
};

} // namespace

void EpisodeView::showLastSelector(bool showCurrent, bool isAnimated, bool updateCurrent) {
    IMapSelector* selector = getLastSelector(showCurrent);
    if (updateCurrent) {
        setCurrentNodeView(dynamic_cast<NodeView*>(selector));
        setCurrentLevelView(dynamic_cast<LevelView*>(selector));
        if (_currentLevelView) {
            _currentLevelView->animateSelection();
        }
    }
    bool scrolls = _openedEpisodeId < 0;
    if (!showCurrent && updateCurrent && selector) {
        rememberSelectorId(selector->id());
        placePersonages(selector->id());
        if (!isAnimated) {
            scrolls = !scrollToPersonage();
        }
    }
    if (scrolls) {
        scrollToSelector(currentSelector(), isAnimated ? SCROLL_SECONDS : 0);
    }
}

void EpisodeView::scrollToCurrentLevel() {
    if (!_mapScrollContainer) {
        return;
    }
    showLastSelector(true, false, false);
    _graphicManager->updateQualityBg(true);
    if (Realms::isRegular()) {
        focusOnPersonage();
    }
}

void EpisodeView::scrollToCorrectLevel() {
    const IMapSelector* selector = getSelectorById(rememberedSelectorId());
    if (selector && !scrollToPersonage()) {
        scrollToSelector(selector);
    }
}

void EpisodeView::scrollToSelectorById(const std::string& id, double seconds, Callback<> onComplete) {
    const IMapSelector* selector = getSelectorById(id, false);
    scrollToSelector(selector, seconds);
    if (selector && seconds > 0 && onComplete) {
        _whileShown.hold(Clock::main().delayCall(std::move(onComplete), seconds));
    } else {
        onComplete();
    }
}

void EpisodeView::scrollToSelector(const IMapSelector* selector, double seconds, Callback<> onUpdate) {
    if (selector) {
        scrollToPoint(selector->selectorPosition(), seconds, std::move(onUpdate));
    } else if (seconds > 0 && onUpdate) {
        // Without a marker a followed scroll goes to the middle of the world's width, at the top of the window.
        const double middle = (DisplayManager::stageWidth() - worldBounds().width) * 0.5;
        scrollContainerTo({middle, _scrollFocusDisplacement}, seconds, std::move(onUpdate));
    }
}

std::optional<Point> EpisodeView::personageFocus() const {
    const MapPersonage* personage = _personagesController ? _personagesController->mainPersonageView() : nullptr;
    if (!personage || (personage->x() == 0 && personage->y() == 0)) {
        return std::nullopt;
    }
    const Point aside = personage->cameraDisplacement();
    return Point{personage->x() + aside.x, personage->y() + aside.y};
}

bool EpisodeView::scrollToPersonage() {
    const auto focus = personageFocus();
    if (focus) {
        scrollToPoint(*focus);
    }
    return focus.has_value();
}

void EpisodeView::focusOnPersonage() {
    if (const auto focus = personageFocus()) {
        const Point position = containerPositionFor(*focus);
        _mapScrollContainer->setX(position.x);
        _mapScrollContainer->setY(position.y);
    }
    checkBounds();
}

Point EpisodeView::containerPositionFor(Point focus) const {
    const int halfVisibleHeight =
        (DisplayManager::stageHeight() >> 1) + (static_cast<int>(_correctionHeightValue) >> 1);
    const double halfWidth = DisplayManager::stageWidth() * 0.5 / _multiresolutionScale;
    return {halfWidth - framedX({focus.x, focus.y - _scrollFocusDisplacement}, halfWidth, halfVisibleHeight),
            halfVisibleHeight + _scrollFocusDisplacement - focus.y};
}

double EpisodeView::framedX(Point focus, double halfWidth, double halfHeight) const {
    // First the markers about her with her, then those markers alone, since she stands beside the current one and
    // so stays in sight, then fewer markers with her; a tall, narrow screen then takes the nearer markers alone with
    // less room beside each.
    static constexpr Framing FRAMINGS[] = {{1, true, MARKER_HALF_WIDTH},
                                           {1, false, MARKER_HALF_WIDTH},
                                           {0.5, true, MARKER_HALF_WIDTH},
                                           {0.5, false, MARKER_HALF_WIDTH_TIGHT}};
    for (const auto& [reachShare, withFocus, markerHalfWidth] : FRAMINGS) {
        double left = withFocus ? focus.x : INFINITY;
        double right = withFocus ? focus.x : -INFINITY;
        for (const auto& level : _levelViews) {
            if (const Point marker = level->selectorPosition();
                std::abs(marker.y - focus.y) < halfHeight * reachShare) {
                left = std::min(left, marker.x - markerHalfWidth);
                right = std::max(right, marker.x + markerHalfWidth);
            }
        }
        if (left <= right && right - left <= 2 * halfWidth) {
            return std::clamp(focus.x, right - halfWidth, left + halfWidth);
        }
    }
    return focus.x;
}

void EpisodeView::scrollToPoint(Point focus, double seconds, Callback<> onUpdate) {
    scrollContainerTo(containerPositionFor(focus), seconds, std::move(onUpdate));
}

void EpisodeView::scrollContainerTo(Point target, double seconds, Callback<> onUpdate) {
    if (DebugSwitches::isIntegrationMode() && _mapLastYPosition != 0) {
        target.y = _mapLastYPosition;
    }
    if (seconds > 0) {
        if (!onUpdate) {
            onUpdate = callback(this, [this] { checkBounds(); });
        }
        Clock::main().tween(_mapScrollContainer, seconds).moveTo(target.x, target.y).setOnUpdate(std::move(onUpdate));
    } else {
        _mapScrollContainer->setX(target.x);
        _mapScrollContainer->setY(target.y);
    }
    checkBounds();
    updateContainerViewport();
}

} // namespace skyrowan
