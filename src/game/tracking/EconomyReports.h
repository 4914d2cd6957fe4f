#pragma once

#include "engine/core/Value.h"
#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

/// What the game reports of coins, soft currency and boosters got and spent, of purchases, banks, the
/// wheel and gifts. Tracking answers it (`EconomyTracks`, named by `TrackGame::answerReports`);
/// in a context not given its answer, these harmless answers stand, and nothing is reported.
class EconomyReports : public Service {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    virtual ~EconomyReports() = default;

    // Coins, soft currency and boosters
    virtual void coinsGet(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*coins*/, Text /*reason*/,
                          bool /*isBonusLevel*/ = false) {}
    virtual void coinsSpend(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*coins*/, Text /*reason*/) {
    }
    virtual void softCurrencyGet(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*count*/,
                                 int /*optionalLevel*/) {}
    virtual void softCurrencySpend(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*count*/,
                                   int /*helperId*/) {}
    virtual void metaFarmEnter(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*soft*/) {}
    virtual void metaFarmLeave(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*soft*/) {}
    virtual void boosterGet(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*count*/, Text /*boostName*/,
                            Text /*reason*/) {}
    virtual void boosterSpent(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*count*/, Text /*boostName*/,
                              Text /*reason*/) {}
    virtual void coinsMismatch(double /*clientBalance*/, double /*serverBalance*/, Text /*packId*/, int /*checks*/) {}
    virtual void notEnoughCoins(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*price*/, int /*id*/,
                                double /*clientBalance*/, double /*serverBalance*/) {}

    // Purchases, banks, the wheel and gifts
    virtual void clickBoosterBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*name*/, int /*price*/) {
    }
    virtual void successBoosterBuy(unsigned /*level*/, Text /*unlimitedMode*/, Text /*levelType*/, Text /*name*/,
                                   Text /*place*/, int /*price*/, int /*count*/) {}
    virtual void clickLivesBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*itemKind*/) {}
    virtual void successLivesBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*place*/, int /*price*/,
                                 int /*count*/) {}
    virtual void showContentLockerWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void clickUnlockBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void successUnlockBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*price*/,
                                  int /*count*/) {}
    virtual void successUnlock(int /*locker*/) {}
    virtual void clickCoinsBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*coins*/,
                               Text /*source*/) {}
    virtual void successCoinsBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*coins*/,
                                 Text /*packType*/, Text /*reason*/, Text /*skillGroup*/, double /*price*/ = 0,
                                 Text /*currencyCode*/ = "", Text /*receipt*/ = "", Text /*transactionId*/ = "",
                                 Text /*signature*/ = "", Text /*purchaseData*/ = "") {}
    virtual void purchaseProcessStart(Text /*packId*/) {}
    virtual void purchaseProcessSuccess(Text /*packId*/) {}
    virtual void purchaseProcessFailed(Text /*packId*/, int /*errorCode*/, Text /*errorMessage*/) {}
    virtual void purchaseProcessCancelled(Text /*packId*/, int /*errorCode*/) {}
    virtual void paymentResultDialogShow(const Value& /*packKind*/) {}
    virtual void trackBankOpen(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/,
                               Text /*bankType*/) {}
    virtual void showNoLifesWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showLivesBankWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void fortuneFree(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*kind*/, Text /*prize*/) {}
    virtual void fortunePay(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*price*/,
                            Text /*prize*/) {}
    virtual void giftFree(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*price*/, Text /*prize*/) {}
    virtual void giftCoins(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*price*/, Text /*prize*/) {
    }
};

} // namespace skyrowan
