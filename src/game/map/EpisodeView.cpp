/*
 * Builds and drives the scrolling map of episodes, leaving markers, lockers, avatars, camera and
 * walk to helper objects that work on the same scroll container. activate() builds the view,
 * attaches the listeners and selects the last reachable level; update() tears all that down with
 * deactivate() and builds it again from the current data. Episodes are stacked with the highest id
 * on top, so positions are indexed by the episode count minus the id. A window of allowed episodes
 * decides which of them get built. The graphic manager outlives a rebuild and goes only in
 * dispose().
 */
#include "game/map/EpisodeView.h"

#include "engine/core/Numbers.h"
#include "engine/display/Sprite3D.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/graphics/MapEndConfig.h"
#include "game/map/graphics/MapEndDecoration.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/NodeView.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/map/rewardBoxes/RewardBoxView.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Realms.h"
#include "game/shell/display/DisposeUtil.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>

namespace skyrowan {
namespace {

constexpr double SCROLL_SECONDS = 1.5;

} // namespace

void EpisodeView::initConfig() {
    _config = make<EpisodeViewConfig>(Config::getPositionConfig(CONFIG_NAME));
}

void EpisodeView::activate() {
    initView();
    initListeners();
    showLastSelector();
    // Exchanging the flag consumes the request, so one request gives one walk. In the regular
    // realm a last won level of 1 gives no walk and 2 does; other realms don't look at the level.
    // The walk itself waits for onAddToStage().
    if (std::exchange(context().flags().forceMoveAvatar, false)) {
        _walksWhenOnStage = !Realms::isRegular() || WinProgress::getLastWinLevelId(context().flags().realm) > 1;
    }
}

void EpisodeView::onAddToStage() {
    if (std::exchange(_walksWhenOnStage, false)) {
        movePlayerAvatar();
    }
}

void EpisodeView::update(const Value& data) {
    // Reset first, so that an id from an earlier update cannot linger when the new data names
    // none.
    _openedEpisodeId = NO_EPISODE;
    if (const Value opened = data["openedEpisode"]) {
        _openedEpisodeId = opened.toInt();
        Log::info("EpisodeView | update | Opened episode id:", _openedEpisodeId);
    }
    // Has to run before activate(), which would otherwise build a second set of views and
    // listeners over the first.
    deactivate();
    if (DebugSwitches::isIntegrationMode()) {
        initConfig();
    }
    activate();
    // With an opened episode, an id above 0, this second pass is skipped, and with it the placing
    // of the personages and the camera.
    if (_openedEpisodeId <= 0) {
        showLastSelector(false);
        _graphicManager->updateQualityBg(true);
    }
}

void EpisodeView::updateView(bool inverseOrientation) {
    ScrollView::updateView(inverseOrientation);
    updateMapEndDecoration(inverseOrientation);
    // Comes after the base class has handled the turn, since it adjusts the viewport and height
    // correction it finds.
    setAngle3D();
}

// The order matters. The graphic manager must exist before lockers, decoration and markers,
// because it owns the window that isInWindow() and builtEpisodes() consult.
void EpisodeView::initView() {
    initScrollContainer(false, true);
    initGraphicManager();
    // The camera is placed by the walk, the last step.
    _graphicManager->holdSharpening();
    _graphicManager->createBackground();
    // Read after createBackground(), so the count includes whatever children that step has added.
    _graphicManager->initMapAnimationData(_mapScrollContainer->dynamicNumChildren());
    if (_config->isTilted()) {
        _container3D = make<Sprite3D>();
        addChild(_container3D);
        _container3D->addChild(_mapScrollContainer);
        setAngle3D();
    } else {
        addChild(_mapScrollContainer);
    }
    _lockers.buildContentLockers();
    initMapEndDecoration();
    _markers.buildNodes();
    initLevelsView();
    _rewardBoxes.build();
    scaleView();
    _lockers.buildHelpersBlocks();
    initAvatarsView();
    _walk.build();
    // Ends the hold set above, now that the walk has placed the camera.
    _graphicManager->sharpenInView();
}

// Fills the list with one entry more than there are episodes, each the top of an episode and the
// last the end of the stack. Three episodes of height 1000 with a gap of 10 give 0, 1010, 2020,
// 3030: episode 3 starts at 0 and episode 1 at 2020. A filled list is kept, so deactivate() clears
// it to have it computed anew.
void EpisodeView::initEpisodesYPositions(double bearingHeight) {
    if (!_episodesYPositions.empty()) {
        return;
    }
    const double unitsPerPixel = static_cast<double>(_config->bgHeight) / _config->templateBgHeight;
    _episodesYPositions = {0};
    for (int episodeId = episodeCount(); episodeId >= 1; --episodeId) {
        double height = bearingHeight;
        const auto& heights = _config->backgroundsHeights;
        if (const auto parts = heights.find(std::to_string(episodeId)); parts != heights.end()) {
            // An episode with listed parts uses their sum instead of the common height. Parts of
            // 400 and 500 with bgHeight 1024 and templateBgHeight 2048 give 900 * 0.5 = 450.
            height = std::accumulate(parts->second.begin(), parts->second.end(), 0.0) * unitsPerPixel;
        }
        _episodesYPositions.push_back(_episodesYPositions.back() + _config->episodeGap + height);
    }
}

// Covers the allowed window, which runs from the highest id to the lowest. Take 5 episodes of
// height 1000, a gap of 10 and a window from 4 to 2: top is entry 1 (1010), bottom is entry 4
// (4040), and the height is 4040 - 1010 - 10 = 3020, three backgrounds and the two gaps between
// them. The positions must be filled before this call.
Rectangle EpisodeView::getWorldBounds(double bearingWidth) {
    const auto window = MapGraphicManager::getAllowedEpisodesIDs(
        _episodesData, _config->neighborsShowRange, _config->neighborsShowRangeAlter, _config->progressLimit);
    if (window.empty()) {
        return ScrollView::getWorldBounds(bearingWidth);
    }
    const double top = _episodesYPositions.at(episodeCount() - window.front());
    const double bottom = _episodesYPositions.at(episodeCount() - window.back() + 1);
    // Catches a window in the opposite order, whose height would come out negative.
    if (top >= bottom) {
        return ScrollView::getWorldBounds(bearingWidth);
    }
    // The decoration sits above the last episode, so it takes no room when that episode is outside
    // the window.
    if (window.front() < episodeCount()) {
        _mapEndDecorationHeight = 0;
    }
    // The decoration extends upwards from 0: a height of 200 moves the top to -200 and adds 200 to
    // the total.
    return {0, -_mapEndDecorationHeight, bearingWidth, bottom - top - _config->episodeGap + _mapEndDecorationHeight};
}

void EpisodeView::initLayersController() {
    _lobbyLayersController = make<LobbyLayersController>(_mapScrollContainer);
}

std::string EpisodeView::getBgTextureName() const {
    return "episodeBackground" + backgroundAlias() + "_";
}

// The map's own names: the level screens' backgrounds are "episodeBackgroundLow_" with an episode's number.
std::string EpisodeView::getBgTextureLowName() const {
    return "mapLandscapeBlurred" + backgroundAlias() + "_";
}

std::string EpisodeView::getBgTextureHighName() const {
    return "episodeBackground" + backgroundAlias() + "High_";
}

std::string EpisodeView::getBgAtlasPrefix() const {
    return "jpg-episodeBackground" + backgroundAlias() + "_";
}

std::string EpisodeView::getBgAtlasLowName() const {
    return "mapLandscapesBlurred" + backgroundAlias();
}

std::string EpisodeView::getBgAtlasHighPrefix() const {
    return "atf-compressed-episodeBackground" + backgroundAlias() + "High_";
}

void EpisodeView::initGraphicManager() {
    if (_graphicManager) {
        // After a rebuild the kept manager still refers to the previous layers controller and
        // data, so it is given the new ones.
        _graphicManager->initialize(_lobbyLayersController, _config, _episodesYPositions, _episodesData);
    } else {
        _graphicManager = make<MapGraphicManager>(_lobbyLayersController, _config, _episodesYPositions, _episodesData);
    }
    _graphicManager->setBgTextureName(getBgTextureName());
    _graphicManager->setBgTextureLowName(getBgTextureLowName());
    _graphicManager->setBgTextureHighName(getBgTextureHighName());
    _graphicManager->setBgAtlasPrefix(getBgAtlasPrefix());
    _graphicManager->setBgAtlasLowName(getBgAtlasLowName());
    _graphicManager->setBgAtlasHighPrefix(getBgAtlasHighPrefix());
    _graphicManager->setBlockScrollingHandler(callback(this, [this] { blockScrolling(); }));
    _graphicManager->setOnVisibleEpisodeChanged(
        callback(this, [this](int episodeId) { _history.onVisibleEpisodeChanged(episodeId); }));
    // Comes last because the atlas and texture names must be set by then.
    _graphicManager->checkLowTextureAtlas();
}

// Turns the container and enlarges the viewport to suit the tilt. Each call stretches the viewport
// it finds, so a second call without a fresh viewport would stretch it twice. Only the X angle
// takes part in the correction, and it must stay short of 90 degrees, where the cosine reaches 0.
void EpisodeView::setAngle3D() {
    if (!_container3D) {
        return;
    }
    _container3D->setRotationX(toRadians(_config->angle3dX));
    _container3D->setRotationY(toRadians(_config->angle3dY));
    _container3D->setRotationZ(toRadians(_config->angle3dZ));
    if (_config->angle3dX == 0) {
        return;
    }
    // A plane that leans back shows more of its height.
    const double cosine = std::cos(_container3D->rotationX());
    Rectangle viewport = _mapScrollContainer->visibleViewport();
    // At 60 degrees the cosine is 0.5, so a height of 800 becomes 1600. On a stage 2000 wide and
    // 1000 high the gain is (1600 - 800) * 1000 / 2000 = 400.
    const double gain =
        (viewport.height / cosine - viewport.height) * DisplayManager::stageHeight() / DisplayManager::stageWidth();
    if (DisplayManager::isLandscapeOrientation()) {
        _correctionHeightValue += gain;
    } else {
        _correctionHeightValue =
            _correctionHeightValue * cosine - gain * DisplayManager::textScale() / DisplayManager::aspectRatio();
    }
    viewport.height /= cosine;
    _mapScrollContainer->setVisibleViewport(viewport);
    updateContainerViewport();
}

// Needs the graphic manager for the window check, and does nothing if the decoration already
// stands or the last episode is not shown.
void EpisodeView::initMapEndDecoration() {
    const auto& end = _config->mapEndConfig;
    if (_mapEndDecoration || !end || end->heightCoefficient <= 0 || !isInWindow(episodeCount())) {
        return;
    }
    _mapEndDecoration = make<MapEndDecoration>(_config);
    _lobbyLayersController->addChildAtLayer(_mapEndDecoration, LobbyLayersController::MAP_END);
    updateMapEndDecoration(false);
}

void EpisodeView::updateMapEndDecoration(bool inverseOrientation) {
    if (_mapEndDecoration) {
        _mapEndDecoration->updateOrientation(inverseOrientation);
        _mapEndDecoration->setX(0);
        _mapEndDecoration->setY(0);
        _lobbyLayersController->updateChild(_mapEndDecoration);
    }
}

const std::vector<int>& EpisodeView::builtEpisodeIds() const {
    return _graphicManager->allowedEpisodes();
}

bool EpisodeView::isInWindow(int episodeId) const {
    const auto& window = _graphicManager->allowedEpisodes();
    // An empty window means no restriction, so any id passes.
    return window.empty() || std::ranges::count(window, episodeId) > 0;
}

// Lists episodes from the last to the first, the reverse of the data, leaving out null entries,
// those outside the window and, on request, closed ones.
EpisodeView::Episodes EpisodeView::builtEpisodes(bool openOnly) const {
    Episodes built(_episodesData.rbegin(), _episodesData.rend());
    std::erase_if(built, [&](const auto& episode) {
        return !episode || (openOnly && !episode->isOpen) || !isInWindow(episode->episodeId);
    });
    return built;
}

// With 5 episodes, id 5 reads entry 0 and id 1 reads entry 4. An id above the count makes at()
// throw.
double EpisodeView::topOfEpisode(int episodeId) const {
    return _episodesYPositions.at(episodeCount() - episodeId) - posYDisplacement();
}

double EpisodeView::backgroundWidth() const {
    return _graphicManager ? _graphicManager->backroundWidth() : 0;
}

// Zero until the graphic manager exists, which leaves topOfEpisode() with the plain stacked
// position.
double EpisodeView::posYDisplacement() const {
    return _graphicManager ? _graphicManager->displacement() : 0;
}

Ref<MapDecorationProperties> EpisodeView::getMapDecorationPropertiesByKey(const std::string& name) const {
    return _graphicManager ? _graphicManager->getMapDecorationPropertiesByKey(name) : nullptr;
}

void EpisodeView::initListeners() {
    // Paired with removeListeners(), which deactivate() calls, so a rebuild does not leave two
    // subscriptions to one event.
    ScrollView::initListeners();
    auto& bus = context().bus();
    _whileBuilt.listen(bus, GameEvents::FRIENDS_INFO_LOADED, callback(this, &EpisodeView::onFriendsData));
    _whileBuilt.listen(bus, GameEvents::GAME_FRIENDS_RECEIVED, callback(this, &EpisodeView::onFriendsData));
    _whileBuilt.listen(bus, GameEvents::UNLOCK_LEVELS_UPDATE, callback(this, &EpisodeView::onUnlockLevelsUpdate));
}

void EpisodeView::removeListeners() {
    ScrollView::removeListeners();
    _whileBuilt.cancel();
}

bool EpisodeView::isScrollingAllowed() const {
    return ScrollView::isScrollingAllowed() && !_history.isLoading();
}

bool EpisodeView::needsEveryTurn() const {
    return isHeldOrGliding() || isScrolling() || MapPersonagesController::isMoving();
}

void EpisodeView::onEnterFrameUpdate() {
    ScrollView::onEnterFrameUpdate();
    _camera.keepMarkerClearOnceShown();
    if (const MapPersonagesController* personages = _walk.personages()) {
        _avatars.keepClearOf(personages->mainPersonageView());
    }
    if (_mapEndDecoration) {
        _mapEndDecoration->followScreen();
    }
    // The steps above run on each call; these are needed only while the camera or a personage is
    // moving.
    if (isScrolling() || MapPersonagesController::isMoving()) {
        _graphicManager->updateQualityBg(false);
        _graphicManager->updateMapAnimationBounds();
        _walk.update();
        _avatars.updateBounds();
    }
}

void EpisodeView::deactivate() {
    // No container means nothing is built, which makes a repeated call harmless, such as dispose()
    // after an earlier deactivate().
    if (!_mapScrollContainer) {
        return;
    }
    // Saved now, since the container and its position are gone a few steps later.
    _camera.rememberPosition(_mapScrollContainer->y());
    removeListeners();
    _lockers.clear();
    _avatars.clear();
    _markers.clear();
    _rewardBoxes.clear();
    _walk.clear();
    _graphicManager->clear(true);
    if (const auto mapEnd = std::exchange(_mapEndDecoration, nullptr)) {
        mapEnd->destroy();
    }
    disposeScrollContainer();
    _episodesYPositions.clear();
}

void EpisodeView::disposeScrollContainer() {
    Clock::main().removeTweens(_mapScrollContainer);
    // Needs a live container. The member is emptied before the removal, so code that runs during
    // it already finds no container.
    std::exchange(_mapScrollContainer, nullptr)->removeFromParent(true);
    _lobbyLayersController = nullptr;
    _container3D = nullptr;
    removeChildren(0, -1, true);
}

void EpisodeView::disposeGraphicsManagerResouces() {
    if (const auto graphics = std::exchange(_graphicManager, nullptr)) {
        graphics->clear(true);
        // Both callbacks are bound to this view, so they are cut in case the manager is still held
        // elsewhere.
        graphics->setBlockScrollingHandler(nullptr);
        graphics->setOnVisibleEpisodeChanged(nullptr);
    }
}

void EpisodeView::dispose() {
    _hasLeftScreen = true;
    _whileShown.cancel();
    _walk.stop();
    _lockTouchHandler = nullptr;
    // Has to precede the release of the graphic manager, which it still uses.
    deactivate();
    disposeGraphicsManagerResouces();
    _avatars.forgetSizes();
    ScrollView::dispose();
}

void EpisodeView::onFriendsData() {
    // Friends' data affects only avatars and helper blocks, so these are rebuilt and the rest of
    // the map stays.
    _avatars.clear();
    initAvatarsView();
    _lockers.buildHelpersBlocks();
}

// Selects the last reachable marker and moves the camera, as the flags allow. Without
// updateCurrent the selection stays untouched; personages are placed only when updateCurrent is
// set and showCurrent is not.
void EpisodeView::showLastSelector(bool showCurrent, bool isAnimated, bool updateCurrent) {
    IMapSelector* selector = getLastSelector(showCurrent);
    if (updateCurrent) {
        // The casts leave the kind that doesn't match null, so choosing a level clears the current
        // node and the reverse. A missing selector clears both.
        setCurrentNodeView(dynamic_cast<NodeView*>(selector));
        setCurrentLevelView(dynamic_cast<LevelView*>(selector));
        if (LevelView* current = _markers.currentLevelView()) {
            current->animateSelection();
        }
    }
    bool scrolls = _openedEpisodeId < 0;
    if (!showCurrent && updateCurrent && selector) {
        EpisodeWalk::rememberSelectorId(selector->id());
        _walk.placePersonages(selector->id());
        if (!isAnimated) {
            // Replaces the earlier decision: the selector becomes the target only if the camera
            // could not go to the personage.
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
    // Moves only the camera; the current marker remains as it was.
    showLastSelector(true, false, false);
    _graphicManager->updateQualityBg(true);
    if (Realms::isRegular()) {
        _camera.focusOnPersonage();
    }
}

void EpisodeView::scrollToCorrectLevel() {
    const IMapSelector* selector = getSelectorById(EpisodeWalk::rememberedSelectorId());
    // The remembered marker may lie outside the built window, in which case the camera stays put.
    if (selector && !_camera.scrollToPersonage()) {
        _camera.scrollToSelector(selector);
    }
}

void EpisodeView::initLevelsView() {
    for (const auto& episode : builtEpisodes(true)) {
        for (auto level = episode->levelsData.rbegin(); level != episode->levelsData.rend(); ++level) {
            // A level without a position has no place on the map and gets no marker.
            if ((*level)->position) {
                _markers.addLevelView(*level, episode->episodeId);
            }
        }
    }
}

// The first choice of a level makes it current, and choosing it again opens it. With level 5
// current, choosing 7 stops the animation of 5 and marks 7; choosing 7 once more calls the
// handler, unless the map is scrolling. A dummy choice never opens a level.
void EpisodeView::selectLevel(LevelView* levelView, bool isLocalLevel, bool dummy) {
    if (!levelView || !levelView->levelData()) {
        return;
    }
    // Read before setCurrentLevelView() replaces it, or the comparison would always find the level
    // already current.
    LevelView* current = _markers.currentLevelView();
    const bool isCurrent = levelView == current;
    if (!isCurrent && current) {
        current->stopSelectionAnimation();
    }
    setCurrentLevelView(levelView);
    const bool isChosen = isCurrent && !dummy;
    _lockTouchHandler(!isChosen);
    if (isChosen && !isScrolling()) {
        _selectLevelHandler(levelView->levelData(), isLocalLevel);
    }
}

// Unlike a level, a node opens on the first choice.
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

std::optional<Point> EpisodeView::getLevelViewPosition(int levelId) const {
    const LevelView* levelView = getLevelView(levelId);
    // Through the container, since a marker that is culled has no parent.
    return levelView ? std::optional(_mapScrollContainer->localToGlobal(levelView->selectorPosition())) : std::nullopt;
}

// The smallest of three limits. With 41 won, 40 the next locked level and 60 the realm's maximum,
// the result is 40.
int EpisodeView::getLastLevelId(bool /*showCurrent*/) const {
    return std::min({WinProgress::getLastWinLevelId(context().flags().realm) + 1,
                     UnlockLevelsController::nextLockedLevelId(),
                     WinProgress::getMaxLevelIdForRealm(context().flags().realm)});
}

IMapSelector* EpisodeView::getLastSelector(bool showCurrent) const {
    return _markers.selectorOfLevel(getLastLevelId(showCurrent));
}

void EpisodeView::initAvatarsView() {
    _avatars.build();
}

// Moves one past the last win only if no lock stands at or below it: with 41 won, a lock at 42
// gives 42 and a lock at 41 gives 41. Unlike getLastLevelId(), it does not apply the realm's
// maximum.
int EpisodeView::getAvatarLevelId() const {
    const int lastWon = WinProgress::getLastWinLevelId(context().flags().realm);
    return UnlockLevelsController::nextLockedLevelId() > lastWon ? lastWon + 1 : lastWon;
}

} // namespace skyrowan
