/*
 * Reads the chest's gifts and prices and answers two questions: whether a roll wins a gift, and
 * what an opening costs. The chance text is split once when set, but its bounds become numbers
 * only when a roll is tested.
 */
#include "game/player/timeBonus/TimeBonusData.h"

#include "engine/core/Numbers.h"
#include "foundation/utils/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace skyrowan {

namespace {

/// A bound as a number; text that is none compares as not a number, which no roll lies within.
double boundOf(const std::string& text) {
    double bound = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bound);
    // The whole text must be a number: "10x" parses as 10 but stops early, so it is refused.
    return error == std::errc{} && end == text.data() + text.size() ? bound : NOT_A_NUMBER;
}

} // namespace

void TimeBonusGiftConfig::describe(Members<TimeBonusGiftConfig>& members) {
    members.field("count", &TimeBonusGiftConfig::count);
    members.field("type", &TimeBonusGiftConfig::type);
    members.field("id", &TimeBonusGiftConfig::id);
    members.setter("chance", &TimeBonusGiftConfig::setChance);
}

void TimeBonusGiftConfig::setChance(const std::string& text) {
    std::string compact = text;
    // Taking `unsigned char` matters, as `std::isspace` is undefined for negative values.
    std::erase_if(compact, [](unsigned char letter) { return std::isspace(letter); });
    chances = StringUtils::split(compact, ",");
}

bool TimeBonusGiftConfig::wins(int roll) const {
    if (chances.size() < 2) {
        return false;
    }
    // "1,50" wins on 1 through 50, while "50,1" wins on nothing, as the bounds are not sorted.
    return boundOf(chances[0]) <= roll && roll <= boundOf(chances[1]);
}

void TimeBonusData::describe(Members<TimeBonusData>& members) {
    members.field("minLevel", &TimeBonusData::minLevel);
    members.field("secondsToFreeOpen", &TimeBonusData::secondsToFreeOpen);
    members.field("chancesFree", &TimeBonusData::chancesFree);
    members.field("chancesPaid", &TimeBonusData::chancesPaid);
    members.field("prices", &TimeBonusData::prices);
}

double TimeBonusData::priceAt(int index) const {
    if (prices.empty()) {
        return 0;
    }
    // A negative index is raised to 0 before the cast, which would otherwise make it huge and pick
    // the last price. With three prices, index 5 gives the third.
    return prices[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, prices.size() - 1)];
}

} // namespace skyrowan
