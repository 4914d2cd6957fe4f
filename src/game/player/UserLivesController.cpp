/*
 * Gives a life back for each period of `PERIOD` seconds, by a timer while the game runs and by
 * reckoning from a start time after an absence. `update` creates the timer on its first call and
 * sets it from the player model, and the timer's events then announce the time and restore lives.
 * `awake` first brings the lives and their start up to date and then calls `update`. The timer,
 * the last announced text and the waiting countdown are kept in the context, so they belong to the
 * game in play.
 */
#include "game/player/UserLivesController.h"

#include "foundation/time/ExtendedTimer.h"
#include "foundation/time/TimeUtil.h"
#include "foundation/utils/StringUtils.h"
#include "game/player/AppUserModel.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/texts/Language.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The lives' countdown in the game in play.
struct Countdown {
    double countdown = -1;
};

Countdown& countdownKept() {
    return context().one<Countdown>();
}

constexpr int PERIOD = UserLivesController::oneLifeRestoreTime();
constexpr int MAX_LIVES = AppUserModel::MAX_LIVES_AMOUNT;

/// The lives' timer of the game in play, and its countdown as the balances last showed it.
struct LivesTimer {
    Ref<ExtendedTimer> timer;
    /// The countdown as the balances last showed it.
    std::string announced;
};

LivesTimer& livesTimer() {
    return context().one<LivesTimer>();
}

// The model holds its own copy of the save's start in whole seconds. Both callers take it after
// `setLives`, and `update` reckons from this copy.
void takeStartFromSave(AppUserModel& model) {
    model.setLivesTimerStartTimestamp(toInt32(context().get<GameSave>().startGameContract()->user->countdown));
}

void announceTime() {
    livesTimer().announced = UserLivesController::timeString();
    context().bus().dispatch(GameEvents::LIVES_TIMER_UPDATE, livesTimer().announced);
}

void restoreLife() {
    const auto model = Main::userModel();
    // The timer can elapse with full lives or without a player, and then nothing is given.
    if (!model || model->lives() >= MAX_LIVES) {
        return;
    }
    model->setLives(model->lives() + 1, "regenerated");
    context().get<LivesAndDailyBonus>().onLifeRestored();
    // With the old start left in the model, a life lost later would come back in less than a period.
    takeStartFromSave(*model);
    livesTimer().timer->setSecondsTime(PERIOD + 1);
}

void createTimer() {
    livesTimer().timer = make<ExtendedTimer>(PERIOD, true);
    livesTimer().timer->init();
    livesTimer().timer->addEventListener(ExtendedTimer::TIME_UPDATED, callback(announceTime));
    livesTimer().timer->addEventListener(ExtendedTimer::TIME_EPLASED, callback(restoreLife));
}

} // namespace

// With 2 lives, a start of 1000 and the time at 5000, 4000 seconds hold two whole periods of 1800.
// That gives 4 lives, or `MAX_LIVES` if that is less, and a countdown from 4600, so the 400
// seconds left over still count towards the next life.
int UserLivesController::getLivesAtTime(int lives, double start) {
    const double elapsed = TimeUtil::getCurrentTimestampSec() - start;
    // A start of 0 or less means that no life is on its way. Here `countdown` keeps its earlier
    // value.
    if (start <= 0 || elapsed <= PERIOD) {
        return lives;
    }
    const int periods = toInt32(elapsed / PERIOD);
    countdownKept().countdown = start + static_cast<double>(periods) * PERIOD;
    return std::min(lives + periods, MAX_LIVES);
}

void UserLivesController::update() {
    if (!livesTimer().timer) {
        createTimer();
    }
    const auto model = Main::userModel();
    if (!model) {
        return;
    }
    if (const int start = model->livesTimerStartTimestamp(); start != 0) {
        // For a past start the remainder is zero or negative, and adding a period gives the time
        // still to wait. A start of 1000 at 5000 gives -4000 % 1800 = -400, hence 1400 seconds.
        livesTimer().timer->setSecondsTime(toInt32(start - TimeUtil::getCurrentTimestampSec()) % PERIOD + PERIOD);
    } else if (model->lives() == MAX_LIVES - 1) {
        livesTimer().timer->setSecondsTime(PERIOD);
    }
}

void UserLivesController::awake() {
    const auto model = Main::userModel();
    const int lives = model ? context().get<LivesAndDailyBonus>().getUpdatedUserLives() : -1;
    // Below zero there is nothing to catch up on, and neither the model nor the timer is touched.
    if (lives < 0) {
        return;
    }
    model->setLives(lives, "regenerated");
    takeStartFromSave(*model);
    update();
}

std::string UserLivesController::timeString() {
    if (!livesTimer().timer) {
        return {};
    }
    if (const auto model = Main::userModel(); model && model->lives() >= MAX_LIVES) {
        return Language::getText("lives_max");
    }
    return StringUtils::getTimeString(timeToRestoreLeft(), "MM:SS");
}

std::string UserLivesController::shownTimeString() {
    const auto model = Main::userModel();
    // The kept text is empty until the first tick. With full lives it may still show a time from
    // before, so the text is made anew.
    return livesTimer().announced.empty() || (model && model->lives() >= MAX_LIVES) ? timeString()
                                                                                    : livesTimer().announced;
}

int UserLivesController::timeToRestoreLeft() {
    // While the lives are full, the livesTimer().timer runs on below 0.
    return livesTimer().timer ? std::max(0, livesTimer().timer->fullSecondsLeft()) : 0;
}

double UserLivesController::countdown() {
    return countdownKept().countdown;
}

void UserLivesController::resetCountdown() {
    countdownKept().countdown = -1;
}

} // namespace skyrowan
