#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Numbers.h"
#include "engine/core/ObjectIds.h"
#include "engine/core/Value.h"

#include <limits>
#include <string>
#include <vector>

namespace skyrowan {

class BoosterMobile;
class Context;
class DailyBonusContract;
class DailyBonusRewardContract;

/// The rules of the daily wheel: when it is offered, what a coin spin costs, the start-balance spin and the draw.
class DailyBonusHelper : public UnkeyedObject {
public:
    using Prizes = std::vector<Ref<DailyBonusRewardContract>>;

    /// Answers what the save and the on-device answers ask of the wheel (`WheelPrizes`) in the context.
    static void answerPrizes(Context& context);

    /// Takes the wheel's block of a reply or of the save.
    void update(const DailyBonusContract* block);

    void showDailyBonusEnterGame();
    /// The callback is not used.
    void showDailyBonusAfterWin(Callback<> ignored = {});
    void showDailyBonusFromLobby();

    /// None when the list is empty or no prize's range holds the draw.
    Ref<DailyBonusRewardContract> getRandomPrize(bool isFreeSpin = false) const;
    /// The coin price of the next coin spin.
    int getSoftPrice() const;
    void checkBuyDailyCoins();
    void buyDailyCoinsComplete() { ++_buyDailyCoins; }
    void spinComplete() { ++_spinsCount; }

    /// The start-balance spin is due.
    bool endSpin() const;
    /// The start-balance spin is due and may be made now.
    bool isFirstPackAvailable() const;
    void acceptStartBalance();

    static Ref<BoosterMobile> getBoosterByPrize(const DailyBonusRewardContract* prize);
    const Prizes& getPrizeList() const { return _prizes; }
    const Prizes& rewards() const { return _prizes; }

    /// "EnterGame", "LevelComplete" or "DailyButton".
    std::string place() const;
    void trackEventShow() const;
    void trackEventClick(const std::string& kind) const;
    void trackEventSpin(const std::string& kind) const;
    void trackSpin(double price) const;
    void trackPrize(const BoosterMobile* booster, double count, const std::string& kind, bool isStartBalance) const;

    int spinsCount() const { return _spinsCount; }
    int dailyLevelAccess() const { return rules().dailyLevelAccess; }
    bool needBillingProducts() const { return rules().needBillingProducts; }
    /// A spin has a price in real money.
    bool isHardMoney() const;
    double dailyBonusPrice() const { return _price; }
    double dailyBonusPriceUSD() const { return _priceUSD; }
    int buyDailyCoins() const { return _buyDailyCoins; }
    /// The free spins now, as the player model has them.
    int freeSpins() const;
    void reset();
    /// Reads the wheel's rules from the game settings; the first use of a rule after they have loaded does it.
    void readSettings() { readRules(); }

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    // The display rules.
    struct Rules {
        int dailyLevelAccess = 0;
        Value showDailyAfterWin;
        bool onlyFirstTime = false;
        bool afterAllLevels = false;
        bool needBillingProducts = true;
        int startBalanceAfterLevel = 1;
    };

    DailyBonusHelper();
    /// The save may ask before the game settings have loaded; the rules are read once they have.
    const Rules& rules() const;
    void readRules() const;
    static int lastWonLevel();
    void queueWheel(int lastWon);

    mutable Rules _rules;
    mutable bool _isSettingsRead = false;

    // The run's state.
    int _buyDailyCoins = 1;
    int _spinsCount = 0;
    bool _isShowInRun = true;
    bool _isAutomatic = false;
    bool _isEnterGame = false;
    Prizes _prizes;
    double _price = NOT_A_NUMBER;
    double _priceStep = NOT_A_NUMBER;
    double _priceUSD = NOT_A_NUMBER;
    double _lastShowOnStartGameTime = 0;
    double _showOnStartGamePeriod = 0;
};

} // namespace skyrowan
