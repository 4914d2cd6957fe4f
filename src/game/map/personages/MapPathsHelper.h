#pragma once

#include "game/map/personages/MapPersonagesConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// A place on the map at one end of a path.
struct MapPersonagePositionData {
    Point place;
    Ref<PathConfig> path;
};

/// Finds the personages' paths, and turns their points into places on the map.
class MapPathsHelper {
public:
    using Paths = std::vector<Ref<PathConfig>>;
    /// Kept by the caller for as long as it walks them, whatever is read meanwhile.
    using SharedPaths = std::shared_ptr<const Paths>;

    static constexpr auto MAP_PERSONAGES_CONFIG_NAME = "MapPersonagesConfig";

    MapPathsHelper() = delete;

    /// Takes the tops of the episodes from the map that is on the screen, or as given, from the last episode down.
    static void updateEpisodesYPositions();
    static void setEpisodesYPositions(std::vector<double> tops);
    static double getEpisodeDisplacement(int episodeId);

    /// None when the realm has no entry.
    static Ref<MapPersonagesConfig> getPersonagesConfig(const std::string& realm);
    /// In the order of the configuration; read once for each set and speed, and shared by the callers, who only read
    /// them. Never null.
    static SharedPaths getPaths(const std::string& setName, const MapPersonagesConfig* config,
                                double speedMultiplier = 1);
    static SharedPaths getPersonagePaths(int personageId, const MapPersonagesConfig* config);
    /// Reads the paths that the personages and their footprints of each map in a parsed layout configuration walk, at
    /// their speeds, before copies of the process are made: a copy's `getPaths` of the very set at the same speed then
    /// takes them. A configuration whose personages cannot be read is left for each reader to meet.
    static void readAhead(const Value& layouts);
    /// The one path that joins the two points, as a reversed copy if it runs the other way; none without one.
    static Ref<PathConfig> getPathFromTo(const std::string& from, const std::string& to, const Paths& paths);
    /// From low to high the end of an arriving path is preferred, otherwise the start of a leaving one.
    static std::optional<MapPersonagePositionData> getPersonagePosition(int personageId, const std::string& point,
                                                                        const MapPersonagesConfig* config,
                                                                        bool lowToHigh = true);

    static std::vector<Point> getPathPoints(const PathConfig& path, bool reversed = false);
    static double getPathLength(const std::vector<Point>& points);
    /// The length of a path's numbers, x and y pairs; 0 for fewer than two points.
    static double getPathLength(const std::vector<double>& numbers);
    /// In seconds, measured on the numbers as configured, before the episode displacement; 0 for a speed that is not
    /// above 0.
    static double getPathDuration(const std::vector<double>& numbers, double speed);
};

} // namespace skyrowan
