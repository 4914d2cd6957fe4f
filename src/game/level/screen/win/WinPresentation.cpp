/*
 * Runs the win sequence of the level screen: it picks a message by the kind of level, holds it
 * back until few enough moves are left, then shows it above the dimming substrate. start() follows
 * construct(), and after it onMovesChange() both dims the substrate and checks whether the message
 * is due. The stored completion callback doubles as the waiting flag, and handing it to the
 * message ends the wait.
 */
#include "game/level/screen/win/WinPresentation.h"

#include "engine/time/Clock.h"
#include "game/board/ScoresManager.h"
#include "game/field/effects/AnimationPicker.h"
#include "game/field/match/AnimationMobile.h"
#include "game/level/LevelRealms.h"
#include "game/level/screen/GameStateView.h"
#include "game/level/screen/win/BonusLevelWinInGameAnimation.h"
#include "game/level/screen/win/LevelWinInGameAnimation.h"
#include "game/level/screen/win/LevelWinInGameCustomAnimation.h"
#include "game/level/screen/win/WinLevelSubstrate.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/layout/LayoutBlock.h"

namespace skyrowan {
namespace {

// The win animations are the level's; the board plays them by name through the effects' picker.
const bool winAnimationsEntered = [] {
    // The constant exists so that this lambda runs during static initialisation. The picker
    // receives factories, so no animation is built here.
    AnimationPicker::add(AnimationPicker::LEVEL_WIN_ANIMATION,
                         [] { return Ref<IGameObjectAnimation>(make<LevelWinInGameAnimation>()); });
    AnimationPicker::add(AnimationPicker::BONUS_LEVEL_WIN_ANIMATION,
                         [] { return Ref<IGameObjectAnimation>(make<BonusLevelWinInGameAnimation>()); });
    return true;
}();

/// The score panel's star needs this long to arrive.
constexpr double STAR_DELAY = 1;

// The order sets the priority: a bonus level wins over any task, and a boss task over a helper
// one. Only the bonus branch can give null, which start() treats as nothing to show.
Ref<ILevelWinInGameAnimation> chooseMessage() {
    if (context().flags().isBonusLevel) {
        return as<ILevelWinInGameAnimation>(AnimationMobile::getGameObjectAnimation("bonusLevelWinAnimation", false));
    }
    if (GameStateView::levelHasTask(GameTasksMobile::TASK_FLAG_BOSS_TASK)) {
        return make<LevelWinInGameCustomAnimation>(GameStateView::LEVEL_WIN_INGAME_ANIMATION_BOSS);
    }
    const bool hasHelper = GameStateView::levelHasTask(GameTasksMobile::TASK_FLAG_GAME_HELPER_TASK);
    return make<LevelWinInGameCustomAnimation>(hasHelper ? GameStateView::LEVEL_WIN_INGAME_ANIMATION_HELPER
                                                         : GameStateView::LEVEL_WIN_INGAME_ANIMATION_DEFAULT);
}

// Works from the score at the time of the call. showMessage() therefore repeats it, to count
// points gained while the message waited.
void tellPrize(ILevelWinInGameAnimation& message) {
    message.setParams(Value::map({{"prize", context().get<LevelRealms>().bonusLevelPrize(ScoresManager::current())}}));
}

} // namespace

void WinPresentation::construct(GameStateView* screen, LayoutBlock* block) {
    _screen = screen;
    _block = block;
    _substrate = make<WinLevelSubstrate>();
    if (block) {
        block->setElement(_substrate);
    }
    // Captures the weak reference, so the locator held by the substrate does not own the screen.
    _substrate->setGetMoveTFPosition([view = _screen] { return view->getMoveTFPosition(); });
}

void WinPresentation::start(Callback<> onComplete) {
    _message = chooseMessage();
    if (!_message) {
        return onComplete();
    }
    if (context().flags().isBonusLevel) {
        tellPrize(*_message);
    } else {
        // Records the moves left at the win, before they are spent.
        Main::userModel()->setMovesAfterWin(Main::userModel()->moves());
    }
    // Must precede the check, because showMessage() takes the callback from this member.
    _onComplete = std::move(onComplete);
    if (isMessageDue()) {
        showMessage();
    }
}

void WinPresentation::dispose() {
    // Comes first, so that a delayed showStars() cannot reach a substrate that is being removed.
    _scope.cancel();
    _onComplete = nullptr;
    if (const auto message = std::exchange(_message, nullptr)) {
        message->setDuration(0);
        message->dispose();
    }
    if (_block) {
        _block->removeElement();
    }
    _substrate->removeFromParent(true);
}

// Needs a message unless the level is timed. With a minimum of 3, the message waits at 4 moves and
// is due at 3.
bool WinPresentation::isMessageDue() const {
    // The moves of a timed level are never spent, so there is nothing to wait for.
    return GameStateView::levelHasTask(GameTasksMobile::TASK_FLAG_TIME_MODE) ||
           static_cast<unsigned>(Main::userModel()->moves()) <= _message->minUserMovesForShow();
}

void WinPresentation::showMessage() {
    if (_screen->gameField()) {
        _substrate->showStars();
    }
    if (context().flags().isBonusLevel) {
        tellPrize(*_message);
    }
    // Emptying the member stops onMovesChange() from showing the message twice. The message gets
    // the callback before play(), so even an immediate end is reported.
    _message->setOnComplete(std::exchange(_onComplete, nullptr));
    _screen->addChild(_message);
    _message->play();
}

void WinPresentation::onStarCollected(int starsCount) {
    // The scope holds the delayed call so that dispose() can cancel it; the message hears of the
    // star at once.
    _scope.hold(Clock::main().delayCall(callback(_substrate, &WinLevelSubstrate::showStars), STAR_DELAY));
    if (_message) {
        _message->starCollected(starsCount);
    }
}

void WinPresentation::onMovesChange(int moves) {
    _substrate->onMovesChange(moves);
    // A held callback implies a message, so isMessageDue() may use it here.
    if (_onComplete && isMessageDue()) {
        showMessage();
    }
}

void WinPresentation::updateOrientation(bool isLandscape) {
    // A message still waiting has no parent and needs no layout yet.
    if (_message && _message->parent()) {
        _message->updateLayout();
        _screen->addChild(_message);
    }
    _substrate->setIsLandscapeOrientation(isLandscape);
}

void WinPresentation::removeStars() {
    _substrate->removeStars();
}

} // namespace skyrowan
