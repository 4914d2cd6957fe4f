#include "game/server/device/spinWheel.h"

#include "engine/time/SystemTime.h"
#include "game/player/AppUserModel.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/GameDataManager.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rules/boosters/BoosterDailyJackpotMobile.h"
#include "game/rules/boosters/GoldCoinsPackMobile.h"
#include "game/server/ServerAPI.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

double coins() {
    return GameDataManager::startGameContract()->game->currency;
}

bool isAllowed(std::string_view type, const DailyBonusManager& wheel) {
    if (type == "daily") {
        return wheel.daily_bonus() || wheel.freeSpinsExtra > 0;
    }
    if (type == "buyForCoins") {
        return !DailyBonusHelper::instance().needBillingProducts();
    }
    return type == "friend" || type == "ad" || type == "buy";
}

void grant(const BoosterMobile* booster) {
    if (const auto* pack = as<GoldCoinsPackMobile>(booster)) {
        Ledger::grant(Ledger::COINS, Value(pack->value()).toInt(), "wheel");
    } else if (booster) {
        Main::userModel()->chargeBooster(booster->id(), 1, "wheel");
    }
}

void grantPrize(DailyBonusRewardContract* prize) {
    const Ref<BoosterMobile> booster = DailyBonusHelper::instance().getBoosterByPrize(prize);
    const auto* jackpot = as<BoosterDailyJackpotMobile>(booster);
    if (!jackpot) {
        grant(booster);
        return;
    }
    for (const int id : jackpot->prizes()) {
        grant(BoosterMobile::getBoosterByType(id));
    }
}

void spin(std::string_view type, DailyBonusManager& wheel) {
    // The prize is drawn first, so that a draw that finds none takes neither the free spin nor the coins.
    const Ref<DailyBonusRewardContract> prize = DailyBonusHelper::instance().getRandomPrize(type != "buy");
    if (!prize) {
        wheel.error = "Error";
        return;
    }
    if (type == "buyForCoins") {
        wheel.cost = DailyBonusHelper::instance().getSoftPrice();
        if (Main::userModel()->balance() < wheel.cost || coins() < wheel.cost) {
            wheel.error = "Error";
            wheel.cost = 0;
            return;
        }
        Ledger::charge(Ledger::COINS, wheel.cost, "wheel");
    }
    if (type == "daily") {
        GameDataManager::updateDailyBonus(SystemTime::now());
    }
    wheel.bonus = Value(prize->bonus).toInt();
    grantPrize(prize);
    ServerAPI::updateBalance(coins(), -wheel.cost, callback([] {}));
}

} // namespace

Ref<DailyBonusResponseContract> spinWheel(std::string_view type) {
    const auto reply = make<DailyBonusResponseContract>();
    const Ref<DailyBonusManager> wheel = GameDataManager::getDailyBonus();
    wheel->cost = 0;
    wheel->bonus = NOT_A_NUMBER;
    wheel->error.clear();
    if (isAllowed(type, *wheel)) {
        spin(type, *wheel);
    } else {
        wheel->error = "Error";
    }
    reply->fromObject(wheel);
    reply->dailyBonus = GameDataManager::startGameContract()->dailyBonus;
    return reply;
}

} // namespace skyrowan
