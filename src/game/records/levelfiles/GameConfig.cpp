/*
 * Strips the colour digits from a symbol and compares the remaining stem with fixed lists; the
 * colour test accepts the matching stems and two more.
 */
#include "game/records/levelfiles/GameConfig.h"

#include <algorithm>
#include <string>

namespace skyrowan {

namespace {

constexpr std::string_view MATCHING_STEMS[] = {
    GameConfig::MAP_BALL,
    GameConfig::MAP_TIMEBOMB,
    GameConfig::MAP_BOOSTER_4V,
    GameConfig::MAP_BOOSTER_4H,
    GameConfig::MAP_GINGERMAN,
    GameConfig::MAP_BOMB_WRAPPED,
    GameConfig::MAP_BOOSTER_T,
    GameConfig::MAP_BALL_MARKED_CANDY,
    GameConfig::MAP_BALL_V_LINE_DESTROYER,
    GameConfig::MAP_BALL_H_LINE_DESTROYER,
};

// Drops the digits 0 to 6 wherever they stand: "mt3" gives "mt", while "b7" stays whole and equals
// no listed stem.
std::string stemOf(std::string_view symbol) {
    std::string stem(symbol);
    std::erase_if(stem, [](char character) { return character >= '0' && character <= '0' + GameConfig::MAX_COLORS; });
    return stem;
}

} // namespace

bool GameConfig::isElementCombinated(std::string_view symbol) {
    return std::ranges::count(MATCHING_STEMS, stemOf(symbol)) > 0;
}

bool GameConfig::doesElementHaveColor(std::string_view symbol) {
    // Stripping this stem again inside isElementCombinated changes nothing.
    const std::string stem = stemOf(symbol);
    return isElementCombinated(stem) || stem == MAP_BLOCKER_CREAM || stem == MAP_BLOCKER_FORM;
}

} // namespace skyrowan
