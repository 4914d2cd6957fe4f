#pragma once

namespace skyrowan {

/// What the player spent, bought and gained during the level, in coins.
class StorageData {
public:
    void playLevel() { *this = {}; }

    void spendMoney(int count) { _spent += count; }
    void earnedMoney(int count) { _earned += count; }
    void bougthMoney(int count) { _bought += count; }
    /// A negative count, or NaN, adds nothing.
    void gotBenefitsInHCEquivalent(double count) { _benefits += count > 0 ? count : 0; }
    void setBalanceBeforeWin(int balance) { _balanceBeforeWin = balance; }
    void setBalanceAfterWin(int balance) { _balanceAfterWin = balance; }

    int spend() const { return _spent; }
    int earned() const { return _earned; }
    int bougth() const { return _bought; }
    double benefitsInHCEquivalent() const { return _benefits; }
    int balanceAfterWin() const { return _balanceAfterWin; }
    int earnedBalanceFromServer() const { return _balanceAfterWin - _balanceBeforeWin; }

private:
    int _balanceBeforeWin = 0;
    int _balanceAfterWin = 0;
    int _spent = 0;
    int _earned = 0;
    int _bought = 0;
    double _benefits = 0;
};

} // namespace skyrowan
