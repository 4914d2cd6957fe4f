#include "game/map/episode/EpisodeCamera.h"

#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/map/EpisodeView.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/NodeView.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/records/map/LevelData.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateView.h"
#include "game/ui/panels/PanelController.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skyrowan {

namespace {

/// Half a marker's width with the room that the map's tilt takes from the screen's sides, in the map's units.
constexpr double MARKER_HALF_WIDTH = 70;
/// Half a marker's width with little room beside it, for a screen too narrow for the markers about her otherwise.
constexpr double MARKER_HALF_WIDTH_TIGHT = 45;

/// The room kept between the player's marker and a panel of the screen, in pixels of the stage.
constexpr double PANEL_CLEARANCE = 8;
/// The room that counts as kept: the tilt bends a shift a little, so one aimed at the clearance may fall short of it.
constexpr double PANEL_ROOM = 6;

/// Which markers a camera tries to keep in sight: those within a share of the half height above and below the
/// focus, with or without the focus itself, each taking half a width on either side.
struct Framing {
    double reachShare;
    bool withFocus;
    double markerHalfWidth;
};

bool isShown(const DisplayObject& object) {
    for (const DisplayObject* at = &object; at; at = at->parent()) {
        if (!at->visible() || at->alpha() <= 0) {
            return false;
        }
    }
    return object.stage() != nullptr;
}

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
    return clearOfPanels({halfWidth - framedX({focus.x, focus.y - _focusLift}, halfWidth, halfVisibleHeight),
                          halfVisibleHeight + _focusLift - focus.y});
}

// A way that keeps room about the panels is taken first, then one that only clears her of them. Where the world's edge
// stops a shift across short of the room, she would stand a pixel from a button, with her head, at the height where
// the map shows her, over her own marker's number; a shift up or down with it keeps the room.
Point EpisodeCamera::clearOfPanels(Point position) const {
    const std::vector<Measured> kept = keptClear();
    if (kept.empty() || !isShown(*_map._mapScrollContainer)) {
        return position;
    }
    const std::vector<Rectangle> panels = panelBounds();
    for (const double room : {PANEL_ROOM, 0.0}) {
        if (const auto clear = wayClearOf(position, kept, panels, room)) {
            return *clear;
        }
    }
    return position;
}

// Each way out of each panel that the marker or the heroine touches, and back over each edge of the stage that one
// of them crosses, is tried, and the shortest that leaves both clear of every panel and on the stage wins, first among
// those that keep the markers before and after the current one on the stage.
std::optional<Point> EpisodeCamera::wayClearOf(Point position, const std::vector<Measured>& kept,
                                               const std::vector<Rectangle>& panels, double room) const {
    const Rectangle screen{0, 0, static_cast<double>(DisplayManager::stageWidth()),
                           static_cast<double>(DisplayManager::stageHeight())};
    // Wholly on the stage if a way leads there, or else with its middle on it.
    const auto isClearAt = [&](Point at, bool wholly) {
        return std::ranges::all_of(kept, [&](const Measured& object) {
            const Rectangle bounds = boundsAt(object, at);
            return (wholly ? screen.contains(bounds) : screen.contains(bounds.center())) &&
                   std::ranges::none_of(
                       panels, [&](const Rectangle& panel) { return panel.inflated(room, room).intersects(bounds); });
        });
    };
    const Point start = _map.clampedPosition(position);
    if (isClearAt(start, true)) {
        return position;
    }
    // The markers before and after the current one stay on the stage where a way that clears her allows it.
    std::vector<Measured> neighbours;
    if (const LevelView* current = _map._markers.currentLevelView(); current && current->levelData()) {
        for (const int id : {current->levelData()->id - 1, current->levelData()->id + 1}) {
            if (const LevelView* marker = _map._markers.levelView(id); marker && marker->visible()) {
                neighbours.push_back(measured(*marker));
            }
        }
    }
    const auto neighboursInSight = [&](Point at) {
        return std::ranges::all_of(neighbours, [&](const Measured& marker) {
            // Its number fills the middle two thirds of the chip; the rim may reach past the edge.
            const Rectangle bounds = boundsAt(marker, at);
            const double rim = bounds.width / 6;
            return screen.contains(Rectangle{bounds.x + rim, bounds.y, bounds.width - 2 * rim, bounds.height});
        });
    };
    const auto distanceOf = [&](Point at) { return std::hypot(at.x - start.x, at.y - start.y); };
    std::optional<Point> best;
    bool bestInSight = false;
    for (const bool wholly : {true, false}) {
        // Half off the screen's edge and clear of the panels stays where it is when no way shows it whole.
        if (!wholly && isClearAt(start, false)) {
            break;
        }
        for (const Point shift : withPairs(waysClear(kept, panels, room, screen, start))) {
            // The tilt bends the step a little, so a shift that falls short is tried once more a quarter longer.
            for (const double stretch : {1.0, 1.25}) {
                const Point candidate =
                    _map.clampedPosition({start.x + shift.x * stretch, start.y + shift.y * stretch});
                if (!isClearAt(candidate, wholly)) {
                    continue;
                }
                const bool inSight = neighboursInSight(candidate);
                if (!best || (inSight && !bestInSight) ||
                    (inSight == bestInSight && distanceOf(candidate) < distanceOf(*best))) {
                    best = candidate;
                    bestInSight = inSight;
                }
                break;
            }
        }
        if (best && bestInSight) {
            break;
        }
        // Room about the panels is kept only by a way that shows her whole with the markers about her in sight.
        if (room > 0) {
            return std::nullopt;
        }
        // No way shows her whole with the markers about her in sight: where she stands clear of the panels and
        // half on the stage with them in sight, she is not moved.
        if (wholly && isClearAt(start, false) && neighboursInSight(start)) {
            return position;
        }
        if (best) {
            break;
        }
    }
    return best;
}

// Where the world stops a shift across short of clearing her, a shift up or down with it may clear her, since the
// tilt draws the map wider towards the screen's foot.
std::vector<Point> EpisodeCamera::withPairs(std::vector<Point> shifts) {
    const std::size_t singles = shifts.size();
    for (std::size_t across = 0; across < singles; ++across) {
        for (std::size_t upAndDown = 0; upAndDown < singles; ++upAndDown) {
            if (shifts[across].y == 0 && shifts[upAndDown].x == 0) {
                shifts.push_back({shifts[across].x, shifts[upAndDown].y});
            }
        }
    }
    return shifts;
}

std::vector<Point> EpisodeCamera::waysClear(const std::vector<Measured>& kept, const std::vector<Rectangle>& panels,
                                            double room, const Rectangle& screen, Point start) const {
    constexpr double PROBE = 10;
    constexpr double LEAST_STEP = 0.01;
    std::vector<Point> shifts;
    for (const Measured& object : kept) {
        const Rectangle at = boundsAt(object, start);
        const double stepX = (boundsAt(object, {start.x + PROBE, start.y}).x - at.x) / PROBE;
        const double stepY = (boundsAt(object, {start.x, start.y + PROBE}).y - at.y) / PROBE;
        const bool movesAcross = std::abs(stepX) > LEAST_STEP;
        const bool movesUpAndDown = std::abs(stepY) > LEAST_STEP;
        for (const Rectangle& panel : panels) {
            if (!panel.inflated(room, room).intersects(at)) {
                continue;
            }
            if (movesAcross) {
                shifts.push_back({(panel.right() + PANEL_CLEARANCE - at.x) / stepX, 0});
                shifts.push_back({(panel.x - PANEL_CLEARANCE - at.right()) / stepX, 0});
            }
            if (movesUpAndDown) {
                shifts.push_back({0, (panel.bottom() + PANEL_CLEARANCE - at.y) / stepY});
                shifts.push_back({0, (panel.y - PANEL_CLEARANCE - at.bottom()) / stepY});
            }
        }
        if (movesAcross && at.x < screen.x) {
            shifts.push_back({(screen.x - at.x) / stepX, 0});
        }
        if (movesAcross && at.right() > screen.right()) {
            shifts.push_back({(screen.right() - at.right()) / stepX, 0});
        }
        if (movesUpAndDown && at.y < screen.y) {
            shifts.push_back({0, (screen.y - at.y) / stepY});
        }
        if (movesUpAndDown && at.bottom() > screen.bottom()) {
            shifts.push_back({0, (screen.bottom() - at.bottom()) / stepY});
        }
    }
    return shifts;
}

std::vector<EpisodeCamera::Measured> EpisodeCamera::keptClear() const {
    std::vector<Measured> kept;
    if (!_map.stage() || !_map._mapScrollContainer) {
        return kept;
    }
    if (const LevelView* marker = _map._markers.currentLevelView(); marker && marker->visible()) {
        kept.push_back(measured(*marker));
    }
    const MapPersonagesController* personages = _map.personagesController();
    if (const MapPersonage* heroine = personages ? personages->mainPersonageView() : nullptr;
        heroine && heroine->visible() && (heroine->x() != 0 || heroine->y() != 0)) {
        kept.push_back(measured(*heroine));
    }
    return kept;
}

// A search measures each thing at many positions of the container, where mostly only the way to the stage changes.
EpisodeCamera::Measured EpisodeCamera::measured(const DisplayObject& object) {
    return {&object, object.isTiltedWithin() ? std::nullopt : std::optional<Rectangle>(object.bounds())};
}

// The container culls what lies outside its viewport, so a thing is measured in the container's space, where it
// stands whether or not it is drawn, and carried to the stage through the container.
Rectangle EpisodeCamera::boundsAt(const Measured& measured, Point position) const {
    DisplayObject& container = *_map._mapScrollContainer;
    const Point before{container.x(), container.y()};
    container.setX(position.x);
    container.setY(position.y);
    const Rectangle local = measured.ownBounds ? *measured.ownBounds : measured.object->bounds();
    // Asked at every frame while the map is shown: the way to the stage, through the tilted plane, is worked out once.
    std::array<Point, 4> corners{local.topLeft(), Point{local.right(), local.y}, Point{local.x, local.bottom()},
                                 local.bottomRight()};
    container.pointsToGlobal(corners);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Point onStage : corners) {
        left = std::min(left, onStage.x);
        top = std::min(top, onStage.y);
        right = std::max(right, onStage.x);
        bottom = std::max(bottom, onStage.y);
    }
    container.setX(before.x);
    container.setY(before.y);
    return {left, top, right - left, bottom - top};
}

std::vector<Rectangle> EpisodeCamera::panelBounds() const {
    StateView* screen = nullptr;
    for (DisplayObjectContainer* at = _map.parent(); at && !screen; at = at->parent()) {
        screen = as<StateView>(at);
    }
    const StatePanels* panels = screen ? screen->panels() : nullptr;
    std::vector<Rectangle> bounds;
    if (!panels) {
        return bounds;
    }
    for (const auto& controller : panels->controllers()) {
        if (const DialogView* view = controller->view().get(); view && isShown(*view)) {
            if (const Rectangle box = view->getBounds(_map.stage()); !box.isEmpty()) {
                bounds.push_back(box);
            }
        }
    }
    return bounds;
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
    _clearsPanelsWhenShown = !_map.stage() || panelBounds().empty();
    _clearedPlacing.clear();
    _map.checkBounds();
    _map.updateContainerViewport();
}

void EpisodeCamera::keepMarkerClearOnceShown() {
    if (!_clearsPanelsWhenShown || !_map.stage() || !_map._mapScrollContainer) {
        return;
    }
    if (_map.isScrolling()) {
        _clearsPanelsWhenShown = false;
        return;
    }
    // Some panels show a moment after the others, and the heroine takes her size once her pictures load, so the map
    // is cleared again whenever what it clears changes.
    std::vector<Rectangle> placing = panelBounds();
    if (placing.empty()) {
        return;
    }
    QuadtreeSprite3D& container = *_map._mapScrollContainer;
    for (const Measured& kept : keptClear()) {
        placing.push_back(boundsAt(kept, {container.x(), container.y()}));
    }
    if (placing == _clearedPlacing) {
        return;
    }
    _clearedPlacing = std::move(placing);
    const Point clear = clearOfPanels({container.x(), container.y()});
    container.setX(clear.x);
    container.setY(clear.y);
    _map.checkBounds();
    _map.updateContainerViewport();
}

} // namespace skyrowan
