/*
 * Pairs the fields of a CurrencyItem with text names through Members, and gives the order of two
 * items in a list. Both functions are static and share no state.
 */
#include "game/shop/billing/CurrencyItem.h"

namespace skyrowan {

void CurrencyItem::describe(Members<CurrencyItem>& members) {
    members.field("id", &CurrencyItem::id);
    members.field("type", &CurrencyItem::type);
    members.field("value", &CurrencyItem::value);
    members.field("cost", &CurrencyItem::cost);
    members.field("bonus", &CurrencyItem::bonus);
    members.field("iapKey", &CurrencyItem::iapKey);
    members.field("iapTitle", &CurrencyItem::iapTitle);
    members.field("iapDescription", &CurrencyItem::iapDescription);
    members.field("iapPrice", &CurrencyItem::iapPrice);
    members.field("iapType", &CurrencyItem::iapType);
    members.field("bonusValue", &CurrencyItem::bonusValue);
    members.field("productMarker", &CurrencyItem::productMarker);
    members.field("configPackValue", &CurrencyItem::configPackValue);
    members.field("isFree", &CurrencyItem::isFree);
    members.field("currencyCode", &CurrencyItem::currencyCode);
    members.field("spins", &CurrencyItem::spins);
    members.field("discount", &CurrencyItem::discount);
    members.field("bonusBoosters", &CurrencyItem::bonusBoosters);
    members.field("soft", &CurrencyItem::soft);
    members.field("bonusSoft", &CurrencyItem::bonusSoft);
    members.field("oldPrice", &CurrencyItem::oldPrice);
    members.field("iapOldPrice", &CurrencyItem::iapOldPrice);
}

// The result is a sign, not a truth value: -1 and 1 both convert to true, so a sort that takes a
// bool predicate has to test for less than zero.
int CurrencyItem::compare(const CurrencyItem& a, const CurrencyItem& b) {
    if (a.isFree || b.isFree) {
        return a.isFree ? -1 : 1;
    }
    if (a.value == b.value) {
        return 0;
    }
    // Dearer goes first: with values 4.99 and 0.99 this gives -1, and with the two swapped it
    // gives 1.
    return a.value < b.value ? 1 : -1;
}

} // namespace skyrowan
