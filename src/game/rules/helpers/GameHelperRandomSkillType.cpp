/*
 * Chooses between the first two chip types of a list by a weighted draw between "v" and other
 * outcomes. Whether the first type is horizontal decides which of the two fits the draw; the
 * second is not examined.
 */
#include "game/rules/helpers/GameHelperRandomSkillType.h"

#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/ChipTypes.h"

namespace skyrowan {
namespace {

bool isHorizontalLine(std::string_view type) {
    return type == ChipTypes::COMB_4X_HORIZONTAL || type == ChipTypes::LINE_DESTROYER_HORIZONTAL ||
           type == ChipTypes::COMB_4X_LIMITED_HORIZONTAL;
}

} // namespace

std::optional<std::string> GameHelperRandomSkillType::getRandomSkillType(const std::vector<std::string>& types) const {
    if (types.empty()) {
        return std::nullopt;
    }
    // Weights that are not a map leave this false, which favours the horizontal type. The draw
    // comes before the single-type return, so a list of one makes it too.
    const bool vertical =
        _actionTypesProbability.isMap() && ColorsGenerator::getProbabilityByIndex(_actionTypesProbability) == "v";
    if (types.size() == 1) {
        return types.front();
    }
    const bool firstIsHorizontal = isHorizontalLine(types[0]);
    if (vertical) {
        // With a horizontal type first, "v" gives types[1] and another draw gives types[0]; with
        // it second, the choice is mirrored.
        return firstIsHorizontal ? types[1] : types[0];
    }
    return firstIsHorizontal ? types[0] : types[1];
}

} // namespace skyrowan
