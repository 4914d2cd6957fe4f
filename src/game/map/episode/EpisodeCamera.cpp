#include "game/map/episode/EpisodeCamera.h"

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

void EpisodeCamera::scrollToSelectorById(const std::string& id, double seconds, Callback<> onComplete) {
    const IMapSelector* selector = _map.getSelectorById(id, false);
    scrollToSelector(selector, seconds);
    if (selector && seconds > 0 && onComplete) {
        _map._whileShown.hold(Clock::main().delayCall(std::move(onComplete), seconds));
    } else {
        onComplete();
    }
}

void EpisodeCamera::scrollToSelector(const IMapSelector* selector, double seconds, Callback<> onUpdate) {
    if (selector) {
        scrollToPoint(selector->selectorPosition(), seconds, std::move(onUpdate));
    } else if (seconds > 0 && onUpdate) {
        // Without a marker a followed scroll goes to the middle of the world's width, at the top of the window.
        const double middle = (DisplayManager::stageWidth() - _map.worldBounds().width) * 0.5;
        scrollContainerTo({middle, _focusLift}, seconds, std::move(onUpdate));
    }
}

std::optional<Point> EpisodeCamera::personageFocus() const {
    const MapPersonagesController* personages = _map.personagesController();
    const MapPersonage* personage = personages ? personages->mainPersonageView() : nullptr;
    if (!personage || (personage->x() == 0 && personage->y() == 0)) {
        return std::nullopt;
    }
    const Point aside = personage->cameraDisplacement();
    return Point{personage->x() + aside.x, personage->y() + aside.y};
}

bool EpisodeCamera::scrollToPersonage() {
    const auto focus = personageFocus();
    if (focus) {
        scrollToPoint(*focus);
    }
    return focus.has_value();
}

void EpisodeCamera::focusOnPersonage() {
    if (const auto focus = personageFocus()) {
        const Point position = containerPositionFor(*focus);
        _map._mapScrollContainer->setX(position.x);
        _map._mapScrollContainer->setY(position.y);
    }
    _map.checkBounds();
}

Point EpisodeCamera::containerPositionFor(Point focus) const {
    const int halfVisibleHeight =
        (DisplayManager::stageHeight() >> 1) + (static_cast<int>(_map._correctionHeightValue) >> 1);
    const double halfWidth = DisplayManager::stageWidth() * 0.5 / _map._multiresolutionScale;
    return {halfWidth - framedX({focus.x, focus.y - _focusLift}, halfWidth, halfVisibleHeight),
            halfVisibleHeight + _focusLift - focus.y};
}

double EpisodeCamera::framedX(Point focus, double halfWidth, double halfHeight) const {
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
        for (const auto& level : _map._markers.levelViews()) {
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

void EpisodeCamera::scrollToPoint(Point focus, double seconds, Callback<> onUpdate) {
    scrollContainerTo(containerPositionFor(focus), seconds, std::move(onUpdate));
}

void EpisodeCamera::scrollContainerTo(Point target, double seconds, Callback<> onUpdate) {
    if (DebugSwitches::isIntegrationMode() && _lastY != 0) {
        target.y = _lastY;
    }
    if (seconds > 0) {
        if (!onUpdate) {
            onUpdate = callback(&_map, [this] { _map.checkBounds(); });
        }
        Clock::main()
            .tween(_map._mapScrollContainer, seconds)
            .moveTo(target.x, target.y)
            .setOnUpdate(std::move(onUpdate));
    } else {
        _map._mapScrollContainer->setX(target.x);
        _map._mapScrollContainer->setY(target.y);
    }
    _map.checkBounds();
    _map.updateContainerViewport();
}

} // namespace skyrowan
