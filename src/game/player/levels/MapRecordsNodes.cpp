/*
 * Reads a realm's node layout from the position configuration and turns it into NodeData records
 * for one episode. The other lookups build on that: getNodeDataByLevelId searches the records of
 * the level's episode, getNodeProgress measures the levels that getNodeLevelsData collects, and
 * validateEpisodeNodesData checks records already attached to an episode. Nothing is kept between
 * calls, so two calls give different objects.
 */
#include "foundation/config/Config.h"
#include "game/player/levels/LevelProgress.h"
#include "game/player/levels/LevelSets.h"
#include "game/player/levels/MapRecords.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/EpisodeData.h"

#include <algorithm>

namespace skyrowan {
namespace {

std::vector<int> levelIdsOf(const EpisodeData& episode) {
    std::vector<int> ids;
    for (const auto& level : episode.levelsData) {
        ids.push_back(level->id);
    }
    return ids;
}

/// One node over all the levels, in the first episode.
Value getDefaultNodesConfig(std::string_view realm, const EpisodeData* episode) {
    // Without an episode, or with one that has no levels, the node covers the realm's whole level
    // list instead.
    std::vector<int> ids = episode ? levelIdsOf(*episode) : std::vector<int>();
    if (ids.empty()) {
        for (const auto& level : LevelSets::getLevelsDataList(realm)) {
            ids.push_back(level.id());
        }
    }
    const Value node =
        Value::map({{"id", "1"}, {"type", NodeData::NODE_TYPE_LEVELS}, {"viewName", "null"}, {"levels", ids}});
    // Only key "1" exists, so a lookup for episode 2 finds no entry here. A realm without levels
    // gets a null value rather than a node with an empty list.
    return ids.empty() ? nullptr : Value::map({{"1", Value::list({node})}});
}

// Configured nodes take precedence. The single default node stands in only for a background
// episode server without a configuration; another realm without one gets the null value back.
Value nodesConfig(std::string_view realm, const EpisodeData* episode) {
    const Value config = Config::getPositionConfig("Nodes" + Realms::getRealmAlias(realm));
    return config.isNull() && Realms::isBackgroundEpisodeServer(realm) ? getDefaultNodesConfig(realm, episode) : config;
}

bool isOptional(const NodeData& node) {
    return node.type == NodeData::NODE_TYPE_OPTIONAL;
}

// The search stops at the first occurrence, so the level must stand in the last place and nowhere
// earlier: 6 ends {4, 5, 6} but not {6, 5, 6}. The empty test comes first because end() - 1 does
// not exist for an empty list.
bool endsWith(const std::vector<int>& levels, int levelId) {
    return !levels.empty() && std::ranges::find(levels, levelId) == levels.end() - 1;
}

// Each message starts with a space because validateEpisodeNodesData puts "nodeData" and the id in
// front of it. Optional and realm nodes may have any levels or none.
std::optional<std::string> findNodeProblem(const NodeData& node) {
    const bool needsLevels = node.type == NodeData::NODE_TYPE_LEVELS || node.type == NodeData::NODE_TYPE_BOSS;
    // Levels must rise by exactly one: {4, 5, 6} passes, {4, 6} and {5, 4} do not. A single level
    // has no neighbour to compare and passes.
    const auto isGap = [](int level, int next) { return next != level + 1; };
    if (node.id.empty()) {
        return " has invalid 'id'.";
    }
    if (node.viewName.empty()) {
        return " has invalid 'viewName'.";
    }
    if (!needsLevels && !isOptional(node) && node.type != NodeData::NODE_TYPE_REALM) {
        return fmt::format(" has invalid 'type'=={}.", node.type);
    }
    if (needsLevels && node.levels.empty()) {
        return " has empty 'levels' array.";
    }
    if (needsLevels && std::ranges::adjacent_find(node.levels, isGap) != node.levels.end()) {
        return " has invalid 'levels'.";
    }
    return std::nullopt;
}

} // namespace

std::vector<Ref<NodeData>> MapRecords::getNodesDataForEpisode(int episodeId, std::string_view realm,
                                                              const EpisodeData* episode) {
    const Value entries = nodesConfig(realm, episode)[std::to_string(episodeId)];
    // The regular realm measures its last level over the whole realm even when an episode is
    // given; other realms use the given episode's own highest level.
    const bool isWholeRealm = realm == Realms::REGULAR || !episode;
    const int lastLevel =
        isWholeRealm ? WinProgress::getMaxLevelIdForRealm(std::string(realm)) : getEpisodeLevelsCount(*episode);
    std::vector<Ref<NodeData>> nodes;
    for (const Value& entry : entries.items()) {
        const auto node = make<NodeData>(entry);
        if (!node->id.empty() && !entry["type"].isNull()) {
            // With 60 as the last level, a node {58, 59, 60} is marked last, but an optional node
            // with the same levels is not.
            node->isLastNode = !isOptional(*node) && endsWith(node->levels, lastLevel);
            nodes.push_back(node);
        }
    }
    return nodes;
}

Ref<NodeData> MapRecords::getNodeDataByLevelId(int levelId, std::string_view realm, bool optional) {
    // No episode is passed on, so the last node is judged by the realm's maximum. `optional`
    // selects either optional nodes or all the others, and the first match in configuration order
    // wins.
    for (const auto& node : getNodesDataForEpisode(LevelProgress::getEpisodeIdByLevelId(levelId, realm), realm)) {
        if (node->isValid() && isOptional(*node) == optional && std::ranges::count(node->levels, levelId) > 0) {
            return node;
        }
    }
    return nullptr;
}

Ref<NodeLevelsData> MapRecords::getNodeLevelsData(const std::vector<int>& levelIds,
                                                  const std::vector<Ref<LevelData>>* levelsData,
                                                  std::string_view realm) {
    const auto node = make<NodeLevelsData>();
    for (const int id : levelIds) {
        // Without a given list, each id is looked up alone as a list of one, which holds null for
        // an unknown level. With a list, it is scanned once per id, so the result follows the
        // order of `levelIds`, and ids without a match are left out.
        for (const auto& level : levelsData ? *levelsData : std::vector{getLevelData(id, realm)}) {
            if (level && level->id == id) {
                node->levelsData.push_back(level);
                node->hasCurrentLevel |= level->isCurrentLevel;
                node->completeLevelsCount += level->stars > 0 ? 1 : 0;
            }
        }
    }
    return node->levelsData.empty() ? nullptr : node;
}

double MapRecords::getNodeProgress(const NodeData* node, std::string_view realm) {
    if (!node || node->type == NodeData::NODE_TYPE_REALM) {
        return 0;
    }
    const auto levels = getNodeLevelsData(node->levels, nullptr, realm);
    // The divisor is the number of levels found, not of ids asked for: two won out of three found
    // gives 2 / 3.0, about 0.67. The null result for no levels keeps the division from meeting
    // zero.
    return levels ? levels->completeLevelsCount / static_cast<double>(levels->levelsData.size()) : 0;
}

int MapRecords::getEpisodeLevelsCount(const EpisodeData& episode) {
    const std::vector<int> ids = levelIdsOf(episode);
    // std::ranges::max needs at least one element, hence the test for an empty list.
    return ids.empty() ? 0 : std::ranges::max(ids);
}

std::optional<std::string> MapRecords::validateEpisodeNodesData(const EpisodeData* episode) {
    if (!episode) {
        return "episodeData is null.";
    }
    // An episode with neither nodes nor levels passes; levels are required only once there are
    // nodes.
    if (!episode->nodesData.empty() && episode->levelsData.empty()) {
        return "'levelsData' of episode is empty.";
    }
    for (std::size_t index = 0; index < episode->nodesData.size(); ++index) {
        const NodeData* node = episode->nodesData[index];
        if (!node) {
            return fmt::format("nodesData[{}] is null.", index);
        }
        if (const auto problem = findNodeProblem(*node)) {
            return fmt::format("nodeData {}{}", node->id, *problem);
        }
    }
    return std::nullopt;
}

} // namespace skyrowan
