#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// An offer of soft currency for coins.
// TODO(shop): check against the manager's needs.
class CurrencyExchangeItem : public Record<CurrencyExchangeItem> {
public:
    static void describe(Members<CurrencyExchangeItem>& members) {
        members.field("id", &CurrencyExchangeItem::id);
        members.field("price", &CurrencyExchangeItem::price);
        members.field("sc", &CurrencyExchangeItem::sc);
        members.field("scBonus", &CurrencyExchangeItem::scBonus);
    }

    std::string id;
    double price = 0;
    double sc = 0;
    double scBonus = 0;
};

} // namespace skyrowan
