/*
 * Changes the balances and items of the live save and notes the changes in a book of limited
 * length, kept in the store. A grant or charge becomes a `Trade`, which `commit` checks for cover,
 * applies line by line and then writes, putting things back if a line throws. `known` holds the
 * balances that the book accounts for, and `review` books whatever the save holds beyond them. A
 * change made here must therefore pass through `enter`, or the next review would book it a second
 * time.
 */
#include "game/player/SaveLedger.h"

#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/LiveSave.h"
#include "game/player/save/SaveSteps.h"
#include "game/player/save/SavedLivesAndDailyBonus.h"
#include "game/session/Context.h"
#include "game/shell/storage/LocalStorage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace skyrowan {
namespace {

constexpr auto BOOK_KEY = "ledger";

double read(const StartGameContract& save, Ledger::Purse purse) {
    switch (purse) {
    case Ledger::Purse::Coins:
        return save.game->currency;
    case Ledger::Purse::Soft:
        return save.game->soft;
    case Ledger::Purse::Lives:
        return save.game->lives;
    }
    return 0;
}

void put(StartGameContract& save, Ledger::Purse purse, double balance) {
    switch (purse) {
    case Ledger::Purse::Coins:
        save.game->currency = balance;
        break;
    case Ledger::Purse::Soft:
        save.game->soft = balance;
        break;
    case Ledger::Purse::Lives:
        save.game->lives = toInt32(balance);
        break;
    }
}

std::string itemName(int itemId) {
    return "item " + std::to_string(itemId);
}

// One id can stand in several records with different relations, so the units are added up: records
// of 2 and 3 give 5. A null list or record counts as nothing.
int countOf(const ItemList& items, int itemId) {
    int count = 0;
    if (items) {
        for (const ItemContract* item : *items) {
            count += item && item->id == itemId ? item->value : 0;
        }
    }
    return count;
}

/// What the ledger remembers of its game's save, which each context keeps for its own game.
struct Memory : UnkeyedObject {
    /// What the ledger knows the save to hold, by the names of the book; empty before the first write.
    std::map<std::string, double> known;
    /// The balances as the bus was last told of them, and the list of items that they were counted in, which the
    /// player's model shares: a save that takes another list tells it, whatever its counts.
    std::map<std::string, double> told;
    // Weak, so that remembering the list does not keep it alive. Once the list is gone this locks
    // to null, which differs from any live list.
    std::weak_ptr<ItemList::element_type> toldItems;
};

Memory& memory() {
    return context().one<Memory>();
}

// The three purses are entered whatever they hold, so the result is never empty. That is what lets
// an empty `known` mean that nothing has been learnt yet.
std::map<std::string, double> balancesOf(const StartGameContract& save) {
    std::map<std::string, double> balances;
    for (const Ledger::Purse purse : {Ledger::COINS, Ledger::SOFT, Ledger::LIVES}) {
        balances[std::string(Ledger::nameOf(purse))] = read(save, purse);
    }
    for (const ItemContract* item : save.items ? *save.items : std::vector<Ref<ItemContract>>{}) {
        if (item) {
            balances[itemName(item->id)] += item->value;
        }
    }
    return balances;
}

/// Appends to the book in the store, beside the save, so that both reach the disk in one transaction.
void appendLine(const Ledger::Entry& entry) {
    Value entries = LocalStorage::getArray(BOOK_KEY);
    if (!entries.isList()) {
        entries = Value::list();
    }
    entries.push(entry.toValue());
    ValueList& lines = entries.editItems();
    // New lines are added at the end, so the excess is cut from the front: one line past the limit
    // drops the oldest one.
    if (lines.size() > Ledger::BOOK_LENGTH) {
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(Ledger::BOOK_LENGTH));
    }
    LocalStorage::saveArray(BOOK_KEY, entries);
}

void append(std::string what, double amount, std::string_view why, double balance) {
    if (amount != 0) {
        appendLine(Ledger::Entry{std::move(what), amount, std::string(why), balance});
    }
}

// Expects the save to be changed already and takes the balance after the change. An empty `known`
// stays empty: with a single balance in it, it would pass for complete, and the next comparison
// would book all the other balances in full as gains.
void enter(std::string what, double amount, std::string_view why, double balance) {
    if (auto& known = memory().known; !known.empty()) {
        known[what] = balance;
    }
    append(std::move(what), amount, why, balance);
}

/// Books each balance that differs from what the ledger knew; the first time, only learns them.
void bookDifferences(const StartGameContract& save, std::string_view why) {
    std::map<std::string, double> now = balancesOf(save);
    std::map<std::string, double>& known = memory().known;
    if (!known.empty()) {
        for (const auto& [what, held] : known) {
            // A name that the save no longer holds is compared as 0, so an item that vanished with
            // 3 units is booked as -3.
            now.try_emplace(what, 0);
        }
        for (const auto& [what, balance] : now) {
            const auto before = known.find(what);
            const double was = before == known.end() ? 0 : before->second;
            // The difference of two NaNs is NaN, which is not 0, so without this test a balance
            // that stays NaN would add a line at every comparison.
            if (!(std::isnan(balance) && std::isnan(was))) {
                append(what, balance - was, why, balance);
            }
        }
    }
    known = std::move(now);
}

// NaN does not equal itself, so the second test keeps an unchanged NaN from being told as a change
// each time.
bool isSame(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// Tells the bus which balances differ from what it was last told; nothing when none does.
void tellChanges(const StartGameContract& save) {
    std::map<std::string, double> now = balancesOf(save);
    Memory& kept = memory();
    Value changed = Value::list();
    for (const auto& [what, balance] : now) {
        const auto before = kept.told.find(what);
        if (before == kept.told.end() || !isSame(before->second, balance)) {
            changed.push(what);
        }
    }
    // Names that were told before and are gone now; the loop above sees only what the save still
    // holds.
    for (const auto& [what, balance] : kept.told) {
        if (!now.contains(what)) {
            changed.push(what);
        }
    }
    if (kept.toldItems.lock() != save.items) {
        changed.push("items");
    }
    // Remembered before the dispatch, so that a listener that leads back here is not told of the
    // same change again.
    kept.told = std::move(now);
    kept.toldItems = save.items;
    if (changed.size() > 0) {
        context().bus().dispatch(Ledger::CHANGED, changed);
    }
}

void step(std::string_view name) {
    context().get<SaveSteps>().ledgerStep(name);
}

void addToPurse(StartGameContract& save, Ledger::Purse purse, double amount, std::string_view why) {
    const double balance = read(save, purse) + amount;
    put(save, purse, balance);
    // Read back from the save, since lives are stored as an int and may differ from the sum.
    // `known` must hold what the save holds.
    enter(std::string(Ledger::nameOf(purse)), amount, why, read(save, purse));
}

void addUnits(StartGameContract& save, const ItemContract& kind, int count, Ledger::Match match, std::string_view why) {
    if (!save.items) {
        save.items = makeSharedList<ItemContract>();
    }
    // With `Match::Id` the id is enough; otherwise the relation must agree too, and a grant under
    // a new relation adds a second record for the id.
    const auto isSame = [&](const ItemContract& held) {
        return held.id == kind.id && (match == Ledger::Match::Id || held.relation == kind.relation);
    };
    if (const Ref<ItemContract> held = findIn(save.items, isSame)) {
        held->value += count;
    } else {
        save.items->push_back(ItemContract::of(kind.id, count, kind.type, kind.relation));
    }
    // The balance covers all records of the id, as in `balancesOf`. With 2 units under another
    // relation, a grant of 3 is booked as 3 with a balance of 5.
    enter(itemName(kind.id), count, why, countOf(save.items, kind.id));
}

/// A copy of what a trade may change, to put back when its goods fail.
struct Snapshot {
    explicit Snapshot(const StartGameContract& save)
        : coins(save.game->currency), soft(save.game->soft), lives(save.game->lives),
          book(LocalStorage::getArray(BOOK_KEY)), balances(memory().known) {
        items.reserve(save.items ? save.items->size() : 0);
        // A grant raises the count inside the held record itself, so the pointers alone would not
        // preserve it. The copies hold the old counts, and the originals say which records to give
        // them back to.
        for (const Ref<ItemContract>& item : save.items ? *save.items : std::vector<Ref<ItemContract>>{}) {
            items.push_back(item ? ItemContract::of(item->id, item->value, item->type, item->relation) : nullptr);
            originals.push_back(item);
        }
    }

    void restore(StartGameContract& save) const {
        save.game->currency = coins;
        save.game->soft = soft;
        save.game->lives = lives;
        // The records keep their identity, since the player's list shares them.
        ItemList list = save.items ? save.items : makeSharedList<ItemContract>();
        // The list is emptied and refilled, not exchanged, so whoever shares it sees the restored
        // items. Records added by the trade drop out, and removed ones return.
        list->clear();
        for (std::size_t i = 0; i < originals.size(); ++i) {
            if (const Ref<ItemContract>& original = originals[i]) {
                original->value = items[i]->value;
            }
            list->push_back(originals[i]);
        }
        save.items = list;
        LocalStorage::saveArray(BOOK_KEY, book.isList() ? book : Value::list());
        // Without this the next review would take the undoing itself for an unbooked change.
        memory().known = balances;
    }

    double coins;
    double soft;
    int lives;
    Value book;
    std::map<std::string, double> balances;
    std::vector<Ref<ItemContract>> items;
    std::vector<Ref<ItemContract>> originals;
};

} // namespace

void SaveLedger::grant(Purse purse, double amount, std::string_view why) {
    // Written as a negation so that NaN is turned away together with 0 and negative amounts.
    if (!(amount > 0)) {
        return;
    }
    commit(Trade(std::string(why)).grant(purse, amount));
}

bool SaveLedger::charge(Purse purse, double amount, std::string_view why) {
    return commit(Trade(std::string(why)).charge(purse, amount));
}

void SaveLedger::settle(Purse purse, double balance, std::string_view why) {
    StartGameContract& save = LiveSave::held();
    // A negative balance becomes 0, and so does NaN, because `std::max` keeps its first argument
    // when the comparison fails. With 120 held and 100 given, the line booked is -20.
    const double target = std::max(0.0, balance);
    const double amount = target - read(save, purse);
    put(save, purse, target);
    enter(std::string(nameOf(purse)), amount, why, target);
    LiveSave::writeClamped();
}

void SaveLedger::setLives(int lives, std::string_view why) {
    StartGameContract& save = LiveSave::held();
    // Read ahead of `prepareLives`, so that the amount booked spans whatever that call does to the
    // lives. When it answers false, nothing is booked or written here.
    const int before = save.game->lives;
    if (SavedLivesAndDailyBonus::prepareLives(lives)) {
        put(save, Purse::Lives, lives);
        enter(std::string(nameOf(Purse::Lives)), save.game->lives - before, why, save.game->lives);
        LiveSave::write();
    }
}

void SaveLedger::bookNothing(Purse purse, std::string_view why) {
    // Goes straight to `appendLine`, because `append` drops an amount of 0.
    appendLine(Entry{std::string(nameOf(purse)), 0, std::string(why), read(LiveSave::held(), purse)});
}

void SaveLedger::grantItem(const ItemContract& kind, int count, std::string_view why, Match match) {
    commit(Trade(std::string(why)).grantItem(kind, count, match));
}

void SaveLedger::spendItems(std::vector<int> ids, std::string_view why) {
    StartGameContract& save = LiveSave::held();
    const ItemList items = save.items;
    if (!items) {
        return;
    }
    // Runs from the back, so that erasing a record does not shift those still to be visited.
    for (std::size_t i = items->size(); i-- > 0;) {
        const Ref<ItemContract> item = (*items)[i];
        const auto listed = item ? std::ranges::find(ids, item->id) : ids.end();
        if (listed == ids.end()) {
            continue;
        }
        // A listed id is used up by the first record that matches, so an id listed once takes one
        // unit even when several records share it.
        ids.erase(listed);
        const int id = item->id;
        if (--item->value <= 0) {
            items->erase(items->begin() + static_cast<std::ptrdiff_t>(i));
        }
        enter(itemName(id), -1, why, countOf(items, id));
    }
    LiveSave::write();
}

void SaveLedger::adopt(StartGameContract* contract, std::string_view why) {
    if (!contract) {
        return;
    }
    // Clamped before the comparison, so that the book and `known` take the same figures as the
    // save that is put in place.
    contract->game->currency = std::max(0.0, contract->game->currency);
    contract->game->soft = std::max(0.0, contract->game->soft);
    // With `known` empty, the comparison would only learn the new balances. Learning those of the
    // loaded save first gets the step from the old save to the new one booked.
    if (memory().known.empty() && LiveSave::isLoaded()) {
        memory().known = balancesOf(LiveSave::held());
    }
    bookDifferences(*contract, why);
    LiveSave::replace(contract);
}

// What the ledger changed itself is in `known` already and adds no line here. The bus hears of
// those changes too, since `told` is brought up to date only by this call.
void SaveLedger::review(const StartGameContract& save) {
    bookDifferences(save, "unbooked");
    tellChanges(save);
}

void SaveLedger::forget() {
    // The next comparison then learns the balances without booking them. `told` is kept, so the
    // bus still hears what differs.
    memory().known.clear();
}

bool SaveLedger::isOpen() {
    return LiveSave::isLoaded();
}

double SaveLedger::balance(Purse purse) {
    return read(LiveSave::held(), purse);
}

ItemList SaveLedger::items() {
    return LiveSave::held().items;
}

int SaveLedger::itemCount(int itemId) {
    return countOf(LiveSave::held().items, itemId);
}

std::vector<Ledger::Entry> SaveLedger::book() {
    std::vector<Entry> entries;
    const Value stored = LocalStorage::getArray(BOOK_KEY);
    // Lines come oldest first, as they were appended; a stored value that is no list gives an
    // empty book.
    for (const Value& line : stored.isList() ? stored.items() : ValueList{}) {
        entries.push_back(Entry::of(line));
    }
    return entries;
}

bool SaveLedger::commit(const Trade& trade) {
    StartGameContract& save = LiveSave::held();
    // Every purse is checked before any line is applied, so a refusal changes nothing. Only
    // charges are counted: coins granted by the same trade do not help to pay for it.
    for (Purse purse : {Purse::Coins, Purse::Soft, Purse::Lives}) {
        bool isCharged = false;
        double charged = 0;
        for (const Trade::Line& line : trade.lines()) {
            if (line.isCharge && line.purse == purse) {
                isCharged = true;
                // Charges carry negative amounts, so subtracting them builds the price. Lines of
                // -30 and -20 make 50, and 40 coins refuse the whole trade although they would
                // cover either line.
                charged -= line.amount;
            }
        }
        // A price that is no number is never covered.
        if (isCharged && !(read(save, purse) >= charged)) {
            return false;
        }
    }
    const Snapshot before(save);
    try {
        for (const Trade::Line& line : trade.lines()) {
            if (line.goods) {
                // The save is asked for anew at each line, so a line after the goods acts on the
                // save that is held by then.
                line.goods(LiveSave::held());
            } else if (line.kind) {
                addUnits(LiveSave::held(), *line.kind, toInt32(line.amount), line.match, trade.why());
            } else if (line.amount != 0) {
                addToPurse(LiveSave::held(), line.purse, line.amount, trade.why());
            } else {
                // A line of 0, such as a free price, is neither booked nor reported as a step.
                continue;
            }
            step(line.isCharge ? "charged" : "granted");
        }
    } catch (...) {
        // Undoes the lines before the failing one too: coins charged for goods that throw are back
        // before the caller sees the exception.
        before.restore(LiveSave::held());
        throw;
    }
    LiveSave::writeClamped();
    step("written");
    return true;
}

} // namespace skyrowan
