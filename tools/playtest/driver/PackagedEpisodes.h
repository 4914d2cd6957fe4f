#pragma once

#include "engine/core/Value.h"
#include "engine/host/HostOptions.h"

#include <string>

namespace skyrowan {

/// A JSON file of the package that the game would load, read before any game is made.
Value readPackagedJson(HostOptions host, const std::string& path);

/// The main map's episodes as the package lists them by their last levels, read before any game is made, since the
/// game reads the list only once it runs.
class PackagedEpisodes {
public:
    explicit PackagedEpisodes(HostOptions host);

    /// The episode, from 1, that holds the level; a level past the last lies in the last.
    int episodeOf(int levelId) const;
    /// The last level of the main map.
    int lastLevel() const;
    int episodeCount() const;

private:
    Value _lastLevels;
};

} // namespace skyrowan
