/*
 * Carries a purchase through three steps chained by callbacks: a synchronisation, a trade of price
 * for goods on the save, and a second synchronisation that reports the result. The order and the
 * callback stay in members because the later steps need them after construct has returned. A
 * refused payment or a failed commit ends the chain early with a bare failure, so the second
 * synchronisation runs only for a committed trade.
 */
#include "game/server/connector/Purchase.h"

#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/server/Server.h"
#include "game/server/ServerRealms.h"
#include "game/server/ServerShop.h"
#include "game/server/connector/Synchroniser.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

constexpr int LIFE_REFILL = 12;
constexpr int IN_LEVEL = 1;

ServerShop& shop() {
    return context().get<ServerShop>();
}

/// Anybody else's refill waits among the items for the merge, which a guest's device answers skip.
bool isGivenAtOnce(int itemId) {
    return itemId == LIFE_REFILL && context().get<PlayerIdentity>().isGuest();
}

} // namespace

void Purchase::construct(Synchroniser* synchroniser, Order order, AnswerCallback done) {
    _synchroniser = synchroniser;
    _order = std::move(order);
    _done = std::move(done);
    _synchroniser->synchronise(reason(), {}, callback(this, &Purchase::onSynchronised));
}

const char* Purchase::reason() const {
    return _order.currency == Currency::Coins ? Server::BUY_ITEMS : Server::BUY_ITEMS_BY_SOFT;
}

void Purchase::onSynchronised(const Value& answer) {
    Main::updateUser(answer);
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    Ledger::Trade trade(std::string(reason()) + " " + std::to_string(_order.itemId));
    const bool isPaid = _order.currency == Currency::Coins ? payCoins(*save, trade) : paySoft(trade);
    if (isPaid && isGivenAtOnce(_order.itemId)) {
        // The refill tops lives up to the cap: with a cap of 5 and 2 lives it grants 3. max keeps
        // a save above the cap from being granted a negative number.
        trade.grant(Ledger::LIVES, std::max(0, AppUserModel::MAX_LIVES_AMOUNT - save->game->lives));
        trade.deliver([](StartGameContract& held) { held.user->countdown = 0; });
    }
    // The order of the test matters: commit is not reached when the payment was refused.
    if (!isPaid || !trade.commit()) {
        _done.callOnce(Answer::bare(false));
        return;
    }
    // The zeros ask for the balances as they stand after the trade, not those of before it.
    _synchroniser->synchronise(reason(), {0, 0}, callback(this, &Purchase::onReported));
}

bool Purchase::payCoins(const StartGameContract& save, Ledger::Trade& trade) const {
    const bool inLevel = _order.type == IN_LEVEL;
    const double price = shop().itemPrice(_order.itemId, _order.type, _order.step);
    // The negated >= also refuses a price that is not a number, which a plain < would let through.
    if (!shop().sellsItem(_order.itemId, inLevel) || !(save.game->currency >= price)) {
        return false;
    }
    trade.charge(Ledger::COINS, price);
    if (save.showItemSalePopup == _order.itemId) {
        // The lambda holds its own copy of the order, so it does not lean on this object when the
        // trade runs it.
        trade.deliver([order = _order](StartGameContract& held) {
            held.unlimitedLives =
                context().get<LivesAndDailyBonus>().updateUnlimitedLives(&held, order.realm, order.level, true);
        });
    }
    shop().addGoods(trade, _order.itemId, inLevel, isGivenAtOnce(_order.itemId));
    return true;
}

// Compares no balance itself, so a soft purchase is turned down only by commit.
bool Purchase::paySoft(Ledger::Trade& trade) const {
    trade.charge(Ledger::SOFT, shop().softItemPrice(_order.itemId));
    return true;
}

void Purchase::onReported(const Value& answer) {
    if (_order.currency == Currency::Soft || !context().get<ServerRealms>().isBonusLevelProceedItem(_order.itemId)) {
        _done.callOnce(answer);
        return;
    }
    const auto playOn = make<BuyItemContract>(SerializableObject::copyObject(answer));
    // The caller learns what the following step costs: after step 2 this is the price of step 3,
    // and after the default -1 that of step 0.
    playOn->next = toInt32(shop().itemPrice(_order.itemId, _order.type, _order.step + 1));
    _done.callOnce(playOn);
}

} // namespace skyrowan
