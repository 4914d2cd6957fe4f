#pragma once

#include "game/records/map/NodeData.h"

namespace skyrowan {

/// One episode of a realm's map.
class EpisodeData : public Object {
public:
    /// From 1.
    int episodeId = 0;
    /// Only an open episode has markers and nodes.
    bool isOpen = false;
    std::vector<Ref<LevelData>> levelsData;
    std::vector<Ref<NodeData>> nodesData;
};

} // namespace skyrowan
