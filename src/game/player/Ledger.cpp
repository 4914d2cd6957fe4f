/*
 * Converts book entries to and from their saved form, and lets a Trade gather lines that change
 * nothing until commit hands the whole trade to the context's Ledger. Each builder call appends to
 * the trade and returns it, so calls chain and their order is the order of the lines.
 */
#include "game/player/Ledger.h"

#include "game/player/contracts/ItemContract.h"
#include "game/session/Context.h"

namespace skyrowan {

Value Ledger::Entry::toValue() const {
    return Value::map({{"what", what}, {"amount", amount}, {"why", why}, {"balance", balance}});
}

// Reads the same four keys that toValue writes; the two must change together.
Ledger::Entry Ledger::Entry::of(const Value& value) {
    return {value["what"].toString(), value["amount"].toNumber(), value["why"].toString(), value["balance"].toNumber()};
}

std::string_view Ledger::nameOf(Purse purse) {
    switch (purse) {
    case Purse::Coins:
        return "coins";
    case Purse::Soft:
        return "soft";
    case Purse::Lives:
        return "lives";
    }
    return {};
}

Ledger::Trade& Ledger::Trade::charge(Purse purse, double amount) {
    // The price is stored negated and marked as a charge: charging 30 makes a line of -30.
    _lines.push_back({purse, -amount, nullptr, Match::Id, {}, true});
    return *this;
}

Ledger::Trade& Ledger::Trade::grant(Purse purse, double amount) {
    _lines.push_back({purse, amount, nullptr});
    return *this;
}

Ledger::Trade& Ledger::Trade::grantItem(const ItemContract& kind, int count, Match match) {
    // A count of 0 or less adds no line, and the chain goes on.
    if (count > 0) {
        _lines.push_back(
            {Purse::Coins, static_cast<double>(count), ItemContract::of(kind.id, 0, kind.type, kind.relation), match});
    }
    return *this;
}

Ledger::Trade& Ledger::Trade::deliver(std::function<void(StartGameContract&)> goods) {
    _lines.push_back({Purse::Coins, 0, nullptr, Match::Id, std::move(goods)});
    return *this;
}

bool Ledger::Trade::commit() {
    return context().get<Ledger>().commit(*this);
}

} // namespace skyrowan
