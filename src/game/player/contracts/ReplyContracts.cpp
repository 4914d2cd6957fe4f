/*
 * Binds the server's answers to typed records, one describe() for each kind of answer. The strings
 * are the keys of the answer, so they must keep their spelling even if a member is renamed. A key
 * that is absent leaves the member's default, and some defaults are chosen to show that.
 */
#include "game/player/contracts/ReplyContracts.h"

namespace skyrowan {

void PlayGameContract::describe(Members<PlayGameContract>& members) {
    members.field("data", &PlayGameContract::data);
    members.field("msg", &PlayGameContract::msg);
    // Starts as NaN, so a missing balance differs from a balance of 0; test for it with an isnan
    // check, since NaN equals nothing, itself included.
    members.field("coin", &PlayGameContract::coin);
}

void GetItemsContract::describe(Members<GetItemsContract>& members) {
    members.field("groups", &GetItemsContract::groups);
    members.field("items_package", &GetItemsContract::items_package);
    members.field("items_prices", &GetItemsContract::items_prices);
    members.field("exchangeHCItems", &GetItemsContract::exchangeHCItems);
    members.field("softItems", &GetItemsContract::softItems);
    members.field("items", &GetItemsContract::items).asList();
}

void GetInfoLevelsContract::describe(Members<GetInfoLevelsContract>& members) {
    members.field("levels", &GetInfoLevelsContract::levels).asList();
}

void TimeBonusRespondContract::describe(Members<TimeBonusRespondContract>& members) {
    members.field("price", &TimeBonusRespondContract::price);
    members.field("type", &TimeBonusRespondContract::type);
    members.field("count", &TimeBonusRespondContract::count);
    members.field("id", &TimeBonusRespondContract::id);
    // The default of -1 is no possible balance, unlike 0.
    members.field("currency", &TimeBonusRespondContract::currency);
    members.field("items", &TimeBonusRespondContract::items);
}

void UserCurrencySyncContract::describe(Members<UserCurrencySyncContract>& members) {
    members.field("hardCurrency", &UserCurrencySyncContract::hardCurrency);
    members.field("softCurrency", &UserCurrencySyncContract::softCurrency);
}

} // namespace skyrowan
