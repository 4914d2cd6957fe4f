#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace skyrowan {

class EpisodeData;
class EpisodeView;
class IMapSelector;
class LevelData;
class LevelView;
class NodeData;
class NodeView;

/// The markers of the map's window: a node for each group of levels and a marker for each level, the current one of
/// each, and the lookups by id and by level. Its `EpisodeView` builds them with the window and clears them with it.
class EpisodeMarkers {
public:
    explicit EpisodeMarkers(EpisodeView& map) : _map(map) {}

    void buildNodes();
    void addLevelView(LevelData* level, int episodeId);
    void clear();

    /// Nodes come before levels.
    IMapSelector* selectorById(const std::string& id, bool ignoreOptional = true) const;
    LevelView* levelView(int levelId) const;
    NodeView* nodeViewByLevel(int levelId) const;
    /// The node that leads on to the level, or else the level's marker.
    IMapSelector* selectorOfLevel(int levelId) const;
    /// The node that the personages left, or the marker where they last stood.
    std::string previousSelectorIdByState() const;
    IMapSelector* current() const;
    LevelView* currentLevelView() const { return _currentLevelView; }
    void setCurrentLevelView(LevelView* levelView);
    void setCurrentNodeView(NodeView* nodeView);
    /// From the highest level down.
    const std::vector<Ref<LevelView>>& levelViews() const { return _levelViews; }

private:
    void addNodeView(NodeData* node, const EpisodeData& episode);
    void bindToBone(LevelView* levelView);

    EpisodeView& _map;
    std::vector<Ref<LevelView>> _levelViews;
    std::vector<Ref<NodeView>> _nodeViews;
    Ref<LevelView> _currentLevelView;
    Ref<NodeView> _currentNodeView;
};

} // namespace skyrowan
