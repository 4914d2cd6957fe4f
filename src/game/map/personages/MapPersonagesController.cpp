/*
 * Creates the personages of a map, stands them at a point and walks them to the next, with the
 * footprints kept in step. `initPersonages` loads the config and must come before a walk can show
 * anything; `setCurrentPointId` places the figures without a walk, and `moveToPoint` starts a
 * tween for each one that has a path. The figures, tweens and steps belong to the controller,
 * while the flag for movement and the pending arrivals live in the context, where static methods
 * reach them too.
 */
#include "game/map/personages/MapPersonagesController.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/easing/BezierTween.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonageSteps.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr int MAIN_PERSONAGE = 0;

/// The walks of the map's personages in the game in play.
struct Walks {
    // Stays true until the latest walk has arrived, its callback included.
    bool isAnyMoving = false;
    // Numbers the walks, so that an arrival can tell whether a newer one has begun.
    unsigned latestWalk = 0;
    // Kept so that `cancelWalks` can take back arrivals that are still waiting.
    std::vector<ClockId> arrivals;
};

Walks& walks() {
    return context().one<Walks>();
}

/// What a curve passes through on its way: the inner points, or both ends when there are no others.
std::vector<double> cropPath(const std::vector<Point>& points) {
    // Four points give the two inner ones, or four numbers, while two points give both. Adding the
    // margin to `i`, rather than taking it from the size, keeps the unsigned arithmetic from
    // wrapping on an empty list.
    const std::size_t margin = points.size() > 2 ? 1 : 0;
    std::vector<double> numbers;
    for (std::size_t i = margin; i + margin < points.size(); ++i) {
        numbers.insert(numbers.end(), {points[i].x, points[i].y});
    }
    return numbers;
}

} // namespace

bool MapPersonagesController::isMoving() {
    return walks().isAnyMoving;
}

// Drops the waiting arrivals, whose callbacks then do not run. The tweens are not touched here;
// they belong to the controller and end with `removePersonages`.
void MapPersonagesController::cancelWalks() {
    for (const ClockId arrival : std::exchange(walks().arrivals, {})) {
        Clock::main().removeById(arrival);
    }
    walks().isAnyMoving = false;
}

void MapPersonagesController::construct(LobbyLayersController* layers, Callback<TouchEvent&> onTapped,
                                        std::vector<int> allowedEpisodes) {
    if (!layers) {
        throw Error("Parameter 'layersController' can not be null.");
    }
    _layers = layers;
    _onTapped = std::move(onTapped);
    _allowedEpisodes = std::move(allowedEpisodes);
    MapPathsHelper::updateEpisodesYPositions();
    walks().isAnyMoving = false;
}

void MapPersonagesController::destroy() {
    // Has to come before `_layers` is released, because the figures are taken off through it.
    removePersonages();
    _layers.reset();
    _onTapped = nullptr;
    _config.reset();
}

void MapPersonagesController::initPersonages(const std::string& realm, const std::vector<int>& ids) {
    if (!_layers) {
        return;
    }
    MapPathsHelper::updateEpisodesYPositions();
    // Also discards the old steps, so `updateSteps` builds new ones with the config loaded in
    // between.
    removePersonages();
    _config = MapPathsHelper::getPersonagesConfig(Realms::getRealmAlias(realm));
    updateSteps();
    // No ids means the main personage alone. An id without an entry in the config is skipped by
    // `createPersonage`.
    for (const int id : ids.empty() ? std::vector{MAIN_PERSONAGE} : ids) {
        createPersonage(id);
    }
}

void MapPersonagesController::updatePersonages() {
    for (const Ref<MapPersonage>& personage : _personages) {
        _layers->updateChild(personage);
    }
}

MapPersonage* MapPersonagesController::mainPersonageView() const {
    // This is the first figure created, so the order of the ids given to `initPersonages` decides
    // which it is.
    return _personages.empty() ? nullptr : _personages.front().get();
}

void MapPersonagesController::setCurrentPointId(const std::string& pointId) {
    MapPathsHelper::updateEpisodesYPositions();
    walks().isAnyMoving = false;
    // Stored even when there are no figures yet, since `createPersonage` places them by it later.
    _currentPointId = pointId;
    if (_personages.empty()) {
        return;
    }
    updateSteps();
    for (const Ref<MapPersonage>& personage : _personages) {
        if (const auto position =
                MapPathsHelper::getPersonagePosition(personage->id(), pointId, _config, !_isNewLevelComplete)) {
            standAt(*personage, *position);
        }
    }
}

double MapPersonagesController::moveToPoint(const std::string& pointId, Callback<> onArrived) {
    walks().isAnyMoving = true;
    // Steps exist whenever there are figures, because `initPersonages` makes them first.
    if (!_personages.empty()) {
        _steps->moveToPoint(pointId);
    }
    double seconds = 0;
    for (const Ref<MapPersonage>& personage : _personages) {
        const auto paths = MapPathsHelper::getPersonagePaths(personage->id(), _config);
        if (const Ref<PathConfig> path = MapPathsHelper::getPathFromTo(_currentPointId, pointId, *paths)) {
            // The slowest figure counts: 2 seconds with a callback delay of 0.5 beside 3 seconds
            // with none gives 3.
            seconds = std::max(seconds, personage->moveCallbackDelay() + walk(*personage, *path));
        }
    }
    // Changes at the start of the walk, not on arrival, so a following call looks for its path
    // from here.
    _currentPointId = pointId;
    // The callback runs before the flag is settled, because it may start another walk. If walk 1
    // starts walk 2 on arrival, the numbers differ and the flag stays true; otherwise it is
    // cleared.
    const auto arrive = [onArrived, thisWalk = ++walks().latestWalk] {
        guarded(onArrived);
        walks().isAnyMoving = walks().isAnyMoving && thisWalk != walks().latestWalk;
    };
    if (seconds > 0) {
        walks().arrivals.push_back(Clock::main().delayCall(callback(arrive), seconds).id());
    } else {
        // With nothing to wait for, the callback runs before this method returns.
        arrive();
    }
    return seconds;
}

void MapPersonagesController::createPersonage(int id) {
    const MapPersonageConfig* entry = _config ? _config->personage(id) : nullptr;
    if (!entry) {
        return;
    }
    // The figure joins the list even if it is not shown now, so `setCurrentPointId` can still
    // place it later.
    const auto personage = _personages.emplace_back(make<MapPersonage>(id, entry));
    const auto position = MapPathsHelper::getPersonagePosition(id, _currentPointId, _config, !_isNewLevelComplete);
    // A companion shows only where it has just arrived or is about to leave.
    if (position && (id == MAIN_PERSONAGE || _isNewLevelComplete == (position->path->from == _currentPointId))) {
        standAt(*personage, *position);
    }
}

void MapPersonagesController::standAt(MapPersonage& personage, const MapPersonagePositionData& position) {
    personage.moveTo(position.place.x, position.place.y);
    // Has to be set before `updatePersonageLocation`, which picks the layer by it.
    personage.pathLayerName = position.path->layer;
    personage.setCameraDisplacement(position.path->cameraDisplacement);
    // The figure is about to leave, so the camera begins at the path's start value.
    if (_isNewLevelComplete) {
        personage.setCameraDisplacement0(position.path->cameraDisplacement0);
    }
    updatePersonageLocation(personage);
}

/// Gives the seconds that it takes.
double MapPersonagesController::walk(MapPersonage& personage, const PathConfig& path) {
    const std::vector<Point> points = MapPathsHelper::getPathPoints(path, path.reverse);
    personage.pathLayerName = path.layer;
    // Puts the figure on the path's first point, where the curve begins. With no duration it stays
    // there and no tween is made.
    personage.moveTo(points.front().x, points.front().y);
    updatePersonageLocation(personage);
    const double duration = MapPathsHelper::getPathDuration(path.path, path.speed);
    if (duration <= 0) {
        return 0;
    }
    const auto tween = make<BezierTween>(&personage, duration, path.transition.empty() ? "linear" : path.transition);
    // The tween keeps this callback, so a strong reference back to the tween would keep both alive
    // for good.
    const auto follow = [walker = Ref(&personage), walk = Weak<Tween>(tween)] { walker->updateAngle(walk); };
    // The curve gets the points in between, and the end point goes to `moveTo` below.
    tween->setUseAbsoluteCoords(true).setCurveByPath(true).setBezierVector(cropPath(points));
    tween->moveTo(points.back().x, points.back().y).setDelay(path.delay).setOnUpdate(callback(follow));
    tween->setOnStart(callback(&personage, &MapPersonage::startMove));
    tween->setOnComplete(callback(&personage, &MapPersonage::stopMove));
    Clock::main().add(_walks.hold(tween));
    // The delay is part of the result, so the arrival does not come before the tween has ended.
    return duration + path.delay;
}

void MapPersonagesController::updatePersonageLocation(MapPersonage& personage) {
    // A new figure stands at (0, 0), which here means not yet placed: it stays asleep and off the
    // layers.
    if (personage.x() == 0 && personage.y() == 0) {
        return;
    }
    if (_onTapped) {
        personage.setTouchable(true);
        personage.addEventListener(TouchEvent::TOUCH, callback(this, &MapPersonagesController::onPersonageTouch));
    }
    // The path's layer goes before the figure's own, and the avatars' layer is used when both are
    // empty.
    const std::string& layer = personage.pathLayerName.empty() ? personage.layerName : personage.pathLayerName;
    personage.awake();
    // Taken off first, since the layer may differ from the one it was on.
    _layers->removeChild(&personage);
    _layers->addChildAtLayer(&personage, layer.empty() ? LobbyLayersController::AVATARS : layer, personage.layer);
}

void MapPersonagesController::updateSteps() {
    if (!_steps) {
        _steps = make<MapPersonageSteps>(_layers, _config, _allowedEpisodes);
    }
    // `setCurrentPathId` draws on top of what is there, so old prints must go first or they would
    // pile up.
    _steps->clear();
    _steps->setCurrentPathId(_currentPointId);
}

void MapPersonagesController::removePersonages() {
    // The tweens stop before the figures are destroyed, so none moves a figure that has lost its
    // view.
    _walks.cancel();
    for (const Ref<MapPersonage>& personage : std::exchange(_personages, {})) {
        _layers->removeChild(personage);
        personage->destroy();
    }
    if (_steps) {
        std::exchange(_steps, nullptr)->destroy();
    }
}

void MapPersonagesController::onPersonageTouch(TouchEvent& event) {
    auto* personage = as<DisplayObject>(event.currentTarget());
    const Touch* touch = event.getTouch(personage, TouchPhase::Ended);
    // Counts as a tap only if the finger is lifted inside the figure. Bounds and touch are both
    // taken in the figure's own coordinates, so its place, turn and scale on the map do not
    // matter.
    if (touch && personage->getBounds(personage).contains(touch->getLocation(personage))) {
        _onTapped(event);
    }
}

} // namespace skyrowan
