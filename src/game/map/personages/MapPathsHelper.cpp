#include "game/map/personages/MapPathsHelper.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "game/map/graphics/ShownMap.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double UNITS_PER_SECOND_AT_SPEED_ONE = 30;
constexpr std::size_t SHORTEST_PATH = 4;

std::vector<double> episodeTops;

/// The paths read from a set of the configuration at a speed. The set is kept, so that its identity names it while
/// the configuration holds it; the paths' records are only read after, but for `reverse`, which each answer sets.
/// Callers share the list itself: a copy of a thousand references would write to every path's record.
struct ReadPaths {
    Value set;
    double speedMultiplier = 1;
    MapPathsHelper::SharedPaths paths;
};

const MapPathsHelper::SharedPaths& noPaths() {
    static const MapPathsHelper::SharedPaths none = std::make_shared<const MapPathsHelper::Paths>();
    return none;
}

/// A few sets at most: the map's personages walk one or two, and a reloaded configuration brings new ones.
constexpr std::size_t MOST_READ_SETS = 8;

std::vector<ReadPaths>& readPaths() {
    static std::vector<ReadPaths> all;
    return all;
}

/// A path as binding its entry makes it. An entry of the members that the baker writes, the episodes, the points and
/// the layer, is read straight into the record: binding looks each member up by all its names, a thousand paths of
/// a set at a time. Any other is bound.
/// `nothing` is an empty map, bound for the defaults of the record that is then read.
Ref<PathConfig> readPath(const Value& entry, const Value& nothing) {
    const auto isRead = [](const ValueMap::Member& member) {
        const auto& [key, value] = member;
        return ((key == "fe" || key == "te") && value.isNumber()) || (key == "p" && value.isList()) ||
               (key == "l" && value.isString());
    };
    if (!entry.isMap() || !std::ranges::all_of(entry.members(), isRead)) {
        return make<PathConfig>(entry);
    }
    const auto path = make<PathConfig>(nothing);
    for (const auto& [key, value] : entry.members()) {
        if (key == "p") {
            path->path.reserve(value.size());
            for (const Value& number : value.items()) {
                path->path.push_back(number.toNumber());
            }
        } else if (key == "l") {
            path->layer = value.toString();
        } else {
            (key == "fe" ? path->fromEpisode : path->toEpisode) = value.toInt();
        }
    }
    return path;
}

/// Read before the copies were made; never dropped, so that each set's identity stays its own.
std::vector<ReadPaths>& pathsReadAhead() {
    static std::vector<ReadPaths> all;
    return all;
}

MapPathsHelper::SharedPaths readSet(const Value& set, double speedMultiplier) {
    MapPathsHelper::Paths paths;
    const Value nothing = Value::map();
    for (const auto& [key, entry] : set.members()) {
        const auto path = readPath(entry, nothing);
        const std::size_t dash = key.find('-');
        if (dash != std::string::npos && key.find('-', dash + 1) == std::string::npos &&
            path->path.size() >= SHORTEST_PATH) {
            path->from = key.substr(0, dash);
            path->to = key.substr(dash + 1);
            path->speed *= speedMultiplier;
            paths.push_back(path);
        }
    }
    return std::make_shared<const MapPathsHelper::Paths>(std::move(paths));
}

const ReadPaths* findRead(const std::vector<ReadPaths>& reads, const Value& set, double speedMultiplier) {
    const auto found = std::ranges::find_if(
        reads, [&](const ReadPaths& read) { return read.set == set && read.speedMultiplier == speedMultiplier; });
    return found == reads.end() ? nullptr : &*found;
}

void readAheadOnce(const Value& set, double speedMultiplier) {
    if (set.isMap() && !findRead(pathsReadAhead(), set, speedMultiplier)) {
        pathsReadAhead().push_back({set, speedMultiplier, readSet(set, speedMultiplier)});
    }
}

} // namespace

void MapPathsHelper::updateEpisodesYPositions() {
    setEpisodesYPositions(ShownMap::episodeTops());
}

void MapPathsHelper::setEpisodesYPositions(std::vector<double> tops) {
    episodeTops = std::move(tops);
}

double MapPathsHelper::getEpisodeDisplacement(int episodeId) {
    if (episodeTops.empty()) {
        updateEpisodesYPositions();
    }
    return episodeId >= 0 && episodeId < std::ssize(episodeTops) ? episodeTops.rbegin()[episodeId] : 0;
}

Ref<MapPersonagesConfig> MapPathsHelper::getPersonagesConfig(const std::string& realm) {
    const Value entry = Config::getPositionConfig(MAP_PERSONAGES_CONFIG_NAME + realm);
    return entry ? make<MapPersonagesConfig>(entry) : nullptr;
}

MapPathsHelper::SharedPaths MapPathsHelper::getPaths(const std::string& setName, const MapPersonagesConfig* config,
                                                     double speedMultiplier) {
    const Value set = config ? config->paths[setName] : Value();
    if (!set.isMap()) {
        return noPaths();
    }
    if (const ReadPaths* read = findRead(readPaths(), set, speedMultiplier)) {
        return read->paths;
    }
    const ReadPaths* ahead = findRead(pathsReadAhead(), set, speedMultiplier);
    SharedPaths shared = ahead ? ahead->paths : readSet(set, speedMultiplier);
    if (readPaths().size() == MOST_READ_SETS) {
        readPaths().erase(readPaths().begin());
    }
    readPaths().push_back({set, speedMultiplier, shared});
    return shared;
}

void MapPathsHelper::readAhead(const Value& layouts) {
    if (!layouts.isMap()) {
        return;
    }
    for (const auto& [name, entry] : layouts.members()) {
        if (!std::string_view(name).starts_with(MAP_PERSONAGES_CONFIG_NAME) || !entry.isMap()) {
            continue;
        }
        try {
            const auto config = make<MapPersonagesConfig>(entry);
            for (const Ref<MapPersonageConfig>& personage : config->personages) {
                if (personage) {
                    readAheadOnce(config->paths[personage->pathKey], personage->defaultSpeed);
                }
            }
            if (config->steps && config->steps->isValid()) {
                readAheadOnce(config->paths[config->steps->pathName], config->steps->defaultSpeed);
            }
        } catch (const Error&) {
            // Each reader meets it as before.
        }
    }
}

MapPathsHelper::SharedPaths MapPathsHelper::getPersonagePaths(int personageId, const MapPersonagesConfig* config) {
    const MapPersonageConfig* personage = config ? config->personage(personageId) : nullptr;
    return personage ? getPaths(personage->pathKey, config, personage->defaultSpeed) : noPaths();
}

Ref<PathConfig> MapPathsHelper::getPathFromTo(const std::string& from, const std::string& to, const Paths& paths) {
    for (const Ref<PathConfig>& path : paths) {
        if (path->from == from && path->to == to) {
            path->reverse = false;
            return path;
        }
        if (path->from == to && path->to == from) {
            const auto back = make<PathConfig>(path);
            back->reverse = true;
            return back;
        }
    }
    return nullptr;
}

std::optional<MapPersonagePositionData> MapPathsHelper::getPersonagePosition(int personageId, const std::string& point,
                                                                             const MapPersonagesConfig* config,
                                                                             bool lowToHigh) {
    const SharedPaths paths = getPersonagePaths(personageId, config);
    for (const bool wantsEnd : {lowToHigh, !lowToHigh}) {
        for (const Ref<PathConfig>& path : *paths) {
            if ((wantsEnd ? path->to : path->from) == point) {
                return MapPersonagePositionData{getPathPoints(*path, wantsEnd).front(), path};
            }
        }
    }
    return std::nullopt;
}

std::vector<Point> MapPathsHelper::getPathPoints(const PathConfig& path, bool reversed) {
    const std::size_t count = path.path.size() / 2;
    std::vector<Point> points;
    for (std::size_t i = 0; i < count; ++i) {
        const double top = getEpisodeDisplacement(i + 1 < count ? path.fromEpisode : path.toEpisode);
        points.push_back({path.path[2 * i], path.path[2 * i + 1] + top});
    }
    if (reversed) {
        std::ranges::reverse(points);
    }
    return points;
}

double MapPathsHelper::getPathLength(const std::vector<Point>& points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += points[i].distanceTo(points[i - 1]);
    }
    return length;
}

double MapPathsHelper::getPathLength(const std::vector<double>& numbers) {
    double length = 0;
    for (std::size_t i = 3; i < numbers.size(); i += 2) {
        length += Point{numbers[i - 1], numbers[i]}.distanceTo({numbers[i - 3], numbers[i - 2]});
    }
    return length;
}

double MapPathsHelper::getPathDuration(const std::vector<double>& numbers, double speed) {
    return speed > 0 ? getPathLength(numbers) / (speed * UNITS_PER_SECOND_AT_SPEED_ONE) : 0;
}

} // namespace skyrowan
