/*
 * Builds the animation names for the stages of a booster personage's visit. Each getter looks its
 * skin up in one table and joins the fitting suffix to a fixed base, so a new skin needs a new row
 * and no new code.
 */
#include "game/level/personages/SecondaryPersonageHelper.h"

#include <array>

namespace skyrowan {
namespace {

/// The suffixes of a skin for its walk-in and wait, its drop, and its walk-out.
struct SkinSuffixes {
    std::string_view skin;
    std::string_view arrival;
    std::string_view drop;
    std::string_view departure;
};

// The skin "booster_123" enters with plain "move_in" and "idle_wait", then plays
// "drop_start_bomb", "drop_finish_bomb" and "move_out_bomb".
constexpr std::array<SkinSuffixes, 5> SUFFIXES = {{
    {"match", "_yoyo", "_yoyo", "_yoyo"},
    {"booster_122", "_fireworks", "_fireworks", ""},
    {"booster_123", "", "_bomb", "_bomb"},
    {"booster_121", "", "_punch", "_punch"},
    {"booster_1", "", "_clawn", ""},
}};

/// Any other skin has no suffixes.
SkinSuffixes suffixesOf(std::string_view skinName) {
    // The whole name has to match, so "booster_1" does not catch "booster_122".
    for (const SkinSuffixes& suffixes : SUFFIXES) {
        if (suffixes.skin == skinName) {
            return suffixes;
        }
    }
    // An empty row makes the getters return the bare base, such as "move_in".
    return {};
}

std::string named(std::string_view base, std::string_view suffix) {
    return std::string(base) + std::string(suffix);
}

} // namespace

std::string SecondaryPersonageHelper::getMoveInBoosterAnimaName(std::string_view skinName) {
    return named("move_in", suffixesOf(skinName).arrival);
}

std::string SecondaryPersonageHelper::getWaitBoosterAnimaName(std::string_view skinName) {
    return named("idle_wait", suffixesOf(skinName).arrival);
}

std::string SecondaryPersonageHelper::getStartBoosterAnimaName(std::string_view skinName) {
    return named("drop_start", suffixesOf(skinName).drop);
}

std::string SecondaryPersonageHelper::getFinishBoosterAnimaName(std::string_view skinName) {
    return named("drop_finish", suffixesOf(skinName).drop);
}

std::string SecondaryPersonageHelper::getMoveOutBoosterAnimaName(std::string_view skinName) {
    return named("move_out", suffixesOf(skinName).departure);
}

} // namespace skyrowan
