/*
 * Declares the class that overrides every report of `EconomyReports`, so that a call made through
 * the interface leads to an event record instead of an empty body. The methods do not depend on
 * one another and return nothing: the caller passes in the level, the amounts and the reason, and
 * learns nothing of the outcome.
 */
#pragma once

#include "game/tracking/EconomyReports.h"
#include "game/tracking/TrackRecorder.h"

namespace skyrowan {

/// The records of coins, soft currency and boosters got and spent, of purchases, banks, the wheel and gifts.
class EconomyTracks final : public TrackPart<EconomyReports> {
public:
    // Coins, soft currency and boosters
    void coinsGet(unsigned level, Text realm, Text levelType, double coins, Text reason,
                  bool isBonusLevel = false) override;
    void coinsSpend(unsigned level, Text realm, Text levelType, double coins, Text reason) override;
    // level and optionalLevel are reported as two separate levels, so neither can stand in for the
    // other.
    void softCurrencyGet(unsigned level, Text realm, Text levelType, double count, int optionalLevel) override;
    void softCurrencySpend(unsigned level, Text realm, Text levelType, double count, int helperId) override;
    void metaFarmEnter(unsigned level, Text realm, Text levelType, double soft) override;
    void metaFarmLeave(unsigned level, Text realm, Text levelType, double soft) override;
    void boosterGet(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason) override;
    void boosterSpent(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason) override;
    void coinsMismatch(double clientBalance, double serverBalance, Text packId, int checks) override;
    // price and id are neighbouring ints and the balances neighbouring doubles, so swapped
    // arguments compile without complaint. The client balance comes first.
    void notEnoughCoins(unsigned level, Text realm, Text levelType, int price, int id, double clientBalance,
                        double serverBalance) override;
    // Purchases, banks, the wheel and gifts
    void clickBoosterBuy(unsigned level, Text realm, Text levelType, Text name, int price) override;
    // unlimitedMode stands where the other reports have the realm, and fills the realm's place in
    // the level text.
    void successBoosterBuy(unsigned level, Text unlimitedMode, Text levelType, Text name, Text place, int price,
                           int count) override;
    void clickLivesBuy(unsigned level, Text realm, Text levelType, Text itemKind) override;
    // A negative count is accepted; the purchase record takes its absolute value.
    void successLivesBuy(unsigned level, Text realm, Text levelType, Text place, int price, int count) override;
    void showContentLockerWindow(unsigned level, Text realm, Text levelType) override;
    void clickUnlockBuy(unsigned level, Text realm, Text levelType) override;
    void successUnlockBuy(unsigned level, Text realm, Text levelType, int price, int count) override;
    void successUnlock(int locker) override;
    void clickCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text source) override;
    // Default arguments follow the static type of the call. Through `EconomyReports` the values
    // from price onwards may be left out; through this class all of them must be given.
    void successCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text packType, Text reason,
                         Text skillGroup, double price, Text currencyCode, Text receipt, Text transactionId,
                         Text signature, Text purchaseData) override;
    void purchaseProcessStart(Text packId) override;
    void purchaseProcessSuccess(Text packId) override;
    void purchaseProcessFailed(Text packId, int errorCode, Text errorMessage) override;
    void purchaseProcessCancelled(Text packId, int errorCode) override;
    void paymentResultDialogShow(const Value& packKind) override;
    void trackBankOpen(unsigned level, Text realm, Text levelType, Text reason, Text bankType) override;
    void showNoLifesWindow(unsigned level, Text realm, Text levelType) override;
    void showLivesBankWindow(unsigned level, Text realm, Text levelType) override;
    void fortuneFree(unsigned level, Text realm, Text levelType, Text kind, Text prize) override;
    void fortunePay(unsigned level, Text realm, Text levelType, unsigned price, Text prize) override;
    // price is text here but a number in giftCoins.
    void giftFree(unsigned level, Text realm, Text levelType, Text price, Text prize) override;
    void giftCoins(unsigned level, Text realm, Text levelType, unsigned price, Text prize) override;
};

} // namespace skyrowan
