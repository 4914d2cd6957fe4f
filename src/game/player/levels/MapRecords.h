#pragma once

#include "engine/core/Ref.h"
#include "game/shell/Realms.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class EpisodeData;
class LevelData;
class NodeData;
class NodeLevelsData;

/// What a realm's map records are built from that play or a server's answer changes: the history, the lock, the open
/// episodes, the complexity group, and the revisions of the configurations and of the level sets. Records built under
/// equal keys are equal.
struct MapRecordsKey {
    std::string realm;
    std::string group;
    std::uint64_t configs = 0;
    std::uint64_t sets = 0;
    int lastOpenEpisode = 0;
    int episodes = 0;
    int lock = 0;
    /// Each entry's level, score and stars; a hole counts as level 0.
    std::vector<std::array<double, 3>> history;

    bool operator==(const MapRecordsKey&) const = default;
};

/// Builds what a realm's map shows from its levels, its history and the configuration, anew at every call.
class MapRecords {
public:
    static std::vector<Ref<EpisodeData>> getEpisodes(std::string_view realm = Realms::REGULAR);
    /// Of the main map; the last one for a level beyond all.
    static Ref<EpisodeData> getEpisodeByLevel(int levelId);
    /// The highest episode of the current realm in which every level is won, or -1.
    static int getLastCompleteEpisodeId();
    /// Without its goals and its helper; none for an unknown level.
    static Ref<LevelData> getLevelData(int levelId, std::string_view realm = Realms::REGULAR);

    static std::vector<Ref<NodeData>> getNodesDataForEpisode(int episodeId, std::string_view realm = Realms::REGULAR,
                                                             const EpisodeData* episode = nullptr);
    static Ref<NodeData> getNodeDataByLevelId(int levelId, std::string_view realm = Realms::REGULAR,
                                              bool optional = false);
    /// Picks from `levelsData` when that is given; none when no level is found.
    static Ref<NodeLevelsData> getNodeLevelsData(const std::vector<int>& levelIds,
                                                 const std::vector<Ref<LevelData>>* levelsData = nullptr,
                                                 std::string_view realm = Realms::REGULAR);
    /// The share of the node's levels that are won.
    static double getNodeProgress(const NodeData* node, std::string_view realm = Realms::REGULAR);
    /// The first thing that is wrong with an episode's nodes, or none.
    static std::optional<std::string> validateEpisodeNodesData(const EpisodeData* episode);
    /// What the realm's records would be built from now.
    static MapRecordsKey progressKey(std::string_view realm = Realms::REGULAR);

protected:
    static std::vector<Ref<EpisodeData>> getEpisodesForRealm(std::string_view realm);
    /// The highest id among the episode's levels, or 0.
    static int getEpisodeLevelsCount(const EpisodeData& episode);
};

} // namespace skyrowan
