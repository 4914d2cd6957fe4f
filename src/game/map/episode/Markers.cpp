#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/effects/bones/BoneAnimationFollower.h"
#include "game/effects/bones/IBoneAnimation.h"
#include "game/map/EpisodeData.h"
#include "game/map/EpisodeView.h"
#include "game/map/LevelData.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/NodeData.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/NodeStates.h"
#include "game/map/markers/NodeViewOptional.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/contracts/HistoryItemContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/GVars.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/views/DialogViewSharingController.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/records/AnimationUIProperties.h"

#include <algorithm>

namespace skyrowan {

namespace {

/// Leaves the map's animations time to load.
constexpr double BONE_BINDING_DELAY = 1;
constexpr double SCROLL_SECONDS = 1.5;

template <class View, class Predicate>
View* firstOf(const std::vector<Ref<View>>& views, Predicate matches) {
    const auto found = std::ranges::find_if(views, [&](const auto& view) { return matches(*view); });
    return found == views.end() ? nullptr : found->get();
}

} // namespace

void EpisodeView::showLastSelector(bool showCurrent, bool isAnimated, bool updateCurrent) {
    IMapSelector* selector = getLastSelector(showCurrent);
    if (updateCurrent) {
        setCurrentNodeView(dynamic_cast<NodeView*>(selector));
        setCurrentLevelView(dynamic_cast<LevelView*>(selector));
        if (_currentLevelView) {
            _currentLevelView->animateSelection();
        }
    }
    bool scrolls = _openedEpisodeId < 0;
    if (!showCurrent && updateCurrent && selector) {
        EpisodeWalk::rememberSelectorId(selector->id());
        _walk.placePersonages(selector->id());
        if (!isAnimated) {
            scrolls = !_camera.scrollToPersonage();
        }
    }
    if (scrolls) {
        _camera.scrollToSelector(currentSelector(), isAnimated ? SCROLL_SECONDS : 0);
    }
}

void EpisodeView::scrollToCurrentLevel() {
    if (!_mapScrollContainer) {
        return;
    }
    showLastSelector(true, false, false);
    _graphicManager->updateQualityBg(true);
    if (Realms::isRegular()) {
        _camera.focusOnPersonage();
    }
}

void EpisodeView::scrollToCorrectLevel() {
    const IMapSelector* selector = getSelectorById(EpisodeWalk::rememberedSelectorId());
    if (selector && !_camera.scrollToPersonage()) {
        _camera.scrollToSelector(selector);
    }
}

void EpisodeView::initNodesView() {
    for (const auto& episode : builtEpisodes(true)) {
        for (const auto& node : episode->nodesData) {
            if (node && node->isValid()) {
                addNodeView(node, *episode);
            }
        }
    }
}

void EpisodeView::addNodeView(NodeData* node, const EpisodeData& episode) {
    const Ref<DisplayObject> decoration = _graphicManager->getMapDecorationForced(node->viewName);
    if (!decoration) {
        Log::error("Node", node->id, "of episode", episode.episodeId, "has no view (" + node->viewName + ").");
        return;
    }
    NodeState state = NodeStates::stateOf(*node, episode.levelsData);
    if (!NodeStates::isOptional(*node) && state == NodeState::Current) {
        // The highest episode's wins.
        node->isCurrentNode = !_currentNodeView;
        state = node->isCurrentNode ? NodeState::Current : NodeState::New;
    } else if (!NodeStates::isOptional(*node) && state == NodeState::Passed &&
               node->id == EpisodeWalk::rememberedSelectorId()) {
        state = WinProgress::isNewLevelComplete() && node->isLastNode ? NodeState::Current : NodeState::Previous;
    }
    Ref<NodeView> nodeView;
    if (NodeStates::isOptional(*node)) {
        nodeView = make<NodeViewOptional>(node, decoration, state);
    } else {
        nodeView = make<NodeView>(node, decoration, state);
    }
    nodeView->setSelectNodeHandler(callback(this, &EpisodeView::selectNode));
    _nodeViews.push_back(nodeView);
    if (node->isCurrentNode) {
        setCurrentNodeView(nodeView);
    }
}

void EpisodeView::initLevelsView() {
    for (const auto& episode : builtEpisodes(true)) {
        for (auto level = episode->levelsData.rbegin(); level != episode->levelsData.rend(); ++level) {
            if ((*level)->position) {
                addLevelView(*level, episode->episodeId);
            }
        }
    }
}

void EpisodeView::addLevelView(LevelData* level, int episodeId) {
    const auto levelView = make<LevelView>(level, episodeId);
    level->verticalOffset = topOfEpisode(episodeId);
    levelView->setX(level->position->x);
    levelView->setY(level->position->y + level->verticalOffset);
    levelView->setSelectLevelHandler(callback(this, &EpisodeView::selectLevel));
    if (level->bindProperties) {
        _whileBuilt.hold(
            Clock::main().delayCall(callback(this, [this, levelView] { bindToBone(levelView); }), BONE_BINDING_DELAY));
    }
    _lobbyLayersController->addChildAtLayer(levelView, level->layerName.empty() ? LobbyLayersController::LEVEL_VIEW_BACK
                                                                                : level->layerName.c_str());
    _levelViews.push_back(levelView);
    if (level->isCurrentLevel) {
        setCurrentLevelView(levelView);
    }
}

void EpisodeView::bindToBone(LevelView* levelView) {
    const auto& binding = *levelView->levelData()->bindProperties;
    const auto shared = DialogViewSharingController::instance().getDialogViewElement(binding.animationName);
    IBoneAnimation* animation = shared ? shared->animation() : nullptr;
    if (!animation) {
        animation = as<IBoneAnimation>(_graphicManager->getMapDecoration(binding.animationName));
    }
    if (animation) {
        levelView->follow(BoneAnimationFollowerFactory::createFollower(levelView, animation, binding.boneName));
    }
}

void EpisodeView::clearMarkers() {
    _currentLevelView = nullptr;
    _currentNodeView = nullptr;
    for (const auto& nodeView : std::exchange(_nodeViews, {})) {
        nodeView->destroy();
    }
    for (const auto& levelView : std::exchange(_levelViews, {})) {
        _lobbyLayersController->removeChild(levelView);
        levelView->dispose();
    }
}

void EpisodeView::selectLevel(LevelView* levelView, bool isLocalLevel, bool dummy) {
    if (!levelView || !levelView->levelData()) {
        return;
    }
    const bool isCurrent = levelView == _currentLevelView.get();
    if (!isCurrent && _currentLevelView) {
        _currentLevelView->stopSelectionAnimation();
    }
    setCurrentLevelView(levelView);
    const bool isChosen = isCurrent && !dummy;
    _lockTouchHandler(!isChosen);
    if (isChosen && !isScrolling()) {
        _selectLevelHandler(levelView->levelData(), isLocalLevel);
    }
}

void EpisodeView::selectNode(NodeView* nodeView, bool isLocalLevel) {
    if (!nodeView || !nodeView->data()) {
        return;
    }
    setCurrentNodeView(nodeView);
    _lockTouchHandler(false);
    if (!isScrolling()) {
        _selectNodeHandler(nodeView->data(), isLocalLevel);
    }
}

void EpisodeView::setCurrentLevelView(LevelView* levelView) {
    if (_currentLevelView && levelView) {
        _currentLevelView->setIsSelectedLevel(false);
        levelView->setIsSelectedLevel(true);
    }
    _currentLevelView = levelView;
}

void EpisodeView::setCurrentNodeView(NodeView* nodeView) {
    if (nodeView && nodeView != _currentNodeView.get()) {
        if (_currentNodeView) {
            _currentNodeView->data()->isCurrentNode = false;
        }
        nodeView->data()->isCurrentNode = true;
        nodeView->setState(NodeState::Current);
    }
    _currentNodeView = nodeView;
}

IMapSelector* EpisodeView::currentSelector() const {
    return _currentNodeView ? static_cast<IMapSelector*>(_currentNodeView.get()) : _currentLevelView.get();
}

IMapSelector* EpisodeView::getSelectorById(const std::string& id, bool ignoreOptional) const {
    const auto isNode = [&](const NodeView& view) {
        return view.id() == id && !(ignoreOptional && NodeStates::isOptional(*view.data()));
    };
    if (NodeView* nodeView = firstOf(_nodeViews, isNode)) {
        return nodeView;
    }
    return firstOf(_levelViews, [&](const LevelView& view) { return view.id() == id; });
}

LevelView* EpisodeView::getLevelView(int levelId) const {
    return firstOf(_levelViews, [&](const LevelView& view) { return view.levelData()->id == levelId; });
}

NodeView* EpisodeView::getNodeViewByLevel(int levelId) const {
    return firstOf(_nodeViews,
                   [&](const NodeView& view) { return std::ranges::count(view.data()->levels, levelId) > 0; });
}

std::optional<Point> EpisodeView::getLevelViewPosition(int levelId) const {
    const LevelView* levelView = getLevelView(levelId);
    // Through the container, since a marker that is culled has no parent.
    return levelView ? std::optional(_mapScrollContainer->localToGlobal(levelView->selectorPosition())) : std::nullopt;
}

int EpisodeView::getLastLevelId(bool /*showCurrent*/) const {
    return std::min({WinProgress::getLastWinLevelId(GVars::realm()) + 1, UnlockLevelsController::nextLockedLevelId(),
                     WinProgress::getMaxLevelIdForRealm(GVars::realm())});
}

IMapSelector* EpisodeView::getLastSelector(bool showCurrent) const {
    const int levelId = getLastLevelId(showCurrent);
    const auto leadsOn = [&](const NodeView& view) {
        const NodeData& node = *view.data();
        if (node.type == NodeData::NODE_TYPE_REALM) {
            return NodeStates::isRealmLive(node.realm);
        }
        return !NodeStates::isOptional(node) && std::ranges::count(node.levels, levelId) > 0;
    };
    if (NodeView* nodeView = firstOf(_nodeViews, leadsOn)) {
        return nodeView;
    }
    return getLevelView(levelId);
}

std::string EpisodeView::previousSelectorIdByState() const {
    const NodeView* left =
        firstOf(_nodeViews, [](const NodeView& view) { return view.state() == NodeState::Previous; });
    return left ? left->id() : EpisodeWalk::rememberedSelectorId();
}

void EpisodeView::onVisibleEpisodeChanged(int episodeId) {
    if (!Realms::isRegular() || episodeId < 1 || episodeId > episodeCount()) {
        return;
    }
    if (!HistoryManager::hasEpisodeInHistory(episodeId, Realms::REGULAR) &&
        HistoryManager::isEpisodeAvailable(Realms::REGULAR, episodeId)) {
        const auto onHistory = [this, episodeId] {
            applyEpisodeHistory(episodeId);
            DialogManager::hideLoadingLocker();
            _isEpisodeLoading = false;
        };
        _isEpisodeLoading = true;
        DialogManager::showLoadingLocker();
        HistoryManager::requestHistory(Realms::REGULAR, callback(this, onHistory), episodeId);
    } else if (!showsHistory(*_episodesData[episodeId - 1])) {
        applyEpisodeHistory(episodeId);
    }
}

bool EpisodeView::showsHistory(const EpisodeData& episode) const {
    const auto shown = std::ranges::count_if(episode.levelsData, [](const auto& level) { return level->isInHistory; });
    return shown > 0 && (episode.episodeId == Main::userModel()->episode() || shown == std::ssize(episode.levelsData));
}

void EpisodeView::applyEpisodeHistory(int episodeId) {
    for (const auto& level : _episodesData.at(episodeId - 1)->levelsData) {
        if (const auto result = HistoryManager::getLevelFromHistory(level->id, Realms::REGULAR)) {
            level->userScores = result->scores;
            level->stars = result->stars;
            level->isInHistory = true;
        }
    }
    for (const auto& levelView : _levelViews) {
        if (levelView->episodeId() == episodeId) {
            levelView->update();
        }
    }
}

} // namespace skyrowan
