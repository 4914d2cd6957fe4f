/*
 * Looks up single values in a level's helper block and falls back to 0 or null when the key is
 * absent, so callers need not test for presence. The charge colour comes from scanning the names
 * of the target's members, not their counts. The moves decrease goes through one table from skill
 * level to key, which the existence check and the reader share so that they cannot disagree.
 */
#include "game/rules/helpers/GameHelperConditionsConverter.h"

#include <cctype>

namespace skyrowan {
namespace {

constexpr std::string_view SKILL_2_DECREASE = "hHS";
constexpr std::string_view SKILL_3_DECREASE = "hFS";

std::string_view decreaseKeyOf(int helperLevel) {
    // A level other than 2 or 3 gets an empty key, which the callers read as no decrease.
    return helperLevel == 2 ? SKILL_2_DECREASE : helperLevel == 3 ? SKILL_3_DECREASE : std::string_view();
}

/// A key such as "b5" holds "b" followed by a colour digit.
int colorOfKey(std::string_view key) {
    // Comparing at + 1 with the size keeps the pair inside the key and avoids the unsigned wrap
    // that size() - 1 would have on an empty key.
    for (std::size_t at = 0; at + 1 < key.size(); ++at) {
        if (key[at] == 'b' && key[at + 1] >= '1' && key[at + 1] <= '6') {
            return key.back() - '0';
        }
    }
    return 0;
}

} // namespace

int GameHelperConditionsConverter::getHelperID(const Value& block) {
    return block.has("id") ? block["id"].toInt() : 0;
}

int GameHelperConditionsConverter::getStartCharge(const Value& block) {
    return block.has("hSC") ? block["hSC"].toInt() : 0;
}

Value GameHelperConditionsConverter::getObjectByKey(std::string_view key, const Value& block) {
    return block.has(key) ? block[key] : Value(nullptr);
}

int GameHelperConditionsConverter::getHelperChargeColorID(const Value& block) {
    for (const auto& [key, count] : getTarget(block).members()) {
        // A key without a colour gives 0 and is passed over; "b5" gives 5 and ends the search.
        if (const int color = colorOfKey(key); color >= 1 && color <= 6) {
            return color;
        }
    }
    return 0;
}

bool GameHelperConditionsConverter::isLevelMovesDecreaseExist(int helperLevel, const Value& block) {
    const std::string_view key = decreaseKeyOf(helperLevel);
    return !key.empty() && block.has(key);
}

int GameHelperConditionsConverter::getLevelMovesDecrease(int helperLevel, const Value& block) {
    // The check runs first, so level 1 gives 0 without a lookup by the empty key.
    return isLevelMovesDecreaseExist(helperLevel, block) ? block[decreaseKeyOf(helperLevel)].toInt() : 0;
}

} // namespace skyrowan
