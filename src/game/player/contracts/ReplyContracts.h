#pragma once

#include "game/player/contracts/BaseResponseContract.h"
#include "game/player/contracts/ItemContract.h"

namespace skyrowan {

/// The answer to a request to play a level.
class PlayGameContract : public Record<PlayGameContract, BaseResponseContract> {
public:
    static void describe(Members<PlayGameContract>& members);

    /// The level, in the form of the level files.
    Value data;
    Value msg;
    /// The balance after a bonus level was paid for.
    double coin = NOT_A_NUMBER;
};

/// The shop's catalogue.
class GetItemsContract : public Record<GetItemsContract, BaseResponseContract> {
public:
    static void describe(Members<GetItemsContract>& members);

    Value groups;
    Value items_package;
    Value items_prices;
    Value exchangeHCItems;
    Value softItems;
    Value items = Value::list();
};

/// The levels of a realm, in the form of the level files.
class GetInfoLevelsContract : public Record<GetInfoLevelsContract, BaseResponseContract> {
public:
    static void describe(Members<GetInfoLevelsContract>& members);

    Value levels = Value::list();
};

/// The answer to opening the time-bonus chest.
class TimeBonusRespondContract : public Record<TimeBonusRespondContract, BaseResponseContract> {
public:
    static constexpr std::string_view GIFT_TYPE_COINS = "coins";
    static constexpr std::string_view GIFT_TYPE_ITEM = "item";

    static void describe(Members<TimeBonusRespondContract>& members);

    /// Of the next paid opening.
    int price = 0;
    std::string type{GIFT_TYPE_COINS};
    int count = 0;
    int id = -1;
    /// The balance after a gift of coins.
    int currency = -1;
    /// The player's items after a gift of an item; otherwise none.
    ItemList items;
};

/// The balances that a synchronisation reports.
class UserCurrencySyncContract : public Record<UserCurrencySyncContract> {
public:
    static constexpr double NOT_REPORTED = -1;

    static void describe(Members<UserCurrencySyncContract>& members);

    double hardCurrency = 0;
    double softCurrency = 0;
};

} // namespace skyrowan
