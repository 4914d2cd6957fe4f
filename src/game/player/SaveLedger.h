#pragma once

#include "game/player/Ledger.h"

namespace skyrowan {

/// The ledger of the live save (`LiveSave`): the balances and items are the save's, the book is kept in the device's
/// storage beside it, and what the ledger knows and last told is its game's, a part of the context.
class SaveLedger : public Ledger {
public:
    void grant(Purse purse, double amount, std::string_view why) override;
    bool charge(Purse purse, double amount, std::string_view why) override;
    void settle(Purse purse, double balance, std::string_view why) override;
    void setLives(int lives, std::string_view why) override;
    void bookNothing(Purse purse, std::string_view why) override;
    void grantItem(const ItemContract& kind, int count, std::string_view why, Match match) override;
    void spendItems(std::vector<int> ids, std::string_view why) override;
    void adopt(StartGameContract* contract, std::string_view why) override;
    bool isOpen() override;
    double balance(Purse purse) override;
    ItemList items() override;
    int itemCount(int itemId) override;
    std::vector<Entry> book() override;
    bool commit(const Trade& trade) override;
    void review(const StartGameContract& save) override;
    void forget() override;
};

} // namespace skyrowan
