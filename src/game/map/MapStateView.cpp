/*
 * Runs the map screen: an episode view as the lowest child, the panels, and a see-through mask
 * that locks touches for a while. The state has to be set before init, which takes the episodes
 * from it, builds the panels, starts listening and then shows the map. _episodeView lasts from
 * init to dispose, whereas _currentEpisodeView is set only while that view is shown. Bus listeners
 * and the timed unlock share one scope, so dispose ends them together.
 */
#include "game/map/MapStateView.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "engine/time/Clock.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapServices.h"
#include "game/map/MapState.h"
#include "game/map/hud/EntryPanels.h"
#include "game/map/hud/FarmPanel.h"
#include "game/map/hud/LivesInfoPanel.h"
#include "game/map/hud/NodeInfoLabelPanel.h"
#include "game/map/hud/SocialInfoPanels.h"
#include "game/map/hud/TimeBonusPanel.h"
#include "game/records/map/EpisodeData.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shop/panels/BalanceInfoPanel.h"
#include "game/ui/panels/DisableAdsButton.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/panels/StatePanels.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// Shares of the screen's sides, and of the snapshot's height above the level's marker.
constexpr double SNAPSHOT_SHARE = 0.75;
constexpr double MARKER_DEPTH = 0.35;

} // namespace

Ref<Image> MapStateView::snapshotAroundLevel(int levelId) {
    auto* map = shown();
    EpisodeView* episodes = map ? map->currentEpisodeView() : nullptr;
    if (!episodes) {
        return nullptr;
    }
    const double width = SNAPSHOT_SHARE * DisplayManager::stageWidth();
    const double height = SNAPSHOT_SHARE * DisplayManager::stageHeight();
    // A level without a marker position falls back to the middle of a picture-sized area, which
    // puts the left edge at 0.
    const Point marker = episodes->getLevelViewPosition(levelId).value_or(Point{width / 2, height / 2});
    // Keeps the cut within the stage's width: on a stage 1000 wide the picture is 750, so a marker
    // at 900 asks for 525 and gets 250.
    const double left = std::clamp(marker.x - width / 2, 0.0, DisplayManager::stageWidth() - width);
    // The marker stands 35 percent down the picture: with a height of 600 and the marker at 500,
    // the top is 290. Near the map's upper edge the top stays at 0.
    const double top = std::max(0.0, marker.y - MARKER_DEPTH * height);
    const auto canvas = make<RenderTexture>(width, height);
    // The shift brings the corner of the cut to the canvas's origin: with left at 250, a point at
    // 625 lands at 375.
    canvas->draw(*episodes, Matrix::translation(-left, -top) * episodes->getTransformationMatrix(nullptr));
    return make<Image>(canvas);
}

// Readiness is tested before the instance is touched. A current view of another kind gives null,
// so callers must test the result.
MapStateView* MapStateView::shown() {
    return MobileRoot::isReady() ? as<MapStateView>(MobileRoot::instance().getCurrentStateView()) : nullptr;
}

void MapStateView::setState(State* state) {
    _state = as<MapState>(state);
}

void MapStateView::init(Callback<> onComplete) {
    // Kept rather than called at the end, since checkInitComplete decides when the screen may
    // report that it is ready.
    _initComplete = std::move(onComplete);
    setIsInitialized(true);
    initEpisodes();
    addPanels();
    auto& bus = context().bus();
    _whileShown.listen(bus, GameEvents::UPDATE_MAP, callback(this, &MapStateView::update));
    _whileShown.listen(bus, GameEvents::ORIENTATION_CHANGED, callback(this, [this] { onOrientationChanged(false); }));
    showEpisode();
    initLayout(_state.get());
    checkInitComplete();
}

void MapStateView::addRewardPanel(std::string_view name) {
    // The services may make no panel for a name; it is then skipped.
    if (const Ref<PanelController> panel = context().get<MapServices>().makeRewardPanel(name)) {
        panels()->addPanelController(panel);
    }
}

void MapStateView::addPanels() {
    panels()->addPanelController(make<BalanceInfoPanel>());
    panels()->addPanelController(make<BalanceSoftInfoPanel>());
    panels()->addPanelController(make<LivesInfoPanel>());
    panels()->addPanelController(make<InviteInfoPanel>());
    panels()->addPanelController(make<MessagesInfoPanel>());
    addRewardPanel("DailyBonusPanel");
    panels()->addPanelController(make<JigsawLevelsPanel>());
    panels()->addPanelController(make<BonusLevelPanel>());
    addRewardPanel("RewardsQuestPanel");
    panels()->addPanelController(make<SettingsPanel>());
    panels()->addPanelController(make<FarmPanel>());
    panels()->addPanelController(make<NodeInfoLabelPanel>());
    panels()->addPanelController(make<TimeBonusPanel>());
    MapServices& services = context().get<MapServices>();
    services.addRealmPanels(*panels());
    services.addShopPanels(*panels());
    panels()->addPanelController(make<DisableAdsButton>());
}

void MapStateView::initEpisodes() {
    adoptEpisodeView(make<EpisodeView>());
}

void MapStateView::adoptEpisodeView(Ref<EpisodeView> episodeView) {
    // The select handlers hold the state by a strong reference, though the view itself holds it
    // weakly, so the state lives as long as the episode view keeps them.
    const Ref<MapState> state = _state.get();
    _episodeView = std::move(episodeView);
    _episodeView->setEpisodesData(state->currentEpisodesData());
    _episodeView->setSelectLevelHandler(
        callback([state](LevelData* level, bool isLocal) { state->selectLevel(level, isLocal); }));
    _episodeView->setSelectNodeHandler(
        callback([state](NodeData* node, bool isLocal) { state->selectNode(node, isLocal); }));
    _episodeView->setLockTouchHandler(
        callback(this, [this](bool lock) { lock ? lockViewTouch() : unlockViewTouch(); }));
}

void MapStateView::showEpisode() {
    if (!_episodeView) {
        return;
    }
    hideCurrentEpisode();
    _currentEpisodeView = _episodeView;
    _currentEpisodeView->activate();
    // Index 0 puts the map under the panels, which init has added before it.
    addChildAt(_currentEpisodeView, 0);
    _currentEpisodeView->scrollToCorrectLevel();
}

void MapStateView::hideCurrentEpisode() {
    // The field is emptied before the removal, so a second call finds nothing to remove.
    if (const auto episodeView = std::exchange(_currentEpisodeView, nullptr)) {
        episodeView->removeFromParent(true);
    }
}

void MapStateView::checkInitComplete() {
    // In a game state nothing is reported and the callback stays stored for a later call.
    if (_initComplete && !MobileRoot::isInGameState()) {
        _episodeView->onAddToStage();
        _initComplete.callOnce();
    }
}

void MapStateView::onAddToStage() {
    if (_episodeView) {
        _episodeView->onAddToStage();
    }
}

DisplayObjectContainer* MapStateView::specificContainer() {
    return _currentEpisodeView ? _currentEpisodeView->specificContainer() : this;
}

void MapStateView::update(const Value& data) {
    updateEpisodeView(data);
    // An update also ends a lock that a walk of the avatar still holds.
    unlockViewTouch();
    panels()->update();
}

void MapStateView::updateEpisodeView(const Value& data) {
    if (_episodeView) {
        // Built anew, unlike in adoptEpisodeView, so the map shows the progress as it stands now.
        _episodeView->setEpisodesData(_state->episodesData());
        _episodeView->update(data);
    }
}

void MapStateView::moveAvatar(Callback<> onComplete) {
    // Unlocks before it tells the caller, so a lock that the caller then sets is not undone here.
    const Callback<> arrive = callback(this, [this, onComplete] {
        unlockViewTouch();
        onComplete();
    });
    if (!_episodeView) {
        arrive();
        return;
    }
    // Locked before the move: in the other order, a move that arrives at once would leave the mask
    // up until the time limit.
    lockViewTouch();
    _episodeView->movePlayerAvatar(arrive, static_cast<bool>(onComplete));
}

void MapStateView::lockViewTouch() {
    // Bounds a lock whose release never comes: after 4 seconds the mask is taken away.
    _whileShown.hold(Clock::main().delayCall(callback(this, &MapStateView::unlockViewTouch), LONGEST_LOCK_SECONDS));
    if (!_lockMask) {
        // At least 1, so that a stage height of 0 still gives the quad a size.
        const double side = std::max(1, DisplayManager::stageHeight());
        _lockMask = make<Quad>(side, side);
        _lockMask->setAlpha(0);
        addChild(_lockMask);
    }
}

void MapStateView::unlockViewTouch() {
    // Does nothing without a mask, so the timer, an arrival, an update and dispose may each call
    // it in any order.
    if (const auto mask = std::exchange(_lockMask, nullptr)) {
        mask->removeFromParent(true);
    }
}

void MapStateView::updateOrientation(bool isLandscape) {
    // Turns the wanted orientation into whether it differs from the display's. With a portrait
    // display and landscape wanted this passes true, and onOrientationChanged turns it back into
    // landscape for the base class.
    onOrientationChanged(isLandscape != DisplayManager::isLandscapeOrientation());
}

void MapStateView::onOrientationChanged(bool inverseOrientation) {
    updateScrollView(inverseOrientation);
    StateView::updateOrientation(DisplayManager::isLandscapeOrientation() != inverseOrientation);
}

void MapStateView::updateScrollView(bool inverseOrientation) {
    if (_episodeView) {
        // The view is laid out for the new orientation before it scrolls, since the scroll depends
        // on that layout.
        _episodeView->updateView(inverseOrientation);
        _episodeView->scrollToCurrentLevel();
    }
}

void MapStateView::dispose() {
    // Cancelled first, so that no event or timed unlock reaches a view that is half taken down.
    _whileShown.cancel();
    setIsInitialized(false);
    unlockViewTouch();
    hideCurrentEpisode();
    _episodeView = nullptr;
    StateView::dispose();
}

} // namespace skyrowan
