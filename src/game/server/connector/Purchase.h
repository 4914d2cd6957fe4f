#pragma once

#include "game/player/Ledger.h"
#include "game/player/contracts/Answer.h"

#include <string>

namespace skyrowan {

class StartGameContract;
class Synchroniser;

/// One purchase of a shop item: synchronises, trades price for goods in the save, and synchronises again.
class Purchase : public Object {
public:
    enum class Currency { Coins, Soft };

    struct Order {
        Currency currency = Currency::Coins;
        int itemId = 0;
        /// 1 is the item's in-level variant.
        int type = 0;
        int step = -1;
        int level = 0;
        std::string realm;
    };

    /// The callback gets the save, or a failure when the synchronised balance does not cover the price.
    void construct(Synchroniser* synchroniser, Order order, AnswerCallback done);

private:
    const char* reason() const;
    void onSynchronised(const Value& answer);
    /// Adds the price and the goods to the trade; false when the item cannot be sold.
    bool payCoins(const StartGameContract& save, Ledger::Trade& trade) const;
    bool paySoft(Ledger::Trade& trade) const;
    void onReported(const Value& answer);

    Ref<Synchroniser> _synchroniser;
    Order _order;
    AnswerCallback _done;
};

} // namespace skyrowan
