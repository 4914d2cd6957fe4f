/*
 * Answers questions about a chip from its type text alone, mostly by looking the text up in a
 * short list. The wider groups are built from the narrower ones, so a kind added to a narrow list
 * also changes the answers built on it. An unknown text is in no list, which means false except
 * where a list names the exceptions.
 */
#include "game/board/ChipKinds.h"

#include "engine/core/Numbers.h"
#include "engine/time/Chance.h"
#include "game/records/levelfiles/GameConfig.h"

#include <algorithm>
#include <initializer_list>

namespace skyrowan {

namespace {

bool isOneOf(std::string_view type, std::initializer_list<std::string_view> types) {
    return std::ranges::find(types, type) != types.end();
}

} // namespace

std::string_view ChipKinds::getChipTypeByMapType(std::string_view symbol) {
    if (symbol == GameConfig::MAP_BOOSTER_4V_LIMITED) {
        return COMB_4X_LIMITED_VERTICAL;
    }
    return symbol == GameConfig::MAP_BOOSTER_4H_LIMITED ? COMB_4X_LIMITED_HORIZONTAL : std::string_view();
}

std::string ChipKinds::getSimpleBallConditionType(int colorId) {
    // Colour 3 gives the ball symbol followed by 3; DEFAULT_COLOR_ID, being -1, gives an empty
    // text.
    return isColorValid(colorId) ? fmt::format("{}{}", GameConfig::MAP_BALL, colorId) : "";
}

bool ChipKinds::isColorValid(int colorId) {
    return colorId >= 1 && colorId <= GameConfig::MAX_COLORS;
}

int ChipKinds::getRandomColorIfColorNotValid(int colorId) {
    // A valid colour comes back unchanged and uses up no random draw. Otherwise it draws until the
    // result is valid: with a BALLS_COUNT of 6, a draw of 0.5 becomes 3 and then colour 4.
    while (!isColorValid(colorId)) {
        colorId = toInt32(Chance::random() * GameConfig::BALLS_COUNT) + 1;
    }
    return colorId;
}

bool ChipKinds::isBallSpecialAndCombinatingByType(std::string_view type) {
    return isOneOf(type, {COMB_4X_HORIZONTAL, COMB_4X_VERTICAL, WRAPPED, DIAGONAL, BOMB});
}

bool ChipKinds::isBallSpecialByType(std::string_view type) {
    // The limited chips are not in this group, though isMadeSpecialByType counts them.
    return isLineDestroyer(type) || isBallSpecialAndCombinatingByType(type);
}

bool ChipKinds::isMadeSpecialByType(std::string_view type) {
    return isOneOf(type, {COMB_4X_HORIZONTAL, COMB_4X_VERTICAL, COMB_4X_LIMITED_HORIZONTAL, COMB_4X_LIMITED_VERTICAL,
                          WRAPPED, WRAPPED_LIMITED, DIAGONAL, DIAGONAL_LIMITED, BOMB});
}

bool ChipKinds::isBallColoringAndCombinatingByType(std::string_view type) {
    return isOneOf(
        type, {SIMPLE, GINGERMAN, COMB_4X_HORIZONTAL, COMB_4X_VERTICAL, DIAGONAL, TIMEBOMB, MARKED_CANDY, WRAPPED});
}

bool ChipKinds::isBallColoringByType(std::string_view type) {
    return isBallColoringAndCombinatingByType(type) || isLineDestroyer(type);
}

bool ChipKinds::isBallNotBlowedByType(std::string_view type) {
    return isOneOf(type, {INGRADIENT, PUZZLE_DROP});
}

bool ChipKinds::isChipMovingByType(std::string_view type) {
    // This list names the kinds that stay put, so a new kind counts as moving until it is added
    // here.
    return !isOneOf(type, {WRAPPER, WRAPPER_CLONE, TARGET, DISH, PIE_5, PIE_6});
}

bool ChipKinds::isBallBlowLineHorizontal(std::string_view type) {
    return isOneOf(type, {COMB_4X_HORIZONTAL, LINE_DESTROYER_HORIZONTAL, COMB_4X_LIMITED_HORIZONTAL});
}

bool ChipKinds::isBallBlowLineVertical(std::string_view type) {
    return isOneOf(type, {COMB_4X_VERTICAL, LINE_DESTROYER_VERTICAL, COMB_4X_LIMITED_VERTICAL});
}

bool ChipKinds::isBallBlowLine(std::string_view type) {
    return isBallBlowLineHorizontal(type) || isBallBlowLineVertical(type);
}

} // namespace skyrowan
