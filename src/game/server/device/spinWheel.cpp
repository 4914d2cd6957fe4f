/*
 * Plays one spin of the daily wheel against the player's save. `spinWheel` clears what the last
 * spin left, asks `isAllowed`, and lets `spin` draw, charge and grant. Cost, bonus and error all
 * travel in the one wheel record, so it must be reset before the spin and the answer filled from
 * it only afterwards.
 */
#include "game/server/device/spinWheel.h"

#include "engine/time/SystemTime.h"
#include "game/player/AppUserModel.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/Ledger.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/WheelPrizes.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

double coins() {
    return context().get<GameSave>().startGameContract()->game->currency;
}

// Daily and coin spins have a condition; "friend", "ad" and "buy" pass outright, and an unknown
// type is refused.
bool isAllowed(std::string_view type, const DailyBonusManager& wheel) {
    if (type == "daily") {
        return wheel.daily_bonus() || wheel.freeSpinsExtra > 0;
    }
    if (type == "buyForCoins") {
        return !context().get<WheelPrizes>().needsBillingProducts();
    }
    return type == "friend" || type == "ad" || type == "buy";
}

void spin(std::string_view type, DailyBonusManager& wheel) {
    // The prize is drawn first, so that a draw that finds none takes neither the free spin nor the coins.
    const Ref<DailyBonusRewardContract> prize = context().get<WheelPrizes>().drawPrize(type != "buy");
    if (!prize) {
        wheel.error = "Error";
        return;
    }
    if (type == "buyForCoins") {
        wheel.cost = context().get<WheelPrizes>().softPrice();
        // Both the user model's balance and the save's must cover the price. A refusal sets the
        // cost back to 0, so that the answer shows no charge.
        if (Main::userModel()->balance() < wheel.cost || coins() < wheel.cost) {
            wheel.error = "Error";
            wheel.cost = 0;
            return;
        }
        context().get<Ledger>().charge(Ledger::COINS, wheel.cost, "wheel");
    }
    if (type == "daily") {
        context().get<LivesAndDailyBonus>().updateDailyBonus(SystemTime::now());
    }
    wheel.bonus = Value(prize->bonus).toInt();
    context().get<WheelPrizes>().grantPrize(prize);
    // The balance is read here, after the charge and the grant. A price of 50 is passed as a
    // change of -50; the types that cost no coins pass 0, since `spinWheel` zeroed the cost.
    context().get<Server>().updateBalance(coins(), -wheel.cost, callback([] {}));
}

} // namespace

Ref<DailyBonusResponseContract> spinWheel(std::string_view type) {
    const auto reply = make<DailyBonusResponseContract>();
    const Ref<DailyBonusManager> wheel = context().get<LivesAndDailyBonus>().getDailyBonus();
    wheel->cost = 0;
    wheel->bonus = NOT_A_NUMBER;
    wheel->error.clear();
    if (isAllowed(type, *wheel)) {
        spin(type, *wheel);
    } else {
        wheel->error = "Error";
    }
    reply->fromObject(wheel);
    reply->dailyBonus = context().get<GameSave>().startGameContract()->dailyBonus;
    return reply;
}

} // namespace skyrowan
