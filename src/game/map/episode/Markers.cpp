// How the map chooses its current marker, shows the last one and answers a tap on a marker.
#include "game/map/EpisodeData.h"
#include "game/map/EpisodeView.h"
#include "game/map/LevelData.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/NodeView.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/GVars.h"
#include "game/shell/Realms.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr double SCROLL_SECONDS = 1.5;

} // namespace

// `showCurrent` does not change which marker is found, since `getLastLevelId()` ignores it; it
// decides whether the personages may be moved to that marker.
void EpisodeView::showLastSelector(bool showCurrent, bool isAnimated, bool updateCurrent) {
    IMapSelector* selector = getLastSelector(showCurrent);
    if (updateCurrent) {
        // The marker is offered as both kinds, and the cast that does not fit yields null, so a
        // node and a level are not both set as current.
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
            // Replaces the earlier choice even with an episode open: the marker is scrolled to
            // only if the camera could not go to the personages.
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
    // The personages are preferred, and their marker is the fallback. With no marker for the
    // remembered id the camera stays where it is.
    if (selector && !_camera.scrollToPersonage()) {
        _camera.scrollToSelector(selector);
    }
}

void EpisodeView::initLevelsView() {
    for (const auto& episode : builtEpisodes(true)) {
        // Levels are added from last to first within an episode, and those without a position get
        // no marker.
        for (auto level = episode->levelsData.rbegin(); level != episode->levelsData.rend(); ++level) {
            if ((*level)->position) {
                _markers.addLevelView(*level, episode->episodeId);
            }
        }
    }
}

// Choosing a level takes two taps. With level 5 current, a tap on 6 makes 6 current and passes
// true to the lock handler; a second tap on 6 passes false and calls the select handler. A `dummy`
// call can change the current level but never chooses it, and nothing is chosen during a scroll.
void EpisodeView::selectLevel(LevelView* levelView, bool isLocalLevel, bool dummy) {
    if (!levelView || !levelView->levelData()) {
        return;
    }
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

// Unlike a level, a node is chosen by the first tap, unless the map is scrolling.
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

// The smallest of three limits: with 41 won, level 45 locked next and 200 as the maximum this
// gives 42. With all 200 won, the maximum keeps 201 from being returned.
int EpisodeView::getLastLevelId(bool /*showCurrent*/) const {
    return std::min({WinProgress::getLastWinLevelId(GVars::realm()) + 1, UnlockLevelsController::nextLockedLevelId(),
                     WinProgress::getMaxLevelIdForRealm(GVars::realm())});
}

IMapSelector* EpisodeView::getLastSelector(bool showCurrent) const {
    return _markers.selectorOfLevel(getLastLevelId(showCurrent));
}

} // namespace skyrowan
