#include "game/board/Pairings.h"

#include "BoardOfRecords.h"
#include "LoggedBlowHands.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using K = ChipKinds;
using P = Pairings;

/// Each kind by its letter: full and limited striped, wrapped and diagonal chips, the colour bomb, a plain ball, a
/// line destroyer, a crawler, a time bomb, a marked candy and the kinds that never pair.
const std::map<char, std::vector<std::string_view>> KINDS = {
    {'S', {K::COMB_4X_HORIZONTAL, K::COMB_4X_VERTICAL}},
    {'s', {K::COMB_4X_LIMITED_HORIZONTAL, K::COMB_4X_LIMITED_VERTICAL}},
    {'W', {K::WRAPPED}},
    {'w', {K::WRAPPED_LIMITED}},
    {'D', {K::DIAGONAL}},
    {'d', {K::DIAGONAL_LIMITED}},
    {'B', {K::BOMB}},
    {'P', {K::SIMPLE}},
    {'L', {K::LINE_DESTROYER_HORIZONTAL, K::LINE_DESTROYER_VERTICAL}},
    {'C', {K::GINGERMAN}},
    {'T', {K::TIMEBOMB}},
    {'M', {K::MARKED_CANDY}},
    {'X', {K::INGRADIENT, K::PUZZLE_DROP, K::LICORICE, K::LICORICE_MEDIUM, K::LICORICE_HARD, K::DESTROY_ITEM}},
};

TEST(PairingsTest, EachKindPairsWithTheKindsItsTableNamesAndWithNoOther) {
    // What the chip of the row's kind makes with a partner of each column's kind.
    const std::string columns = "SsWwDdBPLCTMX";
    const std::map<char, std::vector<P::Pairing>> table = {
        // clang-format off
        //        S                    s                    W                       w                       D                        d        B                P                L                C                T                M                X
        {'S', {P::STRIPES,          P::STRIPES,          P::STRIPES_AND_WRAPPED, P::STRIPES_AND_WRAPPED, P::NONE,                 P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'s', {P::STRIPES,          P::STRIPES,          P::STRIPES_AND_WRAPPED, P::STRIPES_AND_WRAPPED, P::NONE,                 P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'W', {P::NONE,             P::NONE,             P::WRAPPED_AND_WRAPPED, P::NONE,                P::WRAPPED_AND_DIAGONAL, P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'w', {P::NONE,             P::NONE,             P::WRAPPED_AND_WRAPPED, P::NONE,                P::WRAPPED_AND_DIAGONAL, P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'D', {P::DIAGONALS,        P::NONE,             P::NONE,                P::NONE,                P::DIAGONALS,            P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'d', {P::DIAGONALS,        P::NONE,             P::NONE,                P::NONE,                P::DIAGONALS,            P::NONE, P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE,         P::NONE}},
        {'B', {P::BOMB_AND_SPECIAL, P::NONE,             P::BOMB_AND_WRAPPED,    P::NONE,                P::BOMB_AND_SPECIAL,     P::NONE, P::BOMB_AND_BOMB, P::BOMB_AND_COLOR, P::BOMB_AND_COLOR, P::BOMB_AND_COLOR, P::BOMB_AND_COLOR, P::BOMB_AND_COLOR, P::NONE}},
        // clang-format on
    };
    for (const auto& [kind, types] : KINDS) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const auto row = table.find(kind);
            const P::Pairing expected = row == table.end() ? P::NONE : row->second[column];
            for (const std::string_view type : types) {
                for (const std::string_view partner : KINDS.at(columns[column])) {
                    EXPECT_EQ(P::of(type, partner), expected) << type << " with " << partner;
                }
            }
        }
    }
}

Chip chipOf(std::string_view type, unsigned blows = 1) {
    return {.type = std::string(type), .blowsCount = blows};
}

using Side = P::Side;

TEST(PairingsTest, EachPairingOfTheBlastingChipsSoundsReplacesAndFiresInItsOrder) {
    struct Case {
        std::string_view asking;
        std::string_view partner;
        P::Effect effect;
    };
    const Case cases[] = {
        {K::COMB_4X_HORIZONTAL,
         K::COMB_4X_LIMITED_HORIZONTAL,
         {P::STRIPES, "sound_mix_stripes_stripes", true, K::COMB_4X_VERTICAL, {Side::PARTNER, Side::ASKING}}},
        {K::COMB_4X_LIMITED_VERTICAL,
         K::COMB_4X_VERTICAL,
         {P::STRIPES, "sound_mix_stripes_stripes", true, K::COMB_4X_HORIZONTAL, {Side::PARTNER, Side::ASKING}}},
        // Already across each other: the partner stays.
        {K::COMB_4X_HORIZONTAL,
         K::COMB_4X_VERTICAL,
         {P::STRIPES, "sound_mix_stripes_stripes", true, {}, {Side::PARTNER, Side::ASKING}}},
        {K::COMB_4X_VERTICAL,
         K::WRAPPED_LIMITED,
         {P::STRIPES_AND_WRAPPED, "sound_mix_ninja_stripes", true, {}, {Side::ASKING, Side::PARTNER}}},
        {K::WRAPPED_LIMITED,
         K::WRAPPED,
         {P::WRAPPED_AND_WRAPPED, "sound_mix_ninja_ninja", true, K::SIMPLE, {Side::PARTNER, Side::ASKING}}},
        {K::WRAPPED,
         K::DIAGONAL,
         {P::WRAPPED_AND_DIAGONAL, "sound_mix_ninja_diagonal", true, {}, {Side::PARTNER, Side::ASKING}}},
        {K::DIAGONAL_LIMITED,
         K::COMB_4X_HORIZONTAL,
         {P::DIAGONALS, "sound_mix_diagonal_diagonal", true, {}, {Side::ASKING, Side::PARTNER}, true}},
        // Kinds that do not pair do nothing.
        {K::BOMB, K::WRAPPED_LIMITED, {}},
        {K::WRAPPED, K::WRAPPED_LIMITED, {}},
        {K::LINE_DESTROYER_HORIZONTAL, K::COMB_4X_VERTICAL, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(P::effect(chipOf(each.asking), chipOf(each.partner), true), each.effect)
            << each.asking << " with " << each.partner;
    }
}

TEST(PairingsTest, AColourBombSweepsByItsPartnerAndFinishesTheMoveItselfUnlessItPairsWithABomb) {
    struct Case {
        std::string_view partner;
        P::Effect effect;
    };
    const Case cases[] = {
        {K::SIMPLE, {.pairing = P::BOMB_AND_COLOR, .pairs = true, .finishesMove = true, .sweep = P::Sweep::COLOR}},
        {K::LINE_DESTROYER_VERTICAL,
         {.pairing = P::BOMB_AND_COLOR, .pairs = true, .finishesMove = true, .sweep = P::Sweep::COLOR}},
        {K::BOMB,
         {.pairing = P::BOMB_AND_BOMB, .sound = "sound_mix_color_color", .pairs = true, .sweep = P::Sweep::FIELD}},
        {K::DIAGONAL,
         {.pairing = P::BOMB_AND_SPECIAL,
          .sound = "sound_mix_color_stripes",
          .pairs = true,
          .finishesMove = true,
          .sweep = P::Sweep::CONVERSION}},
        {K::WRAPPED,
         {.pairing = P::BOMB_AND_WRAPPED,
          .sound = "sound_mix_ninja_color",
          .pairs = true,
          .partnerBecomes = K::BOMB,
          .finishesMove = true,
          .sweep = P::Sweep::COLOR}},
        {K::COMB_4X_LIMITED_HORIZONTAL, {}},
        {K::INGRADIENT, {}},
    };
    for (const Case& each : cases) {
        // Whichever chip was moved first.
        for (const bool first : {true, false}) {
            EXPECT_EQ(P::effect(chipOf(K::BOMB), chipOf(each.partner), first), each.effect) << each.partner;
        }
    }
    // The second bomb that takes a wrapped partner's place is made in the partner's colour; a bomb's other partners
    // stay.
    Chip wrapped = chipOf(K::WRAPPED);
    wrapped.colorId = 4;
    EXPECT_EQ(P::partnerMade(P::effect(chipOf(K::BOMB), wrapped, true), wrapped), (MadeChip{K::BOMB, 4}));
    EXPECT_EQ(P::partnerMade(P::effect(chipOf(K::BOMB), chipOf(K::DIAGONAL), true), chipOf(K::DIAGONAL)), std::nullopt);
    // Nothing else fires through the pairing, and no other kind sweeps.
    EXPECT_EQ(P::effect(chipOf(K::WRAPPED), chipOf(K::WRAPPED), true).sweep, P::Sweep::NONE);
    EXPECT_FALSE(P::effect(chipOf(K::COMB_4X_VERTICAL), chipOf(K::WRAPPED), true).finishesMove);
}

TEST(PairingsTest, ABombGoneOffLeavingOrArmedIsNotAsked) {
    EXPECT_FALSE(P::isOut(chipOf(K::BOMB)));
    for (bool Chip::*flag : {&Chip::blowed, &Chip::removed, &Chip::activated}) {
        Chip bomb = chipOf(K::BOMB);
        bomb.*flag = true;
        EXPECT_TRUE(P::isOut(bomb));
    }
}

TEST(PairingsTest, OnlyTheStripedChipMovedFirstMakesTheirPairingAndTheOtherOnlySoundsIt) {
    const P::Effect second = P::effect(chipOf(K::COMB_4X_HORIZONTAL), chipOf(K::COMB_4X_HORIZONTAL), false);
    EXPECT_EQ(second, (P::Effect{.pairing = P::STRIPES, .sound = "sound_mix_stripes_stripes"}));
    // Every other pairing is made by whichever chip is asked.
    EXPECT_TRUE(P::effect(chipOf(K::WRAPPED), chipOf(K::WRAPPED), false).pairs);
    EXPECT_TRUE(P::effect(chipOf(K::COMB_4X_VERTICAL), chipOf(K::WRAPPED), false).pairs);
}

TEST(PairingsTest, ArmingLeavesTheBigBlastsOnTheRecordsAndSpendsTheWrappedPartner) {
    Chip striped = chipOf(K::COMB_4X_VERTICAL);
    Chip wrapped = chipOf(K::WRAPPED, 2);
    P::arm(P::effect(striped, wrapped, false), striped, wrapped);
    EXPECT_TRUE(striped.isBigBlow);
    EXPECT_EQ(striped.blowsCount, 2U);
    EXPECT_EQ(wrapped.type, K::SIMPLE);
    EXPECT_EQ(wrapped.blowsCount, 1U);
    EXPECT_FALSE(wrapped.isBigBlow);

    Chip asking = chipOf(K::WRAPPED, 2);
    Chip plain = chipOf(K::SIMPLE, 3);
    P::arm(P::effect(asking, chipOf(K::WRAPPED), true), asking, plain);
    EXPECT_TRUE(asking.isBigBlow);
    EXPECT_EQ(asking.blowsCount, 1U);
    EXPECT_EQ(plain.blowsCount, 1U);

    // A pairing that gives nothing to fire leaves the records alone, and so does one that is not made.
    Chip other = chipOf(K::WRAPPED, 2);
    Chip diagonal = chipOf(K::DIAGONAL, 2);
    P::arm(P::effect(other, diagonal, true), other, diagonal);
    Chip alone = chipOf(K::COMB_4X_VERTICAL);
    P::arm(P::Effect{.pairing = P::STRIPES_AND_WRAPPED}, alone, other);
    for (const Chip* chip : {&other, &diagonal}) {
        EXPECT_EQ(chip->blowsCount, 2U);
        EXPECT_FALSE(chip->isBigBlow);
    }
    EXPECT_FALSE(alone.isBigBlow);
    EXPECT_EQ(other.type, K::WRAPPED);
}

/// Notes what a pairing's firing asks of the views of its chips, on a board of records.
class FiringHands final : public P::Hands {
public:
    FiringHands(std::vector<std::string>& log, BoardOfRecords& board, Grid<Chip*>& blockers)
        : _log(log), _board(board), _blockers(blockers) {}
    std::unique_ptr<Blows::Struck> struck(Side side) override {
        auto struck = std::make_unique<LoggedStruck>(_log, _board.matched, _board.chips, _blockers);
        struck->firedAs = side == Side::ASKING ? "asking fires" : "partner fires";
        struck->firing = [this, side] { firing(side); };
        return struck;
    }

    /// What the firing does on the board.
    std::function<void(Side)> firing = [](Side) {};

private:
    std::vector<std::string>& _log;
    BoardOfRecords& _board;
    Grid<Chip*>& _blockers;
};

// The chips of a pairing fire in its order, each judged on the board as its turn comes, after what the one before
// did: a plain ball in the partner's place is struck on the board, and a special chip fires only if it has a blow left,
// stands on its cell and no blocker over it takes the hit in its place.
TEST(PairingsTest, APairingsChipsFireInItsOrderEachJudgedOnTheBoardAsItsTurnComes) {
    struct Case {
        const char* what;
        std::string_view asking;
        std::string_view partner;
        unsigned askingBlows;
        bool partnerCovered;
        /// The first firing takes the other chip off its cell.
        bool firstTakesTheOther;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        // clang-format off
        {"a wrapped pair", K::WRAPPED, K::SIMPLE, 1, false, false, {"handed over", "asking fires"}},
        {"a wrapped pair whose plain ball is covered", K::WRAPPED, K::SIMPLE, 1, true, false,
         {"cover hit by BallMobile::SIMPLE", "asking fires"}},
        {"striped chips", K::COMB_4X_HORIZONTAL, K::COMB_4X_VERTICAL, 1, false, false,
         {"partner fires", "asking fires"}},
        {"a covered striped partner", K::COMB_4X_HORIZONTAL, K::COMB_4X_VERTICAL, 1, true, false,
         {"cover hit by BallMobile::COMB_4X_VERTICAL", "asking fires"}},
        {"a diagonal chip with no blow left", K::DIAGONAL, K::DIAGONAL, 0, false, false, {"partner fires"}},
        {"diagonal chips, the first taking the other off its cell", K::DIAGONAL, K::DIAGONAL, 1, false, true,
         {"asking fires"}},
        // clang-format on
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto game = std::make_shared<Context>();
        const Context::Use use{game};
        BoardOfRecords board{{"12", "34"}};
        board.matched = Grid<int>(2);
        Grid<Chip*> blockers(2);
        Chip net;
        net.type = K::NET;
        Chip& asking = board.at(0, 0);
        Chip& partner = board.at(1, 0);
        asking.setType(test.asking);
        asking.blowsCount = test.askingBlows;
        partner.setType(test.partner);
        if (test.partnerCovered) {
            blockers.set(partner.position, &net);
        }
        std::vector<std::string> log;
        FiringHands hands(log, board, blockers);
        if (test.firstTakesTheOther) {
            hands.firing = [&](Side side) {
                board.chips.set((side == Side::ASKING ? partner : asking).position, nullptr);
            };
        }
        const P::Effect effect = P::effect(asking, test.partner == K::SIMPLE ? chipOf(K::WRAPPED) : partner, true);
        P::fire(effect, asking, partner, hands);
        EXPECT_EQ(log, test.asked);
    }
}

} // namespace
} // namespace skyrowan
