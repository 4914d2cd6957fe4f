#include "bake/steps/MapStep.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace skyrowan::bake {

namespace {

constexpr double PICTURE_WIDTH = 768;
constexpr double MAP_UNITS_PER_PIXEL = 0.5;
/// How far beside a marker the heroine stands, in pixels, so that she does not hide it.
constexpr double STANDING_DISTANCE = 72;
/// How much of that distance she keeps where her side leads away from the markers before and after hers.
constexpr double OUTSIDE_SHARE = 0.6;
/// The room that she takes from the picture's side.
constexpr double STANDING_MARGIN = 122;
/// The design height of a landscape's part, some three quarters of a portrait screen at the map's scale: the map
/// decodes and draws only the parts in and near its view.
constexpr int PART_HEIGHT = 1038;
/// Parts are cut this many design pixels apart from the picture's top, a whole number of the JPEG's blocks at each of
/// the landscapes' scales (1.25 and 1.5), so that a part's blocks hold what the whole picture's did.
constexpr int PART_STEP = 64;
/// The map lays each next part of an episode one of its units over the part above, so each part but the bottom one
/// holds, below its height, the rows of that unit.
constexpr int PART_OVERLAP = static_cast<int>(1 / MAP_UNITS_PER_PIXEL);
/// Each landscape's small, blurred copy that the map shows where a part's own picture is not yet in: all of them on one
/// page loaded with the map, each part's rows of it under a texture of the part's number.
constexpr auto STAND_IN_ATLAS = "mapLandscapesBlurred";
constexpr auto STAND_IN_LOAD = "Lobby";
constexpr auto STAND_IN_TEXTURE = "mapLandscapeBlurred_{}";
constexpr auto STAND_IN_EPISODE_TEXTURE = "mapLandscapeBlurredEpisode_{}";
/// The copy's texels for each of the landscape's: a sixteenth across and down, some 460,000 texels for the 45
/// episodes, which decode and upload in a few milliseconds.
constexpr double STAND_IN_SHARE = 1.0 / 16;
/// The room that she takes from the picture's left side, where the column of the map's buttons stands over it unless
/// the map is scrolled towards the right; the camera then clears her of the buttons.
constexpr double STANDING_MARGIN_LEFT = 150;
/// How far in front of her marker she may stand, in pixels, where its sides would hide another marker's number.
constexpr double STANDING_FORWARD[] = {0, 40, 80, 120, 160};
/// How far beside her marker she may stand where nearer places would hide another marker's number.
constexpr double STANDING_FAR[] = {110, 150};
/// How far in front of her marker she stands, at the nearer distance beside it, where every place above still hides
/// more than a tolerable share of a number: where the markers stand in close rows, her figure then covers a part of
/// her own marker's plate rather than the number of one in the row above or beside.
constexpr double STANDING_FRONT[] = {80, 100, 120};
/// The share of the numbers that a place may hide, summed, before the places in front of her marker are tried.
constexpr double HIDDEN_TOLERANCE = 0.25;
/// What she covers about her feet, in pixels of the picture: the map's tilt shortens the road's heights, not hers, and
/// at the top of the screen, where the map is seen at its flattest, she reaches higher up the road.
constexpr double FIGURE_WIDTH = 120;
constexpr double FIGURE_HEIGHT = 215;
/// Her feet stand a little below the end of her walk.
constexpr double FIGURE_FEET = 8;
/// What a marker's number covers about its middle, in pixels of the picture: a digit's width and the room about them,
/// no wider than a node's label.
constexpr double NUMBER_DIGIT_WIDTH = 20;
constexpr double NUMBER_ROOM = 6;
constexpr double NUMBER_WIDTH = 70;
constexpr double NUMBER_HEIGHT = 34;
/// The parts of her figure, as drawn, that reach out beside her, in pixels from her feet, up and right positive:
/// beside her own marker her box takes in much air about her, so her own number is weighed by these alone. The basket
/// hangs from her right hand, her head with its pigtails is wider than her skirt, and above them her face comes over
/// the number of a marker that she stands far in front of.
struct FigurePart {
    double left, right, bottom, top;
};
constexpr FigurePart FIGURE_REACH[] = {{4, 30, 28, 68}, {-40, 40, 98, 118}, {-30, 30, 118, 160}};
/// She stands upright nearer to the eye than the road behind her, so the tilted map draws her further out from the
/// screen's middle than her marker: by this share of her distance from the picture's middle for each pixel that her
/// feet stand in front of it (some 15 pixels at the picture's side, 120 pixels in front).
constexpr double PERSPECTIVE_SPREAD = 0.0006;
/// The share of her own number that those parts may cover: a corner of a digit, not a digit.
constexpr double OWN_NUMBER_TOLERANCE = 0.25;

double numberWidthOf(const std::string& markerId) {
    const bool isLevel = std::ranges::all_of(markerId, [](char c) { return c >= '0' && c <= '9'; });
    return isLevel ? std::min(NUMBER_WIDTH, NUMBER_DIGIT_WIDTH * static_cast<double>(markerId.size()) + NUMBER_ROOM)
                   : NUMBER_WIDTH;
}

} // namespace

void MapStep::run() {
    const auto folder = _bundle.source / "map";
    for (int episode = 1;; ++episode) {
        const auto file = folder / fmt::format("episode{}.json", episode);
        if (!fs::exists(file)) {
            break;
        }
        _bakery.problems.guard(file, [&] { readEpisode(readJsonObject(file)); });
    }
    if (_road.empty()) {
        return;
    }
    addWalkingPaths();
    mergeJson(_bundle.configs["positionConfig"], _positions);

    std::string roads;
    for (int episode = 1; episode <= std::ssize(_tops); ++episode) {
        roads += fmt::format(R"(<path id="road-{}" fill="none" d="{}"/>)", episode, roadOf(episode));
    }
    _bundle.drawings.addSharedDefinitions(folder, "<svg><defs>" + roads + "</defs></svg>");
}

void MapStep::readEpisode(const Json& source) {
    allowOnly(source, {"height", "road"});
    const int height = source.at("height");
    _tops.push_back((_tops.empty() ? 0 : _tops.back()) - height);
    const int episode = static_cast<int>(_tops.size());
    addLandscapeParts(episode, height);

    for (const auto& point : source.at("road")) {
        const double x = point.at(0);
        const double y = point.at(1);
        if (x < 0 || x > PICTURE_WIDTH || y < 0 || y > height) {
            refuse("the road's point {} lies outside its episode", point.dump());
        }
        Stop stop{x, y + topOf(episode), episode, {}};
        if (point.size() > 2) {
            addMarker(stop, point[2]);
        }
        _road.push_back(stop);
    }
}

// The parts are numbered from the map's foot up, so an episode's top part has its highest number, and listed top first.
void MapStep::addLandscapeParts(int episode, int height) {
    const auto count = std::max(1L, std::lround(1.0 * height / PART_HEIGHT));
    const int upper = static_cast<int>(std::lround(1.0 * height / count / PART_STEP)) * PART_STEP;
    std::vector<int> heights(count - 1, upper);
    heights.push_back(height - upper * static_cast<int>(count - 1));
    if (heights.back() <= 0) {
        refuse("episode {} is too low for its {} parts", episode, count);
    }
    _positions["EpisodeView"]["backgroundsHeights"][std::to_string(episode)] = heights;

    const auto picture = fmt::format("jpg-episodeBackground_{}", episode);
    auto& bands = _bundle.pictureBands[picture];
    bands.clear();
    auto& standIn = _bundle.pictureStandIns[picture];
    standIn = {STAND_IN_ATLAS, STAND_IN_LOAD, fmt::format(STAND_IN_EPISODE_TEXTURE, episode), STAND_IN_SHARE, {}};
    int top = 0;
    int number = _parts + static_cast<int>(count);
    for (const int part : heights) {
        const int overlap = top + part < height ? PART_OVERLAP : 0;
        bands.push_back({fmt::format("jpg-episodeBackground_{}", number), fmt::format("episodeBackground_{}", number),
                         top, part, overlap});
        standIn.bands.push_back({STAND_IN_ATLAS, fmt::format(STAND_IN_TEXTURE, number), top, part, overlap});
        top += part;
        --number;
    }
    _parts += static_cast<int>(count);
}

void MapStep::addMarker(Stop& stop, const Json& marker) {
    stop.markerId = marker.is_object() ? marker.at("id").get<std::string>() : std::to_string(marker.get<int>());
    if (std::ranges::find(_road, stop.markerId, &Stop::markerId) != _road.end()) {
        refuse("marker {} stands on the road twice", stop.markerId);
    }
    if (marker.is_object()) {
        addNode(stop, marker);
    } else {
        _positions["LevelsLobby"]["id" + stop.markerId] = {{"x", stop.x * MAP_UNITS_PER_PIXEL},
                                                           {"y", (stop.y - topOf(stop.episode)) * MAP_UNITS_PER_PIXEL}};
    }
}

// A node's picture is a decoration; with a "look" the baker places it on the road, as it does a level's marker.
void MapStep::addNode(const Stop& stop, Json node) {
    allowOnly(node, {"id", "type", "levels", "viewName", "realm", "infoLabelConfig", "look", "scale"});
    if (node.contains("look")) {
        const std::string view = node.value("viewName", "");
        if (view.empty()) {
            refuse("node {} has a look but no viewName", stop.markerId);
        }
        _positions["MapAnimationsLobby"][fmt::format("episode_{}", stop.episode)][view] = {
            {"configName", node.at("look")},
            {"x", stop.x * MAP_UNITS_PER_PIXEL},
            {"y", (stop.y - topOf(stop.episode)) * MAP_UNITS_PER_PIXEL},
            {"hAlign", "center"},
            {"vAlign", "center"},
            {"scale", node.value("scale", 1.0)},
            {"layerName", "levelViewBack"}};
        node.erase("look");
        node.erase("scale");
    }
    _positions["NodesLobby"][std::to_string(stop.episode)].push_back(std::move(node));
}

void MapStep::addWalkingPaths() {
    std::optional<std::size_t> previous;
    for (std::size_t index = 0; index < _road.size(); ++index) {
        if (_road[index].markerId.empty()) {
            continue;
        }
        if (previous) {
            const auto key = _road[*previous].markerId + "-" + _road[index].markerId;
            auto& paths = _positions["MapPersonagesConfigLobby"]["paths"];
            paths["road"][key] = walkBetween(*previous, index, STANDING_DISTANCE);
            paths["footprints"][key] = walkBetween(*previous, index, 0);
            // Below the markers.
            paths["footprints"][key]["l"] = "animationBack";
        }
        previous = index;
    }
}

// The end counts from the first episode too, even when it lies in the next: a walk is timed on its bare numbers.
Json MapStep::walkBetween(std::size_t from, std::size_t to, double besideMarkers) const {
    const int episode = _road[from].episode;
    Json points = Json::array();
    for (auto index = from; index <= to; ++index) {
        const auto& stop = _road[index];
        const Offset aside = stop.markerId.empty() || besideMarkers == 0 ? Offset{} : standingOf(index, besideMarkers);
        points.push_back((stop.x + aside.x) * MAP_UNITS_PER_PIXEL);
        points.push_back((stop.y + aside.y - topOf(episode)) * MAP_UNITS_PER_PIXEL);
    }
    return {{"fe", episode}, {"te", episode}, {"p", points}};
}

// She stands on the side away from the next marker, which her head would otherwise hide, unless the picture's edge,
// or on the left the buttons over it, leave her no room there. Where the markers before and after both lie on her other
// side, that side leads away from them all, and a tall, narrow screen shows her with them only when she stands nearer
// to her own.
double MapStep::asideOf(std::size_t marker, double besideMarkers) const {
    const double x = _road[marker].x;
    double towardsNext = x < PICTURE_WIDTH / 2 ? 1 : -1;
    std::optional<double> nextX;
    for (auto next = marker + 1; next < _road.size(); ++next) {
        if (!_road[next].markerId.empty()) {
            nextX = _road[next].x;
            towardsNext = *nextX < x ? -1 : 1;
            break;
        }
    }
    std::optional<double> previousX;
    for (auto previous = marker; previous-- > 0;) {
        if (!_road[previous].markerId.empty()) {
            previousX = _road[previous].x;
            break;
        }
    }
    const double away = -towardsNext;
    const auto liesBehind = [&](std::optional<double> other) { return other && (*other - x) * away < 0; };
    const double distance = liesBehind(previousX) && liesBehind(nextX) ? besideMarkers * OUTSIDE_SHARE : besideMarkers;
    const double step = away * distance;
    const bool hasRoom = x + step >= STANDING_MARGIN_LEFT && x + step <= PICTURE_WIDTH - STANDING_MARGIN;
    return hasRoom ? step : -away * besideMarkers;
}

// Of the places about her marker, the nearest that hides no other marker's number, or else the one that hides least of
// them: the side that the rule above chooses, the other side, each further out, each of them in front of the marker,
// nearer to the player, where her head reaches less far up the road, and of places equally near the chosen side first.
// Where the least still hides more than the tolerance, the places just in front of her marker are tried as well.
MapStep::Offset MapStep::standingOf(std::size_t marker, double besideMarkers) const {
    const Stop& stop = _road[marker];
    const double preferred = asideOf(marker, besideMarkers);
    const double side = preferred < 0 ? -1 : 1;
    struct Candidate {
        double distance;
        int order;
        Offset offset;
    };
    std::vector<Candidate> candidates;
    for (const double forward : STANDING_FORWARD) {
        const auto add = [&](double across) {
            candidates.push_back({std::hypot(across, forward), static_cast<int>(candidates.size()), {across, forward}});
        };
        add(preferred);
        add(-side * besideMarkers);
        for (const double far : STANDING_FAR) {
            add(side * far);
            add(-side * far);
        }
    }
    std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
        return std::tie(a.distance, a.order) < std::tie(b.distance, b.order);
    });
    std::optional<Offset> best;
    double bestHidden = 0;
    // A place where she would hide her own number is refused while another place is left.
    const auto hidesOwn = [&](const Candidate& candidate) {
        return ownNumberHiddenAt(marker, stop.x + candidate.offset.x, stop.y + candidate.offset.y) >
               OWN_NUMBER_TOLERANCE;
    };
    const auto fits = [&](const Candidate& candidate) {
        const double x = stop.x + candidate.offset.x;
        return x >= STANDING_MARGIN_LEFT && x <= PICTURE_WIDTH - STANDING_MARGIN;
    };
    const bool refuseOwn = std::ranges::any_of(candidates, [&](const Candidate& c) { return fits(c) && !hidesOwn(c); });
    const auto tryEach = [&](std::span<const Candidate> places) {
        for (const Candidate& candidate : places) {
            if (!fits(candidate) || (refuseOwn && hidesOwn(candidate))) {
                continue;
            }
            const double x = stop.x + candidate.offset.x;
            const double hidden = numbersHiddenAt(marker, x, stop.y + candidate.offset.y);
            if (!best || hidden < bestHidden) {
                best = candidate.offset;
                bestHidden = hidden;
            }
            if (bestHidden <= 0) {
                return true;
            }
        }
        return false;
    };
    if (tryEach(candidates) || bestHidden <= HIDDEN_TOLERANCE) {
        return best.value_or(Offset{preferred, 0});
    }
    std::vector<Candidate> inFront;
    for (const double forward : STANDING_FRONT) {
        for (const double across : {side, -side}) {
            inFront.push_back({0, 0, {across * besideMarkers * OUTSIDE_SHARE, forward}});
        }
    }
    tryEach(inFront);
    return best.value_or(Offset{preferred, 0});
}

// The share of the other markers' numbers that her figure covers, summed.
double MapStep::numbersHiddenAt(std::size_t marker, double x, double y) const {
    const double left = x - FIGURE_WIDTH / 2;
    const double right = x + FIGURE_WIDTH / 2;
    const double top = y + FIGURE_FEET - FIGURE_HEIGHT;
    const double bottom = y + FIGURE_FEET;
    double hidden = 0;
    for (std::size_t index = 0; index < _road.size(); ++index) {
        const Stop& other = _road[index];
        if (index == marker || other.markerId.empty()) {
            continue;
        }
        const double width = numberWidthOf(other.markerId);
        const double across = std::min(right, other.x + width / 2) - std::max(left, other.x - width / 2);
        const double down = std::min(bottom, other.y + NUMBER_HEIGHT / 2) - std::max(top, other.y - NUMBER_HEIGHT / 2);
        if (across > 0 && down > 0) {
            hidden += across * down / (width * NUMBER_HEIGHT);
        }
    }
    return hidden;
}

// The share of her own marker's number that the reaching parts of her figure cover, summed, as the tilt draws her.
double MapStep::ownNumberHiddenAt(std::size_t marker, double x, double y) const {
    const Stop& own = _road[marker];
    const double width = numberWidthOf(own.markerId);
    const double feet = y + FIGURE_FEET;
    x += (x - PICTURE_WIDTH / 2) * PERSPECTIVE_SPREAD * std::max(0.0, feet - own.y);
    double hidden = 0;
    for (const FigurePart& part : FIGURE_REACH) {
        const double across = std::min(x + part.right, own.x + width / 2) - std::max(x + part.left, own.x - width / 2);
        const double down = std::min(feet - part.bottom, own.y + NUMBER_HEIGHT / 2) -
                            std::max(feet - part.top, own.y - NUMBER_HEIGHT / 2);
        if (across > 0 && down > 0) {
            hidden += across * down / (width * NUMBER_HEIGHT);
        }
    }
    return hidden;
}

// Every episode shows the same smooth curve from its own origin, so the pictures and the dashes on them join.
std::string MapStep::roadOf(int episode) const {
    const double top = topOf(episode);
    const auto last = std::ssize(_road) - 1;
    const auto at = [&](std::ptrdiff_t index) { return _road[std::clamp<std::ptrdiff_t>(index, 0, last)]; };
    auto path = fmt::format("M{},{}", at(0).x, at(0).y - top);
    for (std::ptrdiff_t i = 0; i < last && at(i - 2).episode <= episode; ++i) {
        const Stop before = at(i - 1), from = at(i), to = at(i + 1), after = at(i + 2);
        path += fmt::format("C{:.1f},{:.1f} {:.1f},{:.1f} {},{}", from.x + (to.x - before.x) / 6,
                            from.y + (to.y - before.y) / 6 - top, to.x - (after.x - from.x) / 6,
                            to.y - (after.y - from.y) / 6 - top, to.x, to.y - top);
    }
    return path;
}

} // namespace skyrowan::bake
