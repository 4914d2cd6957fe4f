#pragma once

#include <string>

namespace skyrowan {

/// Gives lives back as time passes, and counts down to the next one. Times are the device's, in seconds.
class UserLivesController {
public:
    UserLivesController() = delete;

    static constexpr int oneLifeRestoreTime() { return 1800; }
    static constexpr int userLivesTimerInterval() { return oneLifeRestoreTime(); }

    /// With those that have come back since `start`; if any have, `countdown` becomes the start of the next one.
    static int getLivesAtTime(int lives, double start);
    /// Waits for the save's next update of the lives; -1 for none.
    static double countdown();
    static void resetCountdown();

    /// Sets the timer from the player model; from the first call on, `LIVES_TIMER_UPDATE` is sent every second.
    static void update();
    /// Catches up when the application is activated.
    static void awake();
    /// "MM:SS", or the text for full lives; empty before the first `update`.
    static std::string timeString();
    /// The countdown as the balances show it now, so that a dialog opened between two ticks agrees with them.
    static std::string shownTimeString();
    static int timeToRestoreLeft();

private:
};

} // namespace skyrowan
