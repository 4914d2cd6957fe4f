/*
 * Takes the grant of unlimited lives from an answer into the player model and counts it down with
 * a timer of one-second ticks. `updateData` stores the grant before it calls `init`, which reads
 * it back from the model. When the time has run out, `tick` removes the grant from the model and
 * refreshes the lives.
 */
#include "game/player/UnlimitedLivesController.h"

#include "engine/time/Timer.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/UnlimitedLivesContract.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/Tracking.h"
#include "game/shell/Main.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr int TICK_MILLISECONDS = 1000;

/// Stores the lives, and has their timer and panel refreshed.
void refreshLives() {
    Main::userModel()->setLives(Main::userModel()->lives(), "unlimitedLives");
}

} // namespace

bool UnlimitedLivesController::updateData(const Value& answer) {
    const Value grant = Answer::field(answer, "unlimitedLives");
    if (!grant) {
        Main::userModel()->setUnlimitedLives(nullptr);
        return false;
    }
    // Has to come before `init`, while the flag still tells of the period before this answer. A
    // grant that renews a running period is thus not tracked again.
    if (!context().one<UnlimitedLivesController>().isUnlimit()) {
        context().one<UnlimitedLivesController>().trackEnable();
    }
    Main::userModel()->setUnlimitedLives(make<UnlimitedLivesContract>(grant));
    context().one<UnlimitedLivesController>().init();
    refreshLives();
    return true;
}

void UnlimitedLivesController::init() {
    const auto& grant = Main::userModel()->unlimitedLives();
    if (!grant) {
        return;
    }
    _total = grant->duration;
    _startTime = grant->received();
    // Received at 1000 with a total of 600, a grant read at server time 1250.7 has 1000 + 600 -
    // 1250 = 350 seconds left.
    _duration = _startTime + _total - std::floor(Main::serverTime());
    _isUnlimit = _duration > 0;
    _ticks = 0;
    // A repeated `init` replaces the running timer; two of them would count the ticks twice as
    // fast.
    _countdown.cancel();
    if (_isUnlimit) {
        _countdown.hold(Timer::every(TICK_MILLISECONDS, callback([this] { tick(); })));
    }
}

void UnlimitedLivesController::tick() {
    // Counts ticks instead of asking the clock. From 350, tick 349 leaves 1 and goes on, and tick
    // 350 leaves 0 and ends the period.
    const double left = _duration - ++_ticks;
    _timeLeft = TimeUtil::secondsToTimecode(std::max(left, 0.0), TimeUtil::MMSS);
    if (left < 1) {
        _countdown.cancel();
        _isUnlimit = false;
        Main::userModel()->setUnlimitedLives(nullptr);
        refreshLives();
    }
}

void UnlimitedLivesController::trackEnable() const {
    const auto& level = context().flags().currentLevel;
    context().get<Tracking>().unlimLivesEnabled(level ? level->id()
                                                      : LevelHelper::getLastAvailableLevelId(context().flags().realm));
}

} // namespace skyrowan
