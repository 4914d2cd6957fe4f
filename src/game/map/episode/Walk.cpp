/*
 * Drives the personages' walk as part of the map view itself. `initMapPersonagesController()`
 * chooses where they stand and whether they set off alone; `movePlayerAvatar()` is the entry for a
 * requested walk. Both lead to `movePersonages()`, which settles origin and target, then to
 * `walkTo()` for the motion and to `finishWalk()` for the selection and the completion callback.
 * The realm's entry in `_selectorsMap` carries the last marker from one walk to the next, and the
 * camera follows alongside.
 */
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/easing/TweenNumber.h"
#include "foundation/utils/TouchUtils.h"
#include "game/field/model/LevelInfo.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/map/EpisodeView.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/NodeData.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/NodeView.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/RealmContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/session/GVars.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/DialogManager.h"

#include <algorithm>

namespace skyrowan {

namespace {

// The personages' point when neither a remembered, a current nor a last marker can be found.
constexpr auto FIRST_POINT = "1";
// Seconds between building the personages and their setting off by themselves.
constexpr double AUTOMATIC_WALK_DELAY = 1;
/// The camera arrives this long before the personages.
constexpr double CAMERA_LEAD_SECONDS = 1;

// With no background realm set, the realm is taken from `AfterLevel`. A win in another realm than
// the one on show, or in a bonus level, gives false.
bool hasJustWonNewLevel() {
    const std::string played =
        GVars::realmBackground().empty() ? AfterLevel::get().ingameRealm() : GVars::realmBackground();
    return GVars::isNewLevelComplete() && GVars::realm() == played && !(GVars::currentLevel() && GVars::isBonusLevel());
}

bool isBackFromFinishedStory() {
    const std::string previous = MobileRoot::isReady() ? MobileRoot::instance().prevStateId() : "";
    const auto& story = Main::userModel()->realmStoryUserData();
    // Missing story data is treated like a duration of 0: the story is over.
    return !previous.empty() && Realms::isStoryEpisode(previous) && (!story || story->duration() == 0);
}

bool hasFinishedMainMap() {
    return Realms::isRegular() &&
           WinProgress::getLastWinLevelId(GVars::realm()) == WinProgress::getMaxLevelIdForRealm(GVars::realm());
}

} // namespace

std::string EpisodeView::rememberedSelectorId() {
    // The lookup creates an empty entry for a new realm, and `initMapPersonagesController()` takes
    // the empty string as the first sight of the map.
    return _selectorsMap[GVars::realm()];
}

void EpisodeView::rememberSelectorId(const std::string& id) {
    _selectorsMap[GVars::realm()] = id;
}

void EpisodeView::initMapPersonagesController() {
    _personagesController = make<MapPersonagesController>(
        _lobbyLayersController, callback(this, &EpisodeView::onMapPersonageTouch), _graphicManager->allowedEpisodes());

    const bool isBackFromStory = isBackFromFinishedStory();
    bool movesOn = hasJustWonNewLevel() || isBackFromStory;
    bool walksAutomatically = false;
    std::string start = rememberedSelectorId();
    if (!start.empty()) {
        const IMapSelector* remembered = getSelectorById(start);
        // Runs ahead of the null test on `remembered`, so the camera receives the pointer even
        // when no marker has that id.
        _camera.scrollToSelector(remembered);
        movesOn = movesOn && remembered;
        // Narrower than `movesOn`: from a remembered marker, a finished story starts the walk by
        // itself, while a win only marks it as due.
        walksAutomatically = isBackFromStory && remembered;
    } else if (const IMapSelector* current = currentSelector() ? currentSelector() : getLastSelector()) {
        // The first sight of this map: after a win the personages come from the marker before.
        const std::string before = std::to_string(Value(current->id()).toInt() - 1);
        // With current marker "5" and a fresh win, marker "4" becomes the start if it exists.
        // Without it, `movesOn` turns false and the personages are placed at "5".
        movesOn = walksAutomatically = movesOn && getSelectorById(before);
        start = movesOn ? before : current->id();
        rememberSelectorId(start);
    } else {
        start = FIRST_POINT;
        movesOn = false;
    }

    const int lastWon = WinProgress::getLastWinLevelId(GVars::realm());
    // Left out for an automatic walk, whose start was settled above. Otherwise a win inside a
    // node, say level 8 of 7, 8 and 9, does not let the personages leave it.
    if (const NodeView* node = getNodeViewByLevel(lastWon); node && !walksAutomatically) {
        movesOn = movesOn && node->data()->levels.back() == lastWon;
    }
    _personagesController->setIsNewLevelComplete(movesOn);
    // Placed after the flag is set and before the camera looks for them, since
    // `scrollToPersonage()` needs them at their point.
    placePersonages(start);
    _camera.scrollToPersonage();

    if (walksAutomatically) {
        const Callback<> walk = callback(this, &EpisodeView::walkAutomatically);
        Clock::main().removeDelayedCalls(walk);
        // Held by `_whileShown`, which ties the pending call to the map's time on screen.
        _whileShown.hold(Clock::main().delayCall(walk, AUTOMATIC_WALK_DELAY));
    }
}

void EpisodeView::placePersonages(const std::string& pointId) {
    // Does nothing without a controller, so callers need not check for one.
    if (_personagesController) {
        _personagesController->setCurrentPointId(pointId);
        _personagesController->initPersonages(GVars::realm(), {0, 1, 2, 3, 4, 5, 6, 7});
    }
}

void EpisodeView::walkAutomatically() {
    if (!DialogManager::instance().getDialogByClass<NodeDialogCombined>()) {
        // The start dialog is handed over as the walk's completion, so it follows the selection of
        // the level rather than the start of the walk.
        movePlayerAvatar(callback([] { AfterLevel::get().showLevelStartDialog(); }));
    }
}

void EpisodeView::movePlayerAvatar(Callback<> onComplete, bool isAnimate) {
    if (onComplete) {
        // Replaced only by a callback that is set; an empty one keeps what an earlier call left
        // waiting.
        _onWalkComplete = std::move(onComplete);
    }
    if (_currentLevelView) {
        _currentLevelView->setDisableState();
    }
    if (isAnimate) {
        openEpisodeContentLocker(_openedEpisodeId, callback(this, [this] { movePersonages(true); }));
    } else {
        movePersonages(false);
    }
}

void EpisodeView::movePersonages(bool isAnimate) {
    if (!_personagesController) {
        // Without personages there is nothing to move, yet the level is still selected and the
        // callback still runs.
        finishWalk();
        return;
    }
    std::string previous = rememberedSelectorId();
    // Without animation and with an episode open, the personages stay at their remembered marker;
    // otherwise they head for the current one. The last marker is the fallback for both.
    const IMapSelector* target = !isAnimate && _openedEpisodeId > 0 ? getSelectorById(previous) : currentSelector();
    if (!target) {
        target = getLastSelector();
    }
    const std::string targetId = target ? target->id() : FIRST_POINT;
    if (target) {
        rememberSelectorId(targetId);
    }
    if (isAnimate && (previous == targetId || previous.empty())) {
        // The remembered id cannot serve as origin here, being empty or equal to the target, so
        // the markers' state is asked for one.
        previous = previousSelectorIdByState();
    }
    if (previous.empty()) {
        previous = targetId;
    }

    const bool walks = isAnimate && (previous != targetId || hasFinishedMainMap());
    // A walk must begin at its origin, so the target is used only when nothing is going to move.
    placePersonages(walks ? previous : targetId);
    if (isAnimate || _openedEpisodeId < 0) {
        // Cleared after the placing above, so that the personages are initialised with the flag as
        // it stood.
        _personagesController->setIsNewLevelComplete(false);
    }
    if (!walks) {
        finishWalk();
    } else if (auto* node = dynamic_cast<NodeView*>(getSelectorById(previous))) {
        node->playPassedAnimation(callback(this, [this, targetId] { walkTo(targetId); }));
    } else {
        walkTo(targetId);
    }
}

void EpisodeView::walkTo(const std::string& targetId) {
    if (!_personagesController) {
        return;
    }
    // Reached when a finished main map makes `movePersonages()` go on with origin and target
    // alike. The level disabled at the start is enabled again, and the completion callback is not
    // run.
    if (_personagesController->currentPointId() == targetId) {
        // The end of the map: there is no next level to offer.
        if (_currentLevelView) {
            _currentLevelView->setEnableState();
        }
        return;
    }
    // A walk of 4 seconds leaves the camera 3 to arrive; one of a second or less makes the scroll
    // immediate.
    const double seconds =
        _personagesController->moveToPoint(targetId, callback(this, &EpisodeView::finishWalk)) - CAMERA_LEAD_SECONDS;
    const IMapSelector* target = getSelectorById(targetId);
    if (!target) {
        return;
    }
    if (seconds <= 0) {
        _camera.setFocusLift(0);
    } else if (_camera.focusLift() != 0) {
        TweenNumber::tween(_camera.focusLift(), 0, seconds,
                           callback(this, [this](double lift) { _camera.setFocusLift(lift); }), {}, "easeInCubic");
    }
    // The camera goes to the marker first and turns to the personages when it gets there, as they
    // arrive later.
    _camera.scrollToSelector(target, std::max(seconds, 0.0), callback(this, [this] { _camera.focusOnPersonage(); }));
}

void EpisodeView::finishWalk() {
    if (_hasLeftScreen) {
        return;
    }
    if (_personagesController) {
        // The personages are set up afresh at the point they reached before the level there is
        // selected.
        placePersonages(_personagesController->currentPointId());
    }
    const bool hasNoHistory = !Main::userModel()->history() && GVars::currentLevel();
    LevelView* levelView =
        getLevelView(hasNoHistory ? GVars::currentLevel()->id() : LevelHelper::getLastAvailableLevelId(GVars::realm()));
    // One callback serves both endings, after the selection animation or directly, and
    // `callOnce()` keeps it from being run twice.
    const Callback<> complete = callback(this, [this] { _onWalkComplete.callOnce(); });
    if (levelView) {
        setCurrentLevelView(levelView);
        levelView->setEnableState();
        levelView->animateSelection(complete);
    } else {
        complete();
    }
}

void EpisodeView::onMapPersonageTouch(const TouchEvent& event) {
    // Goes by the controller's current point rather than the remembered marker, which is already
    // the target while a walk is under way.
    IMapSelector* marker = _personagesController ? getSelectorById(_personagesController->currentPointId()) : nullptr;
    if (DisplayObject* view = marker ? marker->selectorView() : nullptr) {
        if (auto tap = TouchUtils::generateTouchEvent(view, &event)) {
            view->dispatchEvent(*tap);
        }
    }
}

} // namespace skyrowan
