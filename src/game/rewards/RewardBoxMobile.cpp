#include "game/rewards/RewardBoxMobile.h"

#include "engine/time/Clock.h"
#include "game/level/dialogs/EpisodeFinishedMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr auto PRIZE_NAME = "interactiveLayer.coinsWin";
constexpr double PULSE_SECONDS = 0.5;
constexpr double FLIGHT_SECONDS = 1;
constexpr double FADE_SECONDS = 0.2;

void creditCoins(int coins) {
    // The win has booked the box's coins in the save already; the answer held them back from the balance shown, and
    // the box shows them now. The save is not worked out from the screen, which may still hold back other rewards that
    // wait for their presentation, and the screen never shows more than the save has.
    Main::userModel()->presentCoins(coins);
    context().get<Server>().updateBalance(context().get<Ledger>().balance(Ledger::COINS), coins, {});
}

} // namespace

void RewardBoxMobile::prepare(const Value& params) {
    if (const auto pig = _view ? _view->getDisplayByName("interactiveLayer.pigAnimation") : nullptr) {
        pig->setScaleX(-pig->scaleX());
    }
    if (const auto prize = _view ? _view->getDisplayByName(PRIZE_NAME) : nullptr) {
        _view->updateElementText("interactiveLayer.coinsWin.countCoins", RewardBoxHelper::rewardBox().reward);
        _whileActive.hold(Clock::main().tween(prize, PULSE_SECONDS)).scaleTo(0.9).setRepeatCount(0).setReverse(true);
    }
    if (!_isActive) {
        context().get<Sounds>().playSound("sound_reward_box_got_prize");
    }
    DialogMobile::prepare(params);
}

void RewardBoxMobile::activate() {
    closeOnTap("interactiveLayer.buttonMain");
    closeOnTap("interactiveLayer.buttonClose");
    DialogMobile::activate();
}

void RewardBoxMobile::closeDialog() {
    if (std::exchange(_isCollected, true)) {
        return;
    }
    const auto prize = _view && _view->stage() ? _view->getDisplayByName(PRIZE_NAME) : nullptr;
    if (!prize) {
        finish();
        return;
    }
    _view->setTouchable(false);
    flyToBalance(prize);
}

void RewardBoxMobile::flyToBalance(DisplayObject* prize) {
    const Point target = _view->getTargetPoint("prizeTarget");
    Clock& clock = Clock::main();
    clock.removeTweens(prize);
    clock.tween(prize, PULSE_SECONDS).scaleTo(1.1);
    clock.tween(prize, FLIGHT_SECONDS).setDelay(PULSE_SECONDS).moveTo(target.x, target.y).scaleTo(0.3);
    clock.tween(prize, FADE_SECONDS)
        .setDelay(PULSE_SECONDS + FLIGHT_SECONDS)
        .fadeTo(0)
        .setOnComplete(callback(this, &RewardBoxMobile::finish));
}

void RewardBoxMobile::finish() {
    if (RewardBoxHelper::rewardBox().reward != 0) {
        creditCoins(RewardBoxHelper::rewardBox().reward);
    }
    LevelWinHelper::updateDialogAfterReward();
    // The box of an episode's last level comes before the episode's celebration, after which the next level starts.
    auto* celebration = context().get<Dialogs>().getDialogByClass<EpisodeFinishedMobile>(false);
    if (celebration && !celebration->isHiding()) {
        celebration->setOnHideCompleteCallback(callback([] {
            LevelWinHelper::showLevelComix(LevelWinHelper::getLastWinLevelId(Realms::REGULAR), Realms::REGULAR,
                                           callback([] { LevelWinHelper::showLevelStartDialog(); }));
        }));
    } else {
        LevelWinHelper::showLevelStartDialog();
    }
    context().get<Dialogs>().showDialogsQueue();
    if (_view) {
        _view->setTouchable(true);
    }
    setCloseOnHide(true);
    hide();
}

} // namespace skyrowan
