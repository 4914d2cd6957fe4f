#pragma once

#include "game/session/Service.h"

namespace skyrowan {

/// The records that the device keeps beside the save: the day of the last login, the day the rate-us request was
/// last shown, and whether the start balance was taken. The save answers it (`SavedLogins`, given by
/// `assembleContext`); in a context not given its answer, these harmless answers stand: no login is the day's first,
/// the rate-us request was shown today, the start balance is taken, and a change keeps nothing.
class LoginsAndStartBalance : public Service {
public:
    virtual ~LoginsAndStartBalance() = default;

    /// Notes today's login, and whether the one before was on another day.
    virtual void updateLastLoginDate() {}
    virtual bool isFirstLoginPerDay() { return false; }
    virtual void updateShowRateUsDate() {}
    virtual bool wasRateUsShownToday() { return true; }
    virtual bool isStartBalanceAccepted() { return true; }
    /// Whether the start balance waits for the player: the level after which it is dealt is the main map's last won,
    /// and the balance is not taken yet.
    virtual bool isStartBalanceDue(int /*afterLevel*/) { return false; }
    /// Takes the start balance, or with `reset` gives it back to be taken again.
    virtual void acceptStartBalance(bool /*reset*/ = false) {}
};

} // namespace skyrowan
