/*
 * Places the map's personages when the map is built and walks them on to the next marker after a
 * win or a finished story. `build()` picks the starting marker and may queue
 * `walkAutomatically()`, which goes through `movePlayerAvatar()`, `movePersonages()` and
 * `walkTo()` to `finishWalk()`, where the new level is selected and the waiting callback runs. The
 * marker remembered for the realm ties these steps together: it is read as the origin of a walk
 * before it is overwritten with the target. The camera and markers belong to the map, and
 * callbacks are bound to it.
 */
#include "game/map/episode/EpisodeWalk.h"

#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "foundation/easing/TweenNumber.h"
#include "foundation/utils/TouchUtils.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/map/EpisodeView.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/NodeView.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/NodeData.h"
#include "game/records/save/RealmContract.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The selectors of the episodes' walks in the game in play.
struct Selectors {
    /// By realm, the marker at which the personages last stood.
    std::map<std::string, std::string> selectorsMap;
};

// Kept in the context rather than in the walk, so the remembered markers outlive the map view that
// wrote them.
Selectors& selectors() {
    return context().one<Selectors>();
}

} // namespace

namespace {

// Stands in for a marker id when the map offers no marker at all.
constexpr auto FIRST_POINT = "1";
constexpr double AUTOMATIC_WALK_DELAY = 1;
/// The camera arrives this long before the personages.
constexpr double CAMERA_LEAD_SECONDS = 1;

// The win counts when the realm on show is the one that was played: the background realm if set,
// otherwise the one `AfterLevel` reports. A bonus level does not move the personages on, but that
// flag is heeded only while there is a current level.
bool hasJustWonNewLevel() {
    const std::string played = context().flags().realmBackground.empty() ? context().get<AfterLevel>().ingameRealm()
                                                                         : context().flags().realmBackground;
    return context().flags().isNewLevelComplete && context().flags().realm == played &&
           !(context().flags().currentLevel && context().flags().isBonusLevel);
}

// A story counts as finished when its user data is gone or its duration is 0. Before the root is
// ready there is no previous state, so the answer is false.
bool isBackFromFinishedStory() {
    const std::string previous = MobileRoot::isReady() ? MobileRoot::instance().prevStateId() : "";
    const auto& story = Main::userModel()->realmStoryUserData();
    return !previous.empty() && Realms::isStoryEpisode(previous) && (!story || story->duration() == 0);
}

bool hasFinishedMainMap() {
    return Realms::isRegular() && WinProgress::getLastWinLevelId(context().flags().realm) ==
                                      WinProgress::getMaxLevelIdForRealm(context().flags().realm);
}

} // namespace

// Looking up a realm not seen before adds an empty entry, so an empty string means that the
// personages have not stood there yet.
std::string EpisodeWalk::rememberedSelectorId() {
    return selectors().selectorsMap[context().flags().realm];
}

void EpisodeWalk::rememberSelectorId(const std::string& id) {
    selectors().selectorsMap[context().flags().realm] = id;
}

void EpisodeWalk::build() {
    _personages = make<MapPersonagesController>(
        _map._lobbyLayersController, callback(&_map, [this](const TouchEvent& event) { onPersonageTouch(event); }),
        _map._graphicManager->allowedEpisodes());

    // Both answers are taken before any placing. `movesOn` tells the controller that a walk is
    // due, while `walksAutomatically` decides whether this method starts one itself.
    const bool isBackFromStory = isBackFromFinishedStory();
    bool movesOn = hasJustWonNewLevel() || isBackFromStory;
    bool walksAutomatically = false;
    std::string start = rememberedSelectorId();
    if (!start.empty()) {
        const IMapSelector* remembered = _map.getSelectorById(start);
        _map._camera.scrollToSelector(remembered);
        // A remembered id may have no marker on the map as now built; then there is nothing to
        // walk from and both flags drop to false. After a plain win with a remembered marker,
        // `movesOn` may stay true but no walk is queued here.
        movesOn = movesOn && remembered;
        walksAutomatically = isBackFromStory && remembered;
    } else if (const IMapSelector* current = _map.currentSelector() ? _map.currentSelector() : _map.getLastSelector()) {
        // The first sight of this map: after a win the personages come from the marker before.
        const std::string before = std::to_string(Value(current->id()).toInt() - 1);
        // With current marker "12" after a win, `before` is "11". If that marker exists, the
        // personages start at "11", which is also remembered, and walk to "12" by themselves. If
        // it does not, they start at "12" and stay.
        movesOn = walksAutomatically = movesOn && _map.getSelectorById(before);
        start = movesOn ? before : current->id();
        rememberSelectorId(start);
    } else {
        start = FIRST_POINT;
        movesOn = false;
    }

    const int lastWon = WinProgress::getLastWinLevelId(context().flags().realm);
    if (const NodeView* node = _map._markers.nodeViewByLevel(lastWon); node && !walksAutomatically) {
        // A node can hold several levels, and the personages leave it after its last one. With
        // levels 4, 5 and 6, a last win of 5 clears `movesOn`, while 6 keeps it.
        movesOn = movesOn && node->data()->levels.back() == lastWon;
    }
    _personages->setIsNewLevelComplete(movesOn);
    placePersonages(start);
    _map._camera.scrollToPersonage();

    if (walksAutomatically) {
        const Callback<> walk = callback(&_map, &EpisodeView::walkAutomatically);
        // A call still pending from an earlier build is removed first, so that a rebuild within
        // the delay does not lead to two walks.
        Clock::main().removeDelayedCalls(walk);
        _map._whileShown.hold(Clock::main().delayCall(walk, AUTOMATIC_WALK_DELAY));
    }
}

// The point must be set before the personages are initialised there. The remembered marker is left
// alone; callers that want it changed do so themselves.
void EpisodeWalk::placePersonages(const std::string& pointId) {
    if (_personages) {
        _personages->setCurrentPointId(pointId);
        _personages->initPersonages(context().flags().realm, {0, 1, 2, 3, 4, 5, 6, 7});
        _map._avatars.awaitPersonage();
    }
}

void EpisodeWalk::walkAutomatically() {
    // With the node dialog already open the walk is skipped, and so is the start dialog that would
    // follow it.
    if (!context().get<Dialogs>().getDialogByClass<NodeDialogCombined>()) {
        movePlayerAvatar(callback([] { context().get<AfterLevel>().showLevelStartDialog(); }), true);
    }
}

void EpisodeWalk::movePlayerAvatar(Callback<> onComplete, bool isAnimate) {
    // An empty callback leaves an earlier one waiting, so a later call without a callback still
    // ends in the first caller's completion.
    if (onComplete) {
        _onWalkComplete = std::move(onComplete);
    }
    // The level is disabled for the length of the walk; `finishWalk()` enables the new current
    // level, and `walkTo()` does so itself when there is nowhere to go.
    if (_map._markers.currentLevelView()) {
        _map._markers.currentLevelView()->setDisableState();
    }
    if (isAnimate) {
        // The animated walk waits for the content locker's callback; without animation the
        // personages are moved at once.
        _map.openEpisodeContentLocker(_map._openedEpisodeId, callback(&_map, [this] { movePersonages(true); }));
    } else {
        movePersonages(false);
    }
}

void EpisodeWalk::movePersonages(bool isAnimate) {
    if (!_personages) {
        finishWalk();
        return;
    }
    // Must be read before `rememberSelectorId()` below, which overwrites it with the target and
    // would lose the origin of the walk.
    std::string previous = rememberedSelectorId();
    const IMapSelector* target =
        !isAnimate && _map._openedEpisodeId > 0 ? _map.getSelectorById(previous) : _map.currentSelector();
    if (!target) {
        target = _map.getLastSelector();
    }
    const std::string targetId = target ? target->id() : FIRST_POINT;
    if (target) {
        rememberSelectorId(targetId);
    }
    // When the remembered marker already is the target, the markers' state supplies an earlier
    // one, so that there is still a stretch to walk.
    if (isAnimate && (previous == targetId || previous.empty())) {
        previous = _map._markers.previousSelectorIdByState();
    }
    if (previous.empty()) {
        previous = targetId;
    }

    // From "7" to "8" the personages are placed at "7" and walk. With both at "8" they are placed
    // there and the walk finishes at once, except on a finished main map, where `walkTo()` handles
    // the standstill.
    const bool walks = isAnimate && (previous != targetId || hasFinishedMainMap());
    placePersonages(walks ? previous : targetId);
    if (isAnimate || _map._openedEpisodeId < 0) {
        _personages->setIsNewLevelComplete(false);
    }
    if (!walks) {
        finishWalk();
    } else if (auto* node = dynamic_cast<NodeView*>(_map.getSelectorById(previous))) {
        // The node plays its passed animation first and the walk starts from its callback.
        // `targetId` is captured by value because the callback may run after this method has
        // returned.
        node->playPassedAnimation(callback(&_map, [this, targetId] { walkTo(targetId); }));
    } else {
        walkTo(targetId);
    }
}

void EpisodeWalk::walkTo(const std::string& targetId) {
    if (!_personages) {
        return;
    }
    if (_personages->currentPointId() == targetId) {
        // The end of the map: there is no next level to offer.
        if (_map._markers.currentLevelView()) {
            _map._markers.currentLevelView()->setEnableState();
        }
        return;
    }
    // The walk's duration less the lead gives the camera's time: a walk of 3 seconds gives a
    // scroll of 2. A walk of 0.5 gives -0.5, so the lift is reset at once and the scroll is
    // clamped to 0 seconds.
    const double seconds =
        _personages->moveToPoint(targetId, callback(&_map, [this] { finishWalk(); })) - CAMERA_LEAD_SECONDS;
    const IMapSelector* target = _map.getSelectorById(targetId);
    // The personages are already on their way here; without a marker only the camera's part is
    // left out.
    if (!target) {
        return;
    }
    EpisodeCamera& camera = _map._camera;
    if (seconds <= 0) {
        camera.setFocusLift(0);
    } else if (camera.focusLift() != 0) {
        TweenNumber::tween(camera.focusLift(), 0, seconds,
                           callback(&_map, [&camera](double lift) { camera.setFocusLift(lift); }), {}, "easeInCubic");
    }
    camera.scrollToSelector(target, std::max(seconds, 0.0), callback(&_map, [&camera] { camera.focusOnPersonage(); }));
}

void EpisodeWalk::finishWalk() {
    // Once the map has left the screen, no level is selected and the waiting callback is not
    // called.
    if (_map._hasLeftScreen) {
        return;
    }
    if (_personages) {
        placePersonages(_personages->currentPointId());
    }
    // A player without history is shown the current level itself; otherwise the last available
    // level of the realm is selected.
    const bool hasNoHistory = !Main::userModel()->history() && context().flags().currentLevel;
    LevelView* levelView =
        _map.getLevelView(hasNoHistory ? context().flags().currentLevel->id()
                                       : LevelHelper::getLastAvailableLevelId(context().flags().realm));
    const Callback<> complete = callback(&_map, [this] { _onWalkComplete.callOnce(); });
    if (levelView) {
        _map.setCurrentLevelView(levelView);
        levelView->setEnableState();
        // The callback waits for the selection animation; with no level view to animate it runs at
        // once, so the caller is not left waiting.
        levelView->animateSelection(complete);
    } else {
        complete();
    }
}

void EpisodeWalk::onPersonageTouch(const TouchEvent& event) {
    IMapSelector* marker = _personages ? _map.getSelectorById(_personages->currentPointId()) : nullptr;
    if (DisplayObject* view = marker ? marker->selectorView() : nullptr) {
        // The touch is rebuilt for the marker's view and dispatched there, so the marker's own
        // listeners answer it.
        if (auto tap = TouchUtils::generateTouchEvent(view, &event)) {
            view->dispatchEvent(*tap);
        }
    }
}

void EpisodeWalk::clear() {
    // The member is emptied before `destroy()`, so code that runs meanwhile finds no personages
    // and takes the null branches.
    if (const auto personages = std::exchange(_personages, nullptr)) {
        personages->destroy();
    }
}

void EpisodeWalk::stop() {
    MapPersonagesController::cancelWalks();
    // Dropped without being called, so the dialog or other step that was to follow the walk does
    // not appear after the map has gone.
    _onWalkComplete = nullptr;
}

void EpisodeWalk::update() {
    if (_personages) {
        _personages->updatePersonages();
    }
}

} // namespace skyrowan
