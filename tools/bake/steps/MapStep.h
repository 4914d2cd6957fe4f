#pragma once

#include <vector>

#include "bake/Step.h"

namespace skyrowan::bake {

/// Derives the main map's markers, walking paths and painted road from `map/episodeN.json`, so that the three agree.
class MapStep : public Step {
public:
    using Step::Step;
    void run() override;

private:
    /// A point of the road, in pixels; y counts from the foot of the first episode and is negative above it.
    struct Stop {
        double x = 0;
        double y = 0;
        int episode = 0;
        /// The marker that stands here; empty for a mere bend.
        std::string markerId;
    };

    /// Where the heroine stands from the middle of a marker, in pixels.
    struct Offset {
        double x = 0;
        double y = 0;
    };

    void readEpisode(const Json& source);
    /// Cuts the episode's landscape into parts of about a screen's height, tells the map their heights, and has a small
    /// copy of it stand in for them while they load.
    void addLandscapeParts(int episode, int height);
    void addMarker(Stop& stop, const Json& marker);
    void addNode(const Stop& stop, Json node);
    void addWalkingPaths();
    Json walkBetween(std::size_t from, std::size_t to, double besideMarkers) const;
    double asideOf(std::size_t marker, double besideMarkers) const;
    Offset standingOf(std::size_t marker, double besideMarkers) const;
    double numbersHiddenAt(std::size_t marker, double x, double y) const;
    double ownNumberHiddenAt(std::size_t marker, double x, double y) const;
    std::string roadOf(int episode) const;
    double topOf(int episode) const { return _tops[episode - 1]; }

    std::vector<Stop> _road;
    std::vector<double> _tops;
    /// The landscape's parts of the episodes read so far.
    int _parts = 0;
    Json _positions = Json::object();
};

} // namespace skyrowan::bake
