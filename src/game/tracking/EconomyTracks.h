#pragma once

#include "game/tracking/TrackRecorder.h"

#include <string>

namespace skyrowan {

/// The records of coins, soft currency and boosters got and spent, of purchases, banks, the wheel and gifts,
/// and of the social network.
class EconomyTracks : public TrackPart {
public:
    using TrackPart::TrackPart;

    // Coins, soft currency and boosters
    void coinsGet(unsigned level, Text realm, Text levelType, double coins, Text reason, bool isBonusLevel = false);
    void coinsSpend(unsigned level, Text realm, Text levelType, double coins, Text reason);
    void softCurrencyGet(unsigned level, Text realm, Text levelType, double count, int optionalLevel);
    void softCurrencySpend(unsigned level, Text realm, Text levelType, double count, int helperId);
    void metaFarmEnter(unsigned level, Text realm, Text levelType, double soft);
    void metaFarmLeave(unsigned level, Text realm, Text levelType, double soft);
    void boosterGet(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason);
    void boosterSpent(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason);
    void coinsMismatch(double clientBalance, double serverBalance, Text packId, int checks);
    void notEnoughCoins(unsigned level, Text realm, Text levelType, int price, int id, double clientBalance,
                        double serverBalance);
    // Purchases, banks, the wheel and gifts
    void clickBoosterBuy(unsigned level, Text realm, Text levelType, Text name, int price);
    void successBoosterBuy(unsigned level, Text unlimitedMode, Text levelType, Text name, Text place, int price,
                           int count);
    void clickLivesBuy(unsigned level, Text realm, Text levelType, Text itemKind);
    void successLivesBuy(unsigned level, Text realm, Text levelType, Text place, int price, int count);
    void showContentLockerWindow(unsigned level, Text realm, Text levelType);
    void clickUnlockBuy(unsigned level, Text realm, Text levelType);
    void successUnlockBuy(unsigned level, Text realm, Text levelType, int price, int count);
    void successUnlock(int locker);
    void clickCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text source);
    void successCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text packType, Text reason,
                         Text skillGroup, double price = 0, Text currencyCode = "", Text receipt = "",
                         Text transactionId = "", Text signature = "", Text purchaseData = "");
    void purchaseProcessStart(Text packId);
    void purchaseProcessSuccess(Text packId);
    void purchaseProcessFailed(Text packId, int errorCode, Text errorMessage);
    void purchaseProcessCancelled(Text packId, int errorCode);
    void paymentResultDialogShow(const Value& packKind);
    void trackBankOpen(unsigned level, Text realm, Text levelType, Text reason, Text bankType);
    void showNoLifesWindow(unsigned level, Text realm, Text levelType);
    void showLivesBankWindow(unsigned level, Text realm, Text levelType);
    void fortuneFree(unsigned level, Text realm, Text levelType, Text kind, Text prize);
    void fortunePay(unsigned level, Text realm, Text levelType, unsigned price, Text prize);
    void giftFree(unsigned level, Text realm, Text levelType, Text price, Text prize);
    void giftCoins(unsigned level, Text realm, Text levelType, unsigned price, Text prize);
};

} // namespace skyrowan
