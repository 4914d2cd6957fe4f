#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// An offer of soft currency for coins.
class CurrencyExchangeItem : public Record<CurrencyExchangeItem> {
public:
    static void describe(Members<CurrencyExchangeItem>& members) {
        members.field("id", &CurrencyExchangeItem::id);
        members.field("price", &CurrencyExchangeItem::price);
        members.field("discount", &CurrencyExchangeItem::discount);
        members.field("sc", &CurrencyExchangeItem::sc);
        members.field("scBonus", &CurrencyExchangeItem::scBonus);
        members.field("marker", &CurrencyExchangeItem::marker);
    }

    std::string id = "0";
    double price = 0;
    /// In percent, for display.
    double discount = 0;
    /// The soft currency, and what is given on top of it.
    double sc = 0;
    double scBonus = 0;
    /// The label of its row in the bank.
    int marker = 0;
};

} // namespace skyrowan
