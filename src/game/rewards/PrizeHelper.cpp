#include "game/rewards/PrizeHelper.h"

#include "foundation/Log.h"
#include "foundation/utils/StringUtils.h"
#include "game/rewards/PrizeDialog.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/shop/PrizeContract.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

namespace {

constexpr std::string_view BOOSTER_PREFIX = "booster_";

/// The prizes that the game in play holds to give.
struct Prizes {
    std::vector<Ref<PrizeContract>> prizes;
};

Prizes& prizesKept() {
    return context().one<Prizes>();
}

/// None for a key that names nothing.
Ref<PrizeContract> prizeOf(std::string_view key) {
    const auto prize = make<PrizeContract>();
    if (StringUtils::contains(key, "gold")) {
        prize->type = PrizeContract::TYPE_GOLD;
        return prize;
    }
    prize->type = PrizeContract::TYPE_BOOSTER;
    // A payload's key: an id past what an int holds is no booster, not one that it wraps to.
    prize->boosterId =
        static_cast<int>(parseWholeNumber(StringUtils::replaceFirst(key, BOOSTER_PREFIX, "")).value_or(0));
    return StringUtils::contains(key, BOOSTER_PREFIX) && BoosterMobile::getBoosterByType(prize->boosterId) ? prize
                                                                                                           : nullptr;
}

} // namespace

void PrizeHelper::addPrize(std::string_view key, double amount) {
    if (key.empty() || !(amount >= 1 && amount <= MAX_AMOUNT)) {
        Log::error("PrizeHelper", "can't charge prize", "invalid prizeKey", key, "or prizeAmount", amount);
    } else if (const auto prize = prizeOf(key)) {
        prize->amount = toUint32(amount);
        prizesKept().prizes.push_back(prize);
    } else {
        Log::error("PrizeHelper", "can't charge prize", "prizeKey is none of valid types", key);
    }
}

void PrizeHelper::chargePrizes() {
    if (!prizesKept().prizes.empty()) {
        context().get<Dialogs>().addDialog(make<PrizeDialog>(), Dialogs::CONFIGURED_PRIORITY,
                                           std::exchange(prizesKept().prizes, {}));
    }
}

} // namespace skyrowan
