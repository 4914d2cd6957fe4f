/*
 * Turns reports of coins, soft currency, boosters, purchases, banks, the wheel and gifts into
 * event records. A report can take two forms: named fields for trackMobile and a positional list
 * for trackAction. track takes both at once under a single event name and action type, so methods
 * whose two forms differ in either make two calls instead. Coin changes go through trackCoins, and
 * things bought for coins also through trackPurchaseForCoins. The methods keep nothing between
 * calls.
 */
#include "game/tracking/EconomyTracks.h"

#include "game/tracking/TrackEventType.h"
#include "game/tracking/Variables.h"

namespace skyrowan {

using enum TrackActionType;
using Name = TrackEventType;

void EconomyTracks::coinsGet(unsigned level, Text realm, Text levelType, double coins, Text reason, bool isBonusLevel) {
    // isBonusLevel has no field of its own: it serves only as an argument of unique, while realm
    // and levelType are passed on as given.
    trackCoins(Name::COINS_GET, unique(level, realm, isBonusLevel, false), realm, levelType, coins, reason);
}

void EconomyTracks::coinsSpend(unsigned level, Text realm, Text levelType, double coins, Text reason) {
    trackCoins(Name::COINS_SPEND, unique(level, realm), realm, levelType, coins, reason);
}

void EconomyTracks::softCurrencyGet(unsigned level, Text realm, Text levelType, double count, int optionalLevel) {
    // Two levels take part. level goes out unconverted as "maxLevel"; optionalLevel goes through
    // unique with the realm and becomes "puzzleLevel", which the list repeats as its second value.
    const unsigned puzzleLevel = unique(optionalLevel, realm);
    track({Name::SOFT_CURRENCY_GET, OTHER, {{"maxLevel", level}, {"puzzleLevel", puzzleLevel}, {"count", count}}},
          {convert({level, realm, levelType}), puzzleLevel, count});
}

void EconomyTracks::softCurrencySpend(unsigned level, Text realm, Text levelType, double count, int helperId) {
    // Unlike in softCurrencyGet, the level passes through unique in both forms, and levelType
    // through orDefault before convert joins the parts.
    track(
        {Name::SOFT_CURRENCY_SPEND, OTHER, {{"level", unique(level, realm)}, {"count", count}, {"helperId", helperId}}},
        {convert({unique(level, realm), realm, orDefault(levelType)}), count, helperId});
}

void EconomyTracks::metaFarmEnter(unsigned level, Text realm, Text levelType, double soft) {
    // Entering and leaving record the amount given by the caller and differ only in name. No
    // difference is worked out here, so a change over one visit has to be read from the two
    // records.
    track({Name::META_FARM_ENTER, OTHER, {{"level", unique(level, realm)}, {"soft", soft}}},
          {convert({unique(level, realm), realm, orDefault(levelType)}), soft});
}

void EconomyTracks::metaFarmLeave(unsigned level, Text realm, Text levelType, double soft) {
    track({Name::META_FARM_LEAVE, OTHER, {{"level", unique(level, realm)}, {"soft", soft}}},
          {convert({unique(level, realm), realm, orDefault(levelType)}), soft});
}

void EconomyTracks::boosterGet(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason) {
    // boosterSpent builds the same fields in the same order. Change both together, or boosters got
    // and spent can no longer be compared value by value.
    track({Name::BOOSTER_GET,
           OTHER,
           {{"level", unique(level, realm)}, {"count", count}, {"boostName", boostName}, {"reason", reason}}},
          {convert({unique(level, realm), realm, levelType}), count, boostName, reason});
}

void EconomyTracks::boosterSpent(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason) {
    track({Name::BOOSTER_SPENT,
           OTHER,
           {{"level", unique(level, realm)}, {"count", count}, {"boostName", boostName}, {"reason", reason}}},
          {convert({unique(level, realm), realm, levelType}), count, boostName, reason});
}

void EconomyTracks::coinsMismatch(double clientBalance, double serverBalance, Text packId, int checks) {
    // Only a positional list is sent, so order alone tells the two balances apart: client first,
    // then server.
    trackAction(Name::COINS_MISMATCH, OTHER, {clientBalance, serverBalance, packId, checks});
}

void EconomyTracks::notEnoughCoins(unsigned level, Text realm, Text levelType, int price, int id, double clientBalance,
                                   double serverBalance) {
    // The balances keep the order used in coinsMismatch, client before server, and stand after
    // price and id.
    trackAction(Name::NOT_ENOUGH_COINS, OTHER,
                {convert({unique(level, realm), realm, levelType}), price, id, clientBalance, serverBalance});
}

void EconomyTracks::clickBoosterBuy(unsigned level, Text realm, Text levelType, Text name, int price) {
    track({Name::CLICK_BOOSTER_BUY, IN_APP_PURCHASE, {{"level", unique(level)}, {"name", name}, {"price", price}}},
          {levelText(level, realm, levelType), name, price});
}

void EconomyTracks::successBoosterBuy(unsigned level, Text unlimitedMode, Text levelType, Text name, Text place,
                                      int price, int count) {
    // Two records go out under one name, and they take the numbers in opposite order: for 3
    // boosters at a price of 900, this call gets 3, 900 and the list below ends in 900, 3. Both
    // are int, so a mix-up would still compile.
    trackPurchaseForCoins(Name::SUCCESS_BOOSTER_BUY, name, Variables::PurchaseType::BOOSTERS, count, price, level);
    trackAction(Name::SUCCESS_BOOSTER_BUY, IN_APP_PURCHASE,
                {levelText(level, unlimitedMode, levelType), name, place, place, price, count});
}

void EconomyTracks::clickLivesBuy(unsigned level, Text realm, Text levelType, Text itemKind) {
    trackAction(Name::CLICK_LIVES_BUY, IN_APP_PURCHASE, {levelText(level, realm, levelType), itemKind});
}

void EconomyTracks::successLivesBuy(unsigned level, Text realm, Text levelType, Text place, int price, int count) {
    // std::abs drops the sign for the purchase record only: a count of -5 is recorded as 5 here,
    // while the list below keeps -5.
    trackPurchaseForCoins(Name::SUCCESS_LIVES_BUY, "lives", Variables::PurchaseType::LIVES, std::abs(count), price,
                          level);
    trackAction(Name::SUCCESS_LIVES_BUY, IN_APP_PURCHASE,
                {levelText(level, realm, levelType), place, "", price, count});
}

void EconomyTracks::showContentLockerWindow(unsigned level, Text realm, Text levelType) {
    trackAction(Name::SHOW_CONTENT_LOCKER_WINDOW, IN_APP_PURCHASE, {levelText(level, realm, levelType)});
}

void EconomyTracks::clickUnlockBuy(unsigned level, Text realm, Text levelType) {
    trackAction(Name::CLICK_UNLOCK_BUY, IN_APP_PURCHASE, {levelText(level, realm, levelType)});
}

void EconomyTracks::successUnlockBuy(unsigned level, Text realm, Text levelType, int price, int count) {
    // The level number serves as the name of the thing bought, so an unlock at level 40 is
    // recorded as "40". This record and the next have different event names.
    trackPurchaseForCoins(Name::CONTENT_LOCK_COINS, std::to_string(level), Variables::PurchaseType::UNLOCKS, count,
                          price, level);
    // price and count stand fourth and fifth, as in the list of successLivesBuy; removing a value
    // before them would shift both.
    trackAction(Name::SUCCESS_UNLOCK_BUY, IN_APP_PURCHASE, {levelText(level, realm, levelType), "", "", price, count});
}

void EconomyTracks::successUnlock(int locker) {
    // The locker number itself is sent as "level", without passing through unique.
    trackMobile({Name::CONTENT_LOCK_COMPLETE, OTHER, {{"level", locker}}});
}

void EconomyTracks::clickCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text source) {
    trackAction(Name::CLICK_COINS_BUY, CLICK, {levelText(level, realm, levelType), coins, source});
}

void EconomyTracks::successCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text packType,
                                    Text reason, Text skillGroup, double price, Text currencyCode, Text receipt,
                                    Text transactionId, Text signature, Text purchaseData) {
    // The price, currency, receipt, transaction id, signature and purchase data go into the named
    // fields only. The coins are text there, so 500 becomes "500", but stay a number in the list.
    // reason travels as "reference" and skillGroup as "s".
    track({Name::SUCCESS_COINS_BUY,
           PURCHASE,
           {{"level", unique(level)},
            {"packType", packType},
            {"inAppPrice", price},
            {"inAppName", std::to_string(coins)},
            {"s", skillGroup},
            {"currencyCode", currencyCode},
            {"reference", reason},
            {"receipt", receipt},
            {"transactionId", transactionId},
            {"signature", signature},
            {"purchaseData", purchaseData}}},
          {levelText(level, realm, levelType), coins, packType, reason, skillGroup});
}

void EconomyTracks::purchaseProcessStart(Text packId) {
    // In the four purchaseProcess reports packId is the only link between a start and its outcome.
    // Nothing here checks that a start came first.
    trackMobile({Name::PURCHASE_PROCESS_START, OTHER, {{"packId", packId}}});
}

void EconomyTracks::purchaseProcessSuccess(Text packId) {
    trackMobile({Name::PURCHASE_PROCESS_SUCCESS, OTHER, {{"packId", packId}}});
}

void EconomyTracks::purchaseProcessFailed(Text packId, int errorCode, Text errorMessage) {
    trackMobile({Name::PURCHASE_PROCESS_FAILED,
                 OTHER,
                 {{"packId", packId}, {"errorCode", errorCode}, {"errorMessage", errorMessage}}});
}

void EconomyTracks::purchaseProcessCancelled(Text packId, int errorCode) {
    trackMobile({Name::PURCHASE_PROCESS_CANCELLED, OTHER, {{"packId", packId}, {"errorCode", errorCode}}});
}

void EconomyTracks::paymentResultDialogShow(const Value& packKind) {
    trackAction(Name::DELAYED_PURCHASE_SHOW, PURCHASE, {packKind});
}

void EconomyTracks::trackBankOpen(unsigned level, Text /*realm*/, Text levelType, Text reason, Text bankType) {
    // The realm is not recorded. convert gets just two parts here, the level number and the level
    // type, where the other reports of this class give it three.
    track({Name::BANK_OPEN, EMPTY, {{"level", unique(level)}, {"reason", reason}, {"bankType", bankType}}},
          {convert({unique(level), levelType}), reason, bankType});
}

void EconomyTracks::showNoLifesWindow(unsigned level, Text realm, Text levelType) {
    // The named form is a PURCHASE and the list an IN_APP_PURCHASE. track takes one action type
    // for both, hence the two calls; showLivesBankWindow does the same.
    trackMobile({Name::SHOW_NO_LIFES_WINDOW, PURCHASE, {{"level", unique(level)}}});
    trackAction(Name::SHOW_NO_LIFES_WINDOW, IN_APP_PURCHASE, {levelText(level, realm, levelType)});
}

void EconomyTracks::showLivesBankWindow(unsigned level, Text realm, Text levelType) {
    trackMobile({Name::SHOW_LIVES_BANK_WINDOW, PURCHASE, {{"level", unique(level)}}});
    trackAction(Name::SHOW_LIVES_BANK_WINDOW, IN_APP_PURCHASE, {levelText(level, realm, levelType)});
}

void EconomyTracks::fortuneFree(unsigned level, Text realm, Text levelType, Text kind, Text prize) {
    // Free and paid spins share the name FORTUNE in the named form and are told apart by "reason";
    // the list form has a name for each. The level and kind appear only in the list.
    trackMobile({Name::FORTUNE, OTHER, {{"award", prize}, {"reason", "free"}, {"price", 0}}});
    trackAction(Name::FORTUNE_FREE, OTHER, {levelText(level, realm, orDefault(levelType)), kind, prize});
}

void EconomyTracks::fortunePay(unsigned level, Text realm, Text levelType, unsigned price, Text prize) {
    trackMobile({Name::FORTUNE, PURCHASE, {{"award", prize}, {"reason", "pay"}, {"price", price}}});
    trackAction(Name::FORTUNE_PAY, PURCHASE, {levelText(level, realm, orDefault(levelType)), price, prize});
}

void EconomyTracks::giftFree(unsigned level, Text realm, Text levelType, Text price, Text prize) {
    // price is text in this report and goes only into the list. The named form has a fixed 0, so
    // "price" stays a number, as it is in giftCoins.
    trackMobile({Name::GIFT, IN_APP_PURCHASE, {{"level", unique(level)}, {"prize", prize}, {"price", 0}}});
    trackAction(Name::GIFT_FREE, IN_APP_PURCHASE, {levelText(level, realm, orDefault(levelType)), price, prize});
}

void EconomyTracks::giftCoins(unsigned level, Text realm, Text levelType, unsigned price, Text prize) {
    // The fields are those of a free gift, but with the real price: 200 appears as 200 in both
    // forms.
    trackMobile({Name::GIFT, IN_APP_PURCHASE, {{"level", unique(level)}, {"prize", prize}, {"price", price}}});
    trackAction(Name::GIFT_COINS, IN_APP_PURCHASE, {levelText(level, realm, orDefault(levelType)), price, prize});
}

} // namespace skyrowan
