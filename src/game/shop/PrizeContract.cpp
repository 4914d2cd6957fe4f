/*
 * Grants a prize by its type: coins go through the ledger and then to the server, whose reply
 * updates the user, while boosters go straight to the user model.
 */
#include "game/shop/PrizeContract.h"

#include "foundation/Log.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {

namespace {

// A reply that cannot be applied is only logged; the exception does not reach the code that
// delivers the reply.
void applyReply(const Value& reply) {
    try {
        Main::updateUser(reply);
    } catch (const std::exception&) {
        Log::error("invalid response data or user");
    }
}

} // namespace

void PrizeContract::describe(Members<PrizeContract>& members) {
    members.field("type", &PrizeContract::type);
    members.field("boosterId", &PrizeContract::boosterId);
    members.field("amount", &PrizeContract::amount);
}

// Any other type, the default 0 included, grants nothing.
void PrizeContract::charge() const {
    if (type == TYPE_GOLD) {
        // From the save, because the player's balance lags until the reply to an earlier grant has come.
        context().get<Ledger>().grant(Ledger::COINS, amount, "prize");
        // Read after the grant, so the total includes the prize: 100 coins and a prize of 50 send
        // 150 and 50.
        const double balance = context().get<Ledger>().balance(Ledger::COINS);
        context().get<Server>().updateBalance(balance, amount, callback(applyReply));
        Log::log("Charge prize", "coins", amount, "balance", balance);
    } else if (type == TYPE_BOOSTER) {
        Main::userModel()->chargeBooster(boosterId, static_cast<int>(amount), "prize");
        Log::log("Charge prize", "booster", boosterId, "amount", amount);
    }
}

} // namespace skyrowan
