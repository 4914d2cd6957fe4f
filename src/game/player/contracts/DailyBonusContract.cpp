/*
 * Maps the daily wheel's prizes, its block in the save and the answer to a spin to named members,
 * and tests whether a draw wins a prize. Two members of the block go through accessors because
 * they are computed on reading, one of them from the wheel's stored state. Prices use NaN for
 * unset, which processProperty keeps intact when a record is read.
 */
#include "game/player/contracts/DailyBonusContract.h"

#include "foundation/utils/StringUtils.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/session/Context.h"

namespace skyrowan {

void DailyBonusRewardContract::describe(Members<DailyBonusRewardContract>& members) {
    members.field("count", &DailyBonusRewardContract::count);
    members.field("name", &DailyBonusRewardContract::name);
    members.field("type", &DailyBonusRewardContract::type);
    members.field("chanceF", &DailyBonusRewardContract::chanceF);
    members.field("chanceP", &DailyBonusRewardContract::chanceP);
    members.field("bonus", &DailyBonusRewardContract::bonus);
}

bool DailyBonusRewardContract::isValueInChanceRange(double value, bool isFreeSpin) const {
    const auto bounds = StringUtils::split(StringUtils::trim(isFreeSpin ? chanceF : chanceP), ",");
    // An empty or malformed range has no two bounds, so the prize cannot be won on that kind of
    // spin.
    if (bounds.size() != 2) {
        return false;
    }
    const double first = parseNumber(bounds[0]);
    const double second = parseNumber(bounds[1]);
    // The bounds may come in either order: "40,20" takes 30 just as "20,40" does. A bound that is
    // NaN fails both comparisons, so nothing falls inside.
    return (first <= value && value <= second) || (second <= value && value <= first);
}

void DailyBonusContract::describe(Members<DailyBonusContract>& members) {
    // The setter ignores what it is given, so a value in the data does not override the wheel's
    // state.
    members.accessor("freeForInvite", &DailyBonusContract::freeForInvite, &DailyBonusContract::setFreeForInvite);
    members.accessor("freeSpins", &DailyBonusContract::freeSpins, &DailyBonusContract::setFreeSpins);
    members.field("product", &DailyBonusContract::product);
    members.field("price", &DailyBonusContract::price);
    members.field("priceStep", &DailyBonusContract::priceStep);
    members.field("priceUSD", &DailyBonusContract::priceUSD);
    members.field("freeForToday", &DailyBonusContract::freeForToday);
    members.field("rewards", &DailyBonusContract::rewards);
    members.field("lastShowOnStartGameTime", &DailyBonusContract::lastShowOnStartGameTime);
    members.field("showOnStartGamePeriod", &DailyBonusContract::showOnStartGamePeriod);
}

bool DailyBonusContract::freeForInvite() const {
    return context().get<LivesAndDailyBonus>().getDailyBonus()->friend_daily_bonus();
}

void DailyBonusContract::processProperty(const Value& value, const RecordMember& member, bool validate) {
    // JSON holds an unset price as null, which must not come back as a price of 0.
    const bool isUnsetPrice = value.isNull() && member.name.starts_with("price");
    Record::processProperty(isUnsetPrice ? Value(NOT_A_NUMBER) : value, member, validate);
}

void DailyBonusResponseContract::describe(Members<DailyBonusResponseContract>& members) {
    members.field("current_time", &DailyBonusResponseContract::current_time);
    // Not to be confused with "dailyBonus" below: this one is a flag, the other the whole block of
    // the wheel.
    members.field("daily_bonus", &DailyBonusResponseContract::daily_bonus);
    members.field("first_visit", &DailyBonusResponseContract::first_visit);
    members.field("lastUsed", &DailyBonusResponseContract::lastUsed);
    members.field("bonus", &DailyBonusResponseContract::bonus);
    members.field("timeToBonus", &DailyBonusResponseContract::timeToBonus);
    members.field("friend_daily_bonus", &DailyBonusResponseContract::friend_daily_bonus);
    members.field("error", &DailyBonusResponseContract::error);
    members.field("cost", &DailyBonusResponseContract::cost);
    members.field("freeSpinsExtra", &DailyBonusResponseContract::freeSpinsExtra);
    members.field("dailyBonus", &DailyBonusResponseContract::dailyBonus);
    members.field("currency", &DailyBonusResponseContract::currency);
}

} // namespace skyrowan
