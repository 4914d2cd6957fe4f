/*
 * Paints footprints along map paths, with one canvas for each path drawn. `setCurrentPathId` lays
 * the prints of paths behind the current point and the marks of those ahead, while `moveToPoint`
 * adds the prints of one walk, timed to appear one after another. Both go through `draw`, which
 * smooths the path into a line and steps along it with alternating feet. `_isLeft` runs on from
 * path to path, so the order of drawing decides which foot comes next. `clear` takes away the
 * canvases together with the prints still to come.
 */
#include "game/map/personages/MapPersonageSteps.h"

#include "engine/core/Error.h"
#include "engine/display/Image.h"
#include "engine/display/StampCanvas.h"
#include "engine/time/Clock.h"
#include "foundation/easing/BezierTween.h"
#include "foundation/easing/InterpolationUtil.h"
#include "game/map/LobbyLayersController.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// A print that is still to come is stamped this faintly, so that the canvas has its full bounds from the start.
constexpr double FAINT = 0.01;

/// The line that a walk through the points follows.
std::vector<Point> walkedLine(const std::vector<Point>& points) {
    // The spline is a chain of cubic curves in which the end of one is the start of the next,
    // hence the stride of 3. Seven spline points make two curves with five samples each, and with
    // both ends the line has 12 points. The list of points must not be empty.
    const std::vector<Point> spline = InterpolationUtil::getSplinesPoints(points);
    std::vector<Point> line{points.front()};
    for (std::size_t i = 0; i + 3 < spline.size(); i += 3) {
        const auto x = BezierTween::cubicBezier(spline[i].x, spline[i + 1].x, spline[i + 2].x, spline[i + 3].x);
        const auto y = BezierTween::cubicBezier(spline[i].y, spline[i + 1].y, spline[i + 2].y, spline[i + 3].y);
        for (const double t : {0.05, 0.25, 0.45, 0.65, 0.85}) {
            line.push_back({x(t), y(t)});
        }
    }
    line.push_back(points.back());
    return line;
}

/// The place at that distance along the line, and the direction there.
std::pair<Point, double> along(const std::vector<Point>& line, double distance) {
    // The line needs at least two points. With legs of 10 and 20, a distance of 15 lands 5 into
    // the second leg. The last leg is never skipped, so a distance past the end continues in its
    // direction.
    std::size_t end = 1;
    for (; end + 1 < line.size() && distance >= line[end].distanceTo(line[end - 1]); ++end) {
        distance -= line[end].distanceTo(line[end - 1]);
    }
    const Point leg = line[end] - line[end - 1];
    return {line[end - 1] + leg.withLength(distance), std::atan2(leg.y, leg.x)};
}

Ref<Image> printOf(const StepConfig& look) {
    const Ref<Texture> texture = DisplayManager::getTexture(look.texture);
    const auto print = make<Image>(texture ? texture : Texture::fromColor(look.size, look.size));
    print->alignPivot();
    // Scales the print to the wanted width: a texture 40 wide with a size of 10 gets 0.25.
    print->setScale(look.size / print->width());
    print->setColor(look.color);
    print->setAlpha(look.alpha);
    return print;
}

} // namespace

void MapPersonageSteps::construct(LobbyLayersController* layers, MapPersonagesConfig* config,
                                  std::vector<int> allowedEpisodes) {
    if (!layers) {
        throw Error("Parameter 'layersController' can not be null.");
    }
    _layers = layers;
    _config = config ? Ref(config) : MapPathsHelper::getPersonagesConfig(context().flags().realm);
    _allowedEpisodes = std::move(allowedEpisodes);
}

void MapPersonageSteps::setCurrentPathId(const std::string& pointId) {
    _currentPointId = pointId;
    const MapPathsHelper::SharedPaths all = paths();
    for (const Ref<PathConfig>& path : *all) {
        if (!isInWindow(*path)) {
            continue;
        }
        // Compared as numbers, because as text "10" would come before "9".
        if (Value(path->from).toInt() < Value(pointId).toInt()) {
            draw(*path, Style::Walked);
            continue;
        }
        if (path->from == pointId) {
            // Taken before `draw` changes the foot, so that `moveToPoint` can start from the same
            // one.
            _startMoveFromLeft = _isLeft;
        }
        if (_config->steps->isValidForward()) {
            draw(*path, Style::Ahead);
        }
    }
}

// A path walked in reverse, or none at all, leaves no prints, but the current point still moves
// on.
void MapPersonageSteps::moveToPoint(const std::string& pointId) {
    if (const Ref<PathConfig> path = MapPathsHelper::getPathFromTo(_currentPointId, pointId, *paths());
        path && !path->reverse) {
        _isLeft = _startMoveFromLeft;
        draw(*path, Style::Walking);
    }
    _currentPointId = pointId;
}

void MapPersonageSteps::clear() {
    // This comes first, since a delayed print holds its canvas and would otherwise stamp on one
    // already disposed of.
    _pendingPrints.cancel();
    for (const Ref<StampCanvas>& canvas : std::exchange(_canvases, {})) {
        _layers->removeChild(canvas);
        canvas->dispose();
    }
}

void MapPersonageSteps::destroy() {
    clear();
    _layers.reset();
    _config.reset();
}

MapPathsHelper::SharedPaths MapPersonageSteps::paths() const {
    const MapStepsConfig* steps = _config ? _config->steps.get() : nullptr;
    // Unusable steps give an empty list, so the callers' loops and lookups find nothing and
    // `draw`, which reads the steps unchecked, is not reached.
    return steps && steps->isValid() ? MapPathsHelper::getPaths(steps->pathName, _config, steps->defaultSpeed)
                                     : std::make_shared<const MapPathsHelper::Paths>();
}

// One end inside is enough: with episodes 3 and 4 allowed, a path from 2 to 3 is drawn and one
// from 1 to 2 is not.
bool MapPersonageSteps::isInWindow(const PathConfig& path) const {
    return _allowedEpisodes.empty() || std::ranges::count(_allowedEpisodes, path.fromEpisode) > 0 ||
           std::ranges::count(_allowedEpisodes, path.toEpisode) > 0;
}

void MapPersonageSteps::draw(const PathConfig& path, Style style) {
    const MapStepsConfig& steps = *_config->steps;
    const std::vector<Point> line = walkedLine(MapPathsHelper::getPathPoints(path));
    const double length = MapPathsHelper::getPathLength(line);
    const double duration = style == Style::Walking ? MapPathsHelper::getPathDuration(path.path, path.speed) : 0;
    const Ref<Image> left = printOf(style == Style::Ahead ? *steps.stepLeftForward : *steps.stepLeft);
    const Ref<Image> right = printOf(style == Style::Ahead ? *steps.stepRightForward : *steps.stepRight);
    const auto canvas = _canvases.emplace_back(make<StampCanvas>());
    canvas->setTouchable(false);
    // Walked once, the prints stand still while the map scrolls under them.
    canvas->setKeepsPainting(true);
    // The loop leaves the foot that would come next, so this goes back to the one stamped last.
    _isLeft = !_isLeft;
    // Both feet must have a distance above zero, as `isValid` demands, or the loop would not end.
    // A line of zero length gets no prints, so the division by it is not reached either.
    for (double distance = 0; distance < length; _isLeft = !_isLeft) {
        // Spacing and offsets come from the ordinary steps even for the marks ahead; only the
        // image differs. So the prints of a walk land on the marks.
        const StepConfig& foot = _isLeft ? *steps.stepLeft : *steps.stepRight;
        Image& print = _isLeft ? *left : *right;
        const auto [place, direction] = along(line, distance);
        // The texture points up, so it needs a quarter turn more than the direction. Walking
        // right, the direction is 0 and the turn PI/2: the cosine is 0 and the sine 1, so only
        // `foot.y` shifts the print, sideways from the path.
        const double turn = direction + PI / 2;
        print.moveTo(place.x + foot.x * std::cos(turn), place.y + foot.y * std::sin(turn));
        print.setRotation(turn + toRadians(foot.rotation));
        // Prints are spread evenly over the walk: at 25 of a length of 100, with a duration of 4
        // seconds, one appears after 1 second.
        stamp(*canvas, print, duration * distance / length);
        distance += foot.distance;
    }
    _layers->addChildAtLayer(canvas, path.layer.empty() ? LobbyLayersController::AVATARS : path.layer);
}

void MapPersonageSteps::stamp(StampCanvas& canvas, Quad& print, double seconds) {
    canvas.stamp(print, seconds > 0 ? FAINT : 1);
    if (seconds > 0) {
        // The same image is moved on for the next print long before the delay ends, so the
        // placement is copied now.
        const auto appear = [canvas = Ref(&canvas), print = Ref(&print), placement = print.transformationMatrix()] {
            canvas->stamp(*print, placement);
        };
        _pendingPrints.hold(Clock::main().delayCall(callback(appear), seconds));
    }
}

} // namespace skyrowan
