#pragma once

#include "game/player/LoginsAndStartBalance.h"

namespace skyrowan {

/// The device's records beside the save, in its local stores: the context's `LoginsAndStartBalance`, which it answers.
class SavedLogins : public LoginsAndStartBalance {
public:
    void updateLastLoginDate() override;
    bool isFirstLoginPerDay() override;
    void updateShowRateUsDate() override;
    bool wasRateUsShownToday() override;
    bool isStartBalanceAccepted() override;
    bool isStartBalanceDue(int afterLevel) override;
    void acceptStartBalance(bool reset) override;

private:
    /// The last login before this one was on another day.
    bool _isFirstLoginToday = false;
};

} // namespace skyrowan
