/*
 * Names the board's chip kinds as texts and sorts them into groups that the rules ask about. A
 * chip carries one of these texts in its record, and the questions here compare whole texts, so
 * two constants with the same text are the same kind to them. The class is never instantiated and
 * keeps no state, so an answer depends on the argument alone, except for the random draw of a
 * colour.
 */
#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// The type texts of the board's chips, and what each kind is like.
class ChipKinds {
public:
    static constexpr std::string_view SIMPLE = "BallMobile::SIMPLE";
    // Neither blown as a ball (isBallNotBlowedByType) nor taken by the item destroyer
    // (itemDestroyerRefuses); PUZZLE_DROP shares both rules.
    static constexpr std::string_view INGRADIENT = "BallMobile::INGRADIENT";
    static constexpr std::string_view COMB_4X_HORIZONTAL = "BallMobile::COMB_4X_HORIZONTAL";
    static constexpr std::string_view COMB_4X_VERTICAL = "BallMobile::COMB_4X_VERTICAL";
    // The limited chips clear lines and are made special for good, but isBallSpecialByType and
    // isBallColoringByType both say no to them.
    static constexpr std::string_view COMB_4X_LIMITED_HORIZONTAL = "BallMobile::COMB_4X_LIMITED_HORIZONTAL";
    static constexpr std::string_view COMB_4X_LIMITED_VERTICAL = "BallMobile::COMB_4X_LIMITED_VERTICAL";
    static constexpr std::string_view WRAPPED = "BallMobile::WRAPPED";
    static constexpr std::string_view WRAPPED_LIMITED = "BallMobile::WRAPPED_LIMITED";
    static constexpr std::string_view DIAGONAL = "BallMobile::DIAGONAL";
    static constexpr std::string_view DIAGONAL_LIMITED = "BallMobile::DIAGONAL_LIMITED";
    // Special and able to combine, yet absent from the colouring groups. Booster strikes arm it
    // through Chip::activated where they would blow another chip.
    static constexpr std::string_view BOMB = "BallMobile::BOMB";
    static constexpr std::string_view LICORICE = "BallMobile::LICORICE";
    static constexpr std::string_view LICORICE_MEDIUM = "BallMobile::LICORICE_MEDIUM";
    static constexpr std::string_view LICORICE_HARD = "BallMobile::LICORICE_HARD";
    static constexpr std::string_view TIMEBOMB = "BallMobile::TIMEBOMB";
    static constexpr std::string_view GINGERMAN = "BallMobile::GINGERMAN";
    // Has the same text as GINGERMAN, so no comparison of types can tell the two apart.
    static constexpr std::string_view GINGERMAN_EASY = "BallMobile::GINGERMAN";
    static constexpr std::string_view DESTROY_ITEM = "BallMobile::DESTROY_ITEM";
    static constexpr std::string_view MARKED_CANDY = "BallMobile::MARKED_CANDY";
    // The line destroyers count as special and as colouring, but not in the combinating groups,
    // and isMadeSpecialByType leaves them out, so setType does not mark them special.
    static constexpr std::string_view LINE_DESTROYER_HORIZONTAL = "BallMobile::LINE_DESTROYER_HORIZONTAL";
    static constexpr std::string_view LINE_DESTROYER_VERTICAL = "BallMobile::LINE_DESTROYER_VERTICAL";
    static constexpr std::string_view NET_MOVABLE = "BlockerMobile::NET_MOVABLE";
    // With NET_CLONE, one of the two blockers that take a line booster's strike in place of the
    // ball on their cell.
    static constexpr std::string_view NET = "BlockerMobile::NET";
    // The text differs from the constant's name, so a search of data or logs for this kind has to
    // use the text.
    static constexpr std::string_view NET_CLONE = "BlockerMobile::LIANA";
    static constexpr std::string_view NET_CLONE_1 = "BlockerMobile::NET_CLONE_1";
    static constexpr std::string_view NET_CLONE_2 = "BlockerMobile::NET_CLONE_2";
    static constexpr std::string_view CREAM = "BlockerMobile::CREAM";
    static constexpr std::string_view RESPAWN = "BlockerMobile::RESPAWN";
    // The line booster passes over this blocker and the candy bomb's aim does not mark it, though
    // a ball on the same cell is still struck by the one and marked by the other.
    static constexpr std::string_view WHOLE = "BlockerMobile::WHOLE";
    static constexpr std::string_view WRAPPER = "BlockerMobile::WRAPPER";
    static constexpr std::string_view WRAPPER_CLONE = "BlockerMobile::WRAPPER_CAKE";
    static constexpr std::string_view TARGET = "BlockerMobile::TARGET";
    static constexpr std::string_view DISH = "BlockerMobile::DISH";
    // Left out of the candy bomb's marks as WHOLE is, but still struck by the line booster when no
    // ball is on its cell.
    static constexpr std::string_view FORM = "BlockerMobile::FORM";
    static constexpr std::string_view PIE_6 = "BlockerMobile::PIE_6";
    static constexpr std::string_view PIE_5 = "BlockerMobile::PIE_5";
    static constexpr std::string_view LOCKED_PETS = "BlockerMobile::LOCKED_PETS";
    static constexpr std::string_view MOVABLE_MARKER = "BlockerMobile::MOVABLE_MARKER";
    // Some kinds have no class prefix in their text, so the prefix cannot be relied on to tell a
    // ball from a blocker.
    static constexpr std::string_view STATIC_BLOCKER = "staticBlocker";
    static constexpr std::string_view ENERGY_BLOCKER = "energyBlocker";
    static constexpr std::string_view BLOCKER_GOLD_BAR = "blockerGoldBar";
    static constexpr std::string_view BLOCKER_GOLD_BAR_EMPTY = "blockerGoldBarEmpty";
    static constexpr std::string_view PUZZLE_DROP = "BallMobile::PUZZLE_DROP";
    static constexpr std::string_view GLASS = "BlockerMobile::GLASS";
    static constexpr std::string_view GLASS_MEDIUM = "BlockerMobile::GLASS_MEDIUM";
    static constexpr std::string_view GLASS_HARD = "BlockerMobile::GLASS_HARD";
    static constexpr std::string_view EMBER = "BlockerMobile::EMBER";
    static constexpr std::string_view EMBER_MEDIUM = "BlockerMobile::EMBER_MEDIUM";
    static constexpr std::string_view EMBER_HARD = "BlockerMobile::EMBER_HARD";
    static constexpr std::string_view BASKET_FULL = "BlockerMobile::BASKET_FULL";
    static constexpr std::string_view BASKET_ALLMOST_FULL = "BlockerMobile::BASKET_ALLMOST_FULL";
    static constexpr std::string_view BASKET_HALF_FULL = "BlockerMobile::BASKET_HALF_FULL";
    static constexpr std::string_view BASKET_EMTY = "BlockerMobile::BASKET_EMTY";
    // Names a source of blows, not a kind of chip: boosterStrike writes it to Chip::blower, never
    // to Chip::type.
    static constexpr std::string_view BOOSTER_BLOWER = "boosterBlower";
    static constexpr std::string_view BONUS_CHIP = "bonusChip";
    static constexpr std::string_view BLOCKER_GENERATOR_STATIC = "blockerGeneratorStatic";
    static constexpr std::string_view BLOCKER_GENERATOR_BOOSTER_STATIC = "blockerGeneratorBoosterStatic";
    static constexpr std::string_view SPECIAL_GLASS = "specialGlass";
    static constexpr std::string_view SPECIAL_ROOT = "specialRoot";
    static constexpr std::string_view SPECIAL_ROOT_CLONE = "specialRootClone";

    ChipKinds() = delete;

    /// The limited striped chip of a map symbol; empty for any other.
    static std::string_view getChipTypeByMapType(std::string_view symbol);
    /// "b1" to "b6"; empty for any other colour.
    static std::string getSimpleBallConditionType(int colorId);

    // The range runs from 1 to GameConfig::MAX_COLORS, both included, so 0 and DEFAULT_COLOR_ID
    // are not valid.
    static bool isColorValid(int colorId);
    // Keeps a valid colour as it is, so it can be called on a chip whether or not its colour has
    // been chosen.
    static int getRandomColorIfColorNotValid(int colorId);

    /// The full striped, wrapped and diagonal chips, and the colour bomb.
    static bool isBallSpecialAndCombinatingByType(std::string_view type);
    /// Those and the line destroyers.
    static bool isBallSpecialByType(std::string_view type);
    /// The striped, wrapped and diagonal chips, full or limited, and the colour bomb: what a chip made as one of them
    /// stays (`Chip::special`).
    static bool isMadeSpecialByType(std::string_view type);
    // Takes in the plain ball and the full striped, wrapped and diagonal chips, along with
    // GINGERMAN, TIMEBOMB and MARKED_CANDY. The colour bomb is not among them, so this is no
    // subset of the special kinds nor they of it.
    static bool isBallColoringAndCombinatingByType(std::string_view type);
    /// Those and the line destroyers.
    static bool isBallColoringByType(std::string_view type);
    // True means that the ball is not blown; the question is put in the negative, so take care
    // when combining it with others.
    static bool isBallNotBlowedByType(std::string_view type);
    // Answers true for a text that it does not know, unlike the group questions around it, which
    // answer false.
    static bool isChipMovingByType(std::string_view type);
    // Covers the full, the limited and the line destroyer form of the kind, where isStriped covers
    // the full ones alone.
    static bool isBallBlowLineHorizontal(std::string_view type);
    static bool isBallBlowLineVertical(std::string_view type);
    static bool isBallBlowLine(std::string_view type);
    /// A full striped chip, across or upright.
    static bool isStriped(std::string_view type) { return type == COMB_4X_HORIZONTAL || type == COMB_4X_VERTICAL; }
    static bool isLineDestroyer(std::string_view type) {
        return type == LINE_DESTROYER_HORIZONTAL || type == LINE_DESTROYER_VERTICAL;
    }
    // NET_MOVABLE is the one exception; any other text, even an empty one, gives true.
    static bool isBlockerBlockedCell(std::string_view type) { return type != NET_MOVABLE; }
    // The type is ignored, so NET_MOVABLE blocks a swap here even though isBlockerBlockedCell says
    // that it does not block the cell.
    static bool isBlockerBlockedSwapCell(std::string_view /*type*/) { return true; }
};

} // namespace skyrowan
