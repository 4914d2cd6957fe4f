#pragma once

#include "game/player/contracts/BaseResponseContract.h"

#include <optional>

namespace skyrowan {

/// The stored state of the daily wheel, which answers what is still free today. Days are the device's local ones.
class DailyBonusManager : public Record<DailyBonusManager, BaseResponseContract> {
public:
    static void describe(Members<DailyBonusManager>& members);

    /// Brings the flag `isFreeBonusUsed` up to date when the application is activated.
    static void awake();
    static bool isAdBonusAvaliable();
    static void adBonusUsed();

    /// Today's free spin is still there.
    bool daily_bonus() const;
    /// No friend was asked today.
    bool friend_daily_bonus() const;
    /// The seconds until the next free spin.
    double timeToBonus() const;

    /// The moment that the questions refer to, in seconds.
    double current_time = 0;
    int first_visit = 0;
    /// When the last free spin was taken.
    std::optional<Milliseconds> lastUsed;
    int freeSpinsExtra = 0;
    double bonus = NOT_A_NUMBER;
    double cost = 0;
    std::string error;

private:
    void ignoreWrite(bool) {}
};

} // namespace skyrowan
