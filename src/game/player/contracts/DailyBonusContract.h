#pragma once

#include "game/player/contracts/BaseResponseContract.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// One prize of the daily wheel.
class DailyBonusRewardContract : public Record<DailyBonusRewardContract> {
public:
    static void describe(Members<DailyBonusRewardContract>& members);

    bool isCoins() const { return type == "coins"; }
    bool isItem() const { return type == "item"; }
    /// Both bounds count as inside.
    bool isValueInChanceRange(double value, bool isFreeSpin = false) const;

    double count = 0;
    /// The booster type, as text.
    std::string name;
    std::string type;
    /// The ranges of draws that win it on a free and on a paid spin, such as "20,40".
    std::string chanceF;
    std::string chanceP;
    /// What a claim's answer names it by.
    std::string bonus;
};

/// The save's block for the daily wheel: prices, free spins and prizes.
class DailyBonusContract : public Record<DailyBonusContract> {
public:
    static void describe(Members<DailyBonusContract>& members);

    /// Asks the stored state of the wheel each time.
    bool freeForInvite() const;
    /// Reads as the extra spins plus today's; writing sets the extra spins.
    int freeSpins() const { return _extraSpins + (freeForToday ? 1 : 0); }
    void setFreeSpins(int extraSpins) { _extraSpins = extraSpins; }

    std::string product;
    double price = NOT_A_NUMBER;
    double priceStep = NOT_A_NUMBER;
    double priceUSD = NOT_A_NUMBER;
    bool freeForToday = false;
    std::vector<Ref<DailyBonusRewardContract>> rewards;
    double lastShowOnStartGameTime = 0;
    double showOnStartGamePeriod = 0;

protected:
    void processProperty(const Value& value, const RecordMember& member, bool validate) override;

private:
    void setFreeForInvite(bool) {}

    int _extraSpins = 0;
};

/// The answer to a spin: the state of the wheel after it, and the prize.
class DailyBonusResponseContract : public Record<DailyBonusResponseContract, BaseResponseContract> {
public:
    static void describe(Members<DailyBonusResponseContract>& members);

    double current_time = 0;
    bool daily_bonus = false;
    int first_visit = 0;
    std::optional<Milliseconds> lastUsed;
    double bonus = NOT_A_NUMBER;
    double timeToBonus = NOT_A_NUMBER;
    bool friend_daily_bonus = true;
    /// "Error" when the coins did not cover the spin.
    std::string error;
    double cost = 0;
    int freeSpinsExtra = 0;
    Ref<DailyBonusContract> dailyBonus;
    /// The coins after the spin, when the server tells them.
    std::optional<double> currency;
};

} // namespace skyrowan
