/*
 * Creates the node and level markers of the map's window, keeps track of the current one of each
 * kind, and finds markers by id, level or state. Each marker is built from its record, wired to
 * the map's selection handler and stored in a list whose order decides which match a lookup
 * returns. A node's starting state depends on the nodes added before it, so the order of building
 * matters too. Clearing drops the current markers and then both lists, after which pointers
 * returned by the lookups must not be used.
 */
#include "game/map/episode/EpisodeMarkers.h"

#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/animation/bones/BoneAnimationFollower.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/map/EpisodeView.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/NodeStates.h"
#include "game/map/markers/NodeViewOptional.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/session/Context.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/ui/views/DialogViewSharingController.h"
#include "game/ui/views/UIElement.h"

#include <algorithm>

namespace skyrowan {

namespace {

/// Leaves the map's animations time to load.
constexpr double BONE_BINDING_DELAY = 1;

// The result is a bare pointer, null when nothing matches; the list still owns the view.
template <class View, class Predicate>
View* firstOf(const std::vector<Ref<View>>& views, Predicate matches) {
    const auto found = std::ranges::find_if(views, [&](const auto& view) { return matches(*view); });
    return found == views.end() ? nullptr : found->get();
}

} // namespace

void EpisodeMarkers::buildNodes() {
    for (const auto& episode : _map.builtEpisodes(true)) {
        for (const auto& node : episode->nodesData) {
            if (node && node->isValid()) {
                addNodeView(node, *episode);
            }
        }
    }
}
void EpisodeMarkers::addNodeView(NodeData* node, const EpisodeData& episode) {
    const Ref<DisplayObject> decoration = _map._graphicManager->getMapDecorationForced(node->viewName);
    if (!decoration) {
        Log::error("Node", node->id, "of episode", episode.episodeId, "has no view (" + node->viewName + ").");
        return;
    }
    NodeState state = NodeStates::stateOf(*node, episode.levelsData);
    // Only one required node may be current. If two come out as Current, the first one added stays
    // so and the second becomes New.
    if (!NodeStates::isOptional(*node) && state == NodeState::Current) {
        // The highest episode's wins.
        node->isCurrentNode = !_currentNodeView;
        state = node->isCurrentNode ? NodeState::Current : NodeState::New;
    } else if (!NodeStates::isOptional(*node) && state == NodeState::Passed &&
               node->id == EpisodeWalk::rememberedSelectorId()) {
        // A passed node where the personages were last remembered is marked Previous, so that
        // previousSelectorIdByState can find it. Just after a new win on an episode's last node it
        // is Current instead, though isCurrentNode is not set here.
        state = WinProgress::isNewLevelComplete() && node->isLastNode ? NodeState::Current : NodeState::Previous;
    }
    Ref<NodeView> nodeView;
    if (NodeStates::isOptional(*node)) {
        nodeView = make<NodeViewOptional>(node, decoration, state);
    } else {
        nodeView = make<NodeView>(node, decoration, state);
    }
    nodeView->setSelectNodeHandler(callback(&_map, &EpisodeView::selectNode));
    _nodeViews.push_back(nodeView);
    // Reads the record's flag rather than the state, so a node shown as Current by the branch for
    // the remembered one becomes the current view only if its record was flagged already.
    if (node->isCurrentNode) {
        setCurrentNodeView(nodeView);
    }
}
void EpisodeMarkers::addLevelView(LevelData* level, int episodeId) {
    const auto levelView = make<LevelView>(level, episodeId);
    // Positions in the records are relative to the episode; the offset is stored with the level
    // and turns them into the map's. A level at 300 in an episode whose top is -2000 stands at
    // -1700.
    level->verticalOffset = _map.topOfEpisode(episodeId);
    levelView->setX(level->position->x);
    levelView->setY(level->position->y + level->verticalOffset);
    levelView->setSelectLevelHandler(callback(&_map, &EpisodeView::selectLevel));
    if (level->bindProperties) {
        _map._whileBuilt.hold(
            Clock::main().delayCall(callback(&_map, [this, levelView] { bindToBone(levelView); }), BONE_BINDING_DELAY));
    }
    _map._lobbyLayersController->addChildAtLayer(
        levelView, level->layerName.empty() ? LobbyLayersController::LEVEL_VIEW_BACK : level->layerName.c_str());
    _levelViews.push_back(levelView);
    // Here the last level flagged as current wins, since each call replaces the one before.
    if (level->isCurrentLevel) {
        setCurrentLevelView(levelView);
    }
}
// Requires bindProperties, which the caller has checked. An animation shared with the dialogs is
// preferred to the map's own decoration of that name; if neither is there after the delay, the
// marker simply stays where it was put.
void EpisodeMarkers::bindToBone(LevelView* levelView) {
    const auto& binding = *levelView->levelData()->bindProperties;
    const auto shared = context().one<DialogViewSharingController>().getDialogViewElement(binding.animationName);
    IBoneAnimation* animation = shared ? shared->animation() : nullptr;
    if (!animation) {
        animation = as<IBoneAnimation>(_map._graphicManager->getMapDecoration(binding.animationName));
    }
    if (animation) {
        levelView->follow(BoneAnimationFollowerFactory::createFollower(levelView, animation, binding.boneName));
    }
}
void EpisodeMarkers::clear() {
    // The current markers are let go first, so that current() cannot hand out a marker that is
    // being destroyed.
    _currentLevelView = nullptr;
    _currentNodeView = nullptr;
    for (const auto& nodeView : std::exchange(_nodeViews, {})) {
        nodeView->destroy();
    }
    for (const auto& levelView : std::exchange(_levelViews, {})) {
        _map._lobbyLayersController->removeChild(levelView);
        levelView->dispose();
    }
}
void EpisodeMarkers::setCurrentLevelView(LevelView* levelView) {
    // Selection changes only when one marker replaces another; the first one set after a clear is
    // just remembered. Deselecting comes before selecting, so setting the same marker again leaves
    // it selected.
    if (_currentLevelView && levelView) {
        _currentLevelView->setIsSelectedLevel(false);
        levelView->setIsSelectedLevel(true);
    }
    _currentLevelView = levelView;
}
void EpisodeMarkers::setCurrentNodeView(NodeView* nodeView) {
    // The flag moves from the old record to the new one, but the old view keeps its displayed
    // state. Null only forgets the view and leaves the old record's flag as it was.
    if (nodeView && nodeView != _currentNodeView.get()) {
        if (_currentNodeView) {
            _currentNodeView->data()->isCurrentNode = false;
        }
        nodeView->data()->isCurrentNode = true;
        nodeView->setState(NodeState::Current);
    }
    _currentNodeView = nodeView;
}
IMapSelector* EpisodeMarkers::current() const {
    // The current node comes before the current level. The cast gives both branches of the
    // conditional a common type, which two unrelated view pointers lack.
    return _currentNodeView ? static_cast<IMapSelector*>(_currentNodeView.get()) : _currentLevelView.get();
}
IMapSelector* EpisodeMarkers::selectorById(const std::string& id, bool ignoreOptional) const {
    const auto isNode = [&](const NodeView& view) {
        // An optional node is passed over by default, and the search then goes on to a level
        // marker with the same id.
        return view.id() == id && !(ignoreOptional && NodeStates::isOptional(*view.data()));
    };
    if (NodeView* nodeView = firstOf(_nodeViews, isNode)) {
        return nodeView;
    }
    return firstOf(_levelViews, [&](const LevelView& view) { return view.id() == id; });
}
LevelView* EpisodeMarkers::levelView(int levelId) const {
    return firstOf(_levelViews, [&](const LevelView& view) { return view.levelData()->id == levelId; });
}
// Optional nodes count here, unlike in selectorOfLevel, so the two may give different nodes for
// one level.
NodeView* EpisodeMarkers::nodeViewByLevel(int levelId) const {
    return firstOf(_nodeViews,
                   [&](const NodeView& view) { return std::ranges::count(view.data()->levels, levelId) > 0; });
}
std::string EpisodeMarkers::previousSelectorIdByState() const {
    // A node in the Previous state is looked for among the built ones only; otherwise the
    // remembered id is returned, which may belong to no marker in the window.
    const NodeView* left =
        firstOf(_nodeViews, [](const NodeView& view) { return view.state() == NodeState::Previous; });
    return left ? left->id() : EpisodeWalk::rememberedSelectorId();
}

IMapSelector* EpisodeMarkers::selectorOfLevel(int levelId) const {
    const auto leadsOn = [&](const NodeView& view) {
        const NodeData& node = *view.data();
        // A live realm's node matches whatever the level is, so it is returned if it was added
        // before the node that lists the level. A realm that is not live never matches, even if
        // its node lists the level.
        if (node.type == NodeData::NODE_TYPE_REALM) {
            return NodeStates::isRealmLive(node.realm);
        }
        return !NodeStates::isOptional(node) && std::ranges::count(node.levels, levelId) > 0;
    };
    if (NodeView* nodeView = firstOf(_nodeViews, leadsOn)) {
        return nodeView;
    }
    return levelView(levelId);
}

} // namespace skyrowan
