#pragma once

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "game/records/save/SharedList.h"
#include "game/session/Service.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class ItemContract;
class StartGameContract;

/// The one owner of the save's balances: coins, soft currency, lives and the units of items. Nothing else changes
/// them. Every grant and every charge is an entry of the book (what, how much, why), kept in the save beside the
/// balances, so that the turn's transaction writes the entry, the price and the goods together or not at all.
///
/// ```cpp
/// Ledger& ledger = context().get<Ledger>();
/// if (!ledger.charge(Ledger::COINS, price, "buyUnlock")) {
///     return; // not enough coins: nothing changed
/// }
/// Ledger::Trade trade("buyItem 12");
/// trade.charge(Ledger::COINS, price).grantItem(kind, 3).deliver([](StartGameContract& save) { ... });
/// if (!trade.commit()) { ... }
/// ```
/// Each write of the save that changes a balance or an item count is told on the bus as `CHANGED`, which the player's
/// model follows; the screens show the model, so no screen keeps a number of its own.
///
/// It is a service of the context, which the save's ledger answers (`SaveLedger`, given by `assembleContext`); in a
/// context not given its answer, these harmless answers stand: nothing is booked, a charge is never covered, and every
/// balance is 0.
class Ledger : public Service {
public:
    /// A balance, the lives or an item count of the save has changed; the data lists the names of the book that did.
    static constexpr auto CHANGED = EventName{"Ledger::CHANGED"};

    /// A balance of the save. The units of an item are booked as "item N".
    enum class Purse { Coins, Soft, Lives };
    static constexpr Purse COINS = Purse::Coins;
    static constexpr Purse SOFT = Purse::Soft;
    static constexpr Purse LIVES = Purse::Lives;

    /// How a grant of an item finds the record that takes it.
    enum class Match {
        /// The first record of the id.
        Id,
        /// The record of the id and the same relation.
        IdAndRelation,
    };

    /// One line of the book. `amount` is above 0 for a grant and below for a charge; `balance` is what the purse
    /// held after it.
    struct Entry {
        std::string what;
        double amount = 0;
        std::string why;
        double balance = 0;

        Value toValue() const;
        static Entry of(const Value& value);
    };

    /// The book keeps this many of the newest entries.
    static constexpr std::size_t BOOK_LENGTH = 200;

    virtual ~Ledger() = default;

    /// Adds to the purse; an amount that is not above 0 books nothing.
    virtual void grant(Purse /*purse*/, double /*amount*/, std::string_view /*why*/) {}
    /// Takes from the purse when it covers the amount; false, and nothing changed, when it does not.
    virtual bool charge(Purse /*purse*/, double /*amount*/, std::string_view /*why*/) { return false; }
    /// Brings the purse to a balance (not below 0) that a caller has worked out, and books the difference.
    virtual void settle(Purse /*purse*/, double /*balance*/, std::string_view /*why*/) {}

    /// The count of lives the player now has, with the rules of lives: a decrease is ignored while the lives are
    /// unlimited, and the regeneration starts or stops. The change, if any, is booked.
    virtual void setLives(int /*lives*/, std::string_view /*why*/) {}
    /// Books a line of nothing: something that would have added to the purse found it full and gave none. The book
    /// tells it apart from an event that never happened.
    virtual void bookNothing(Purse /*purse*/, std::string_view /*why*/) {}

    /// Adds units of an item; `kind` gives its id, and the type and relation of a record that has to be made.
    virtual void grantItem(const ItemContract& /*kind*/, int /*count*/, std::string_view /*why*/,
                           Match /*match*/ = Match::Id) {}
    /// Takes one unit for each id listed, from the newest record of that id; a record that is used up goes.
    virtual void spendItems(std::vector<int> /*ids*/, std::string_view /*why*/) {}

    /// Makes a save that came from elsewhere (a server's answer, a merge) the live one, with no balance below 0, and
    /// books how it differs from what the live save held.
    virtual void adopt(StartGameContract* /*contract*/, std::string_view /*why*/) {}

    /// The save has been read; before that a balance asked for would read it.
    virtual bool isOpen() { return false; }
    /// The balance of a purse in the save.
    virtual double balance(Purse /*purse*/) { return 0; }
    /// The save's records of items, which the player's model shares.
    virtual ItemList items() { return {}; }
    /// The units of an item that the save holds, over all its records.
    virtual int itemCount(int /*itemId*/) { return 0; }
    /// The newest entries, oldest first.
    virtual std::vector<Entry> book() { return {}; }
    /// The name of a purse in the book: "coins", "soft", "lives".
    static std::string_view nameOf(Purse purse);

    /// Several lines and the goods that are no balance, put into the save together, in the order they were added,
    /// or not at all: a trade whose charge is not covered, or whose goods throw, leaves the save as it was.
    class Trade {
    public:
        explicit Trade(std::string why) : _why(std::move(why)) {}

        Trade& charge(Purse purse, double amount);
        Trade& grant(Purse purse, double amount);
        Trade& grantItem(const ItemContract& kind, int count, Match match = Match::Id);
        /// Runs in the commit, in its place among the lines, with the live save.
        Trade& deliver(std::function<void(StartGameContract&)> goods);
        /// False when a charge is not covered; then nothing has changed. The context's ledger commits it.
        bool commit();

        struct Line {
            Purse purse = Purse::Coins;
            double amount = 0;
            Ref<ItemContract> kind;
            Match match = Match::Id;
            std::function<void(StartGameContract&)> goods;
            bool isCharge = false;
        };
        const std::string& why() const { return _why; }
        const std::vector<Line>& lines() const { return _lines; }

    private:
        std::string _why;
        std::vector<Line> _lines;
    };

    /// Puts the trade into the save, or nothing of it when a charge is not covered (false).
    virtual bool commit(const Trade& /*trade*/) { return false; }

    /// Books, as "unbooked", any change of a balance that reached the save past the ledger, and tells what changed;
    /// the save calls it at each write, so that the book always adds up to the balances.
    virtual void review(const StartGameContract& /*save*/) {}
    /// Forgets the balances that it knew, for a save that starts over.
    virtual void forget() {}
};

} // namespace skyrowan
