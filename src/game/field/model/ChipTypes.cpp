/*
 * Finds the kind that a text stands for and has ChipBuilder make the chip. There are three tables
 * of texts: balls, blockers and the samples shown for goals. Which of the first two holds a type
 * also decides where the chip's number comes from, so a type placed in the wrong table would be
 * built with the wrong one. Goals that no table names are tried as plain coloured balls.
 */
#include "game/field/model/ChipTypes.h"

#include "engine/core/Error.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipBuilder.h"

#include <algorithm>
#include <vector>

namespace skyrowan {

namespace {

struct NamedKind {
    std::string_view name;
    ChipKind kind;
};

// These are made with a colour as their number. The GINGERMAN text gives the EasyCrawler kind; the
// Crawler kind is reached from here only through the goal key "tg".
constexpr NamedKind BALL_TYPES[] = {
    {ChipTypes::SIMPLE, ChipKind::Ball},
    {ChipTypes::COMB_4X_HORIZONTAL, ChipKind::StripedHorizontal},
    {ChipTypes::COMB_4X_VERTICAL, ChipKind::StripedVertical},
    {ChipTypes::COMB_4X_LIMITED_HORIZONTAL, ChipKind::StripedLimitedHorizontal},
    {ChipTypes::COMB_4X_LIMITED_VERTICAL, ChipKind::StripedLimitedVertical},
    {ChipTypes::WRAPPED, ChipKind::Wrapped},
    {ChipTypes::WRAPPED_LIMITED, ChipKind::WrappedLimited},
    {ChipTypes::DIAGONAL, ChipKind::Diagonal},
    {ChipTypes::DIAGONAL_LIMITED, ChipKind::DiagonalLimited},
    {ChipTypes::BOMB, ChipKind::ColorBomb},
    {ChipTypes::LINE_DESTROYER_HORIZONTAL, ChipKind::LineDestroyerHorizontal},
    {ChipTypes::LINE_DESTROYER_VERTICAL, ChipKind::LineDestroyerVertical},
    {ChipTypes::INGRADIENT, ChipKind::DropItem},
    {ChipTypes::PUZZLE_DROP, ChipKind::PuzzlePiece},
    {ChipTypes::LICORICE, ChipKind::Licorice},
    {ChipTypes::TIMEBOMB, ChipKind::TimeBomb},
    {ChipTypes::GINGERMAN, ChipKind::EasyCrawler},
    {ChipTypes::MARKED_CANDY, ChipKind::MarkedCandy},
    {ChipTypes::DESTROY_ITEM, ChipKind::DestroyItem},
};

// These are made with the number in the data. Kinds such as GoldBar, Dish and the generators have
// a row in ChipBuilder but no text here, so getChipByType throws for them.
constexpr NamedKind BLOCKER_TYPES[] = {
    {ChipTypes::GLASS, ChipKind::Glass},
    {ChipTypes::GLASS_MEDIUM, ChipKind::GlassMedium},
    {ChipTypes::GLASS_HARD, ChipKind::GlassHard},
    {ChipTypes::WHOLE, ChipKind::Hole},
    {ChipTypes::NET, ChipKind::Net},
    {ChipTypes::NET_CLONE, ChipKind::Liana},
    {ChipTypes::NET_MOVABLE, ChipKind::MovableNet},
    {ChipTypes::WRAPPER, ChipKind::Wrapper},
    {ChipTypes::WRAPPER_CLONE, ChipKind::Cake},
    {ChipTypes::TARGET, ChipKind::Target},
    {ChipTypes::CREAM, ChipKind::Cream},
    {ChipTypes::FORM, ChipKind::Mould},
    {ChipTypes::PIE_5, ChipKind::Pie5},
    {ChipTypes::PIE_6, ChipKind::Pie6},
    {ChipTypes::LOCKED_PETS, ChipKind::LockedPet},
    {ChipTypes::RESPAWN, ChipKind::Spreader},
    {ChipTypes::EMBER, ChipKind::Ember},
    {ChipTypes::EMBER_MEDIUM, ChipKind::EmberMedium},
    {ChipTypes::EMBER_HARD, ChipKind::EmberHard},
    {ChipTypes::BASKET_FULL, ChipKind::BasketFull},
    {ChipTypes::BASKET_ALLMOST_FULL, ChipKind::BasketAlmostFull},
    {ChipTypes::BASKET_HALF_FULL, ChipKind::BasketHalfFull},
    {ChipTypes::BASKET_EMTY, ChipKind::BasketEmpty},
};

// Keys of goals, not type texts: getChipByType doesn't look here.
constexpr NamedKind GOAL_SAMPLES[] = {
    {"tl", ChipKind::Licorice},
    {"tg", ChipKind::Crawler},
    {"ig", ChipKind::DropItem},
    {"tmb", ChipKind::MarkedCandy},
};

// Matches the whole text exactly, and gives nullopt rather than throwing, so that callers can go
// on to their next table.
std::optional<ChipKind> findKind(std::span<const NamedKind> table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &NamedKind::name);
    return row == table.end() ? std::nullopt : std::optional(row->kind);
}

} // namespace

Ref<GameChip> ChipTypes::getChipByType(std::string_view type, int color, bool fromChild, const Value& data) {
    if (const auto kind = findKind(BALL_TYPES, type)) {
        return ChipBuilder::build(*kind, color, fromChild);
    }
    if (const auto kind = findKind(BLOCKER_TYPES, type)) {
        // The colour is ignored for a blocker. The glass kinds ignore the data's number as well,
        // as their layers are fixed by their rows in ChipBuilder.
        return ChipBuilder::build(*kind, data.toInt(), fromChild);
    }
    throw Error("Invalid type chip");
}

Ref<BallMobile> ChipTypes::ballOf(const MadeChip& made) {
    // The flag and the data keep their defaults, so the ball is made as one that doesn't come from
    // a child.
    return as<BallMobile>(getChipByType(made.type, made.colorId));
}

Ref<BallMobile> ChipTypes::getChipByConditionType(std::string_view goalKey) {
    if (const auto kind = findKind(GOAL_SAMPLES, goalKey)) {
        // The key carries no number for these kinds, so every sample is made with 1.
        return as<BallMobile>(ChipBuilder::build(*kind, 1));
    }
    const int color = BallMobile::getColorByType(goalKey);
    // The colour is turned back into its key and compared, so that a key from which a colour can
    // be read but which isn't exactly a simple ball's gives null.
    return isColorValid(color) && goalKey == getSimpleBallConditionType(color) ? make<BallMobile>(color) : nullptr;
}

} // namespace skyrowan
