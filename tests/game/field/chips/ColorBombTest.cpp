/*
 * Plays colour bombs, written "m5", on a full 9 by 9 field and checks which balls they hit, when
 * the move is spent and that the board comes to rest. The field tests run once for each view index
 * from 0 to 3. They place chips with startWith, set them off by a swap or a direct blow, wait, and
 * then read the hits that the fixture recorded meanwhile. The last test needs no field and only
 * parses view configs.
 */
#include "engine/core/Error.h"
#include "game/board/Bombs.h"
#include "game/board/TurnState.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/chips/SpecialsField.h"
#include "game/field/chips/view/ChipViewConfig.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

/// The parameter is the index of the view controller; there is none for 3.
class ColorBombTest : public SpecialsField, public testing::WithParamInterface<int> {
protected:
    // The base constructor has already configured the animation configs anew, so the index is set
    // after that and before a test builds its field.
    ColorBombTest() { Config::getAnimationConfig("BallBombMobile").set("viewControllerIndex", GetParam()); }

    // Holds only for a field at rest, so wait for the turn first. Levels here begin with 30 moves:
    // 29 means that one was spent, 30 that the blast came without a swap.
    void expectTurnOver(int movesLeft) {
        EXPECT_EQ(moves(), movesLeft);
        EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
        EXPECT_EQ(countBalls([](const BallMobile* chip) {
                      return chip->activated() || chip->blowed() || !chip->sprite()->visible();
                  }),
                  0);
        EXPECT_TRUE(field->layerForeground->visible());
        EXPECT_FALSE(Bombs::ofLevel().isAnimating || context().level().bombBlowing);
    }
};

TEST_P(ColorBombTest, ClearsItsPartnersColourAndSpendsTheMoveAtTheEnd) {
    // The bomb is swapped onto its partner, then the partner onto the bomb; both must end alike.
    for (const bool isBombMoved : {true, false}) {
        // The filler has no 6, so the 6s on the field are just those placed here.
        startWith(
            {{{4, 4}, isBombMoved ? "m5" : "6"}, {{5, 4}, isBombMoved ? "6" : "m5"}, {{0, 0}, "6"}, {{8, 1}, "v6"}});
        swapAndArrive({4, 4}, {5, 4});
        EXPECT_EQ(moves(), 30);
        awaitTurn();
        EXPECT_THAT(hitByBombs(), ElementsAre(Pair(6, 2)));
        // A column has 9 cells, so the stripes at (8, 1) have 8 others to hit.
        EXPECT_GE(cellsHitBy(ChipTypes::COMB_4X_VERTICAL).size(), 8U);
        expectTurnOver(29);
        leave();
    }
}

TEST_P(ColorBombTest, TwoBombsHitEveryBallAndSpendTheMoveAtOnce) {
    startWith({{{4, 4}, "m5"}, {{5, 4}, "m5"}});
    swapAndArrive({4, 4}, {5, 4});
    EXPECT_EQ(moves(), 29);
    awaitTurn();
    // 9 x 9 = 81 cells, less the two bombs.
    EXPECT_EQ(cellsHitBy(ChipTypes::BOMB).size(), 79U);
    expectTurnOver(29);
}

TEST_P(ColorBombTest, TurnsAColourIntoStripesWhichAllFireWithThePartner) {
    startWith({{{4, 4}, "m5"}, {{5, 4}, "h6"}, {{6, 6}, "6"}, {{7, 2}, "6"}, {{8, 0}, "6"}, {{2, 1}, "6"}});
    // Taken before the swap, after which another ball stands on (5, 4).
    const auto partner = ball(5, 4);
    swapAndArrive({4, 4}, {5, 4});
    // The move is spent once the 6s are converted but before they fire, so all the stripes can
    // still be counted: the four plain 6s and the partner make 2 + 3 = 5.
    waitUntil([&] { return moves() == 29; });
    EXPECT_TRUE(partner->blowed());
    EXPECT_EQ(countBalls([](const BallMobile* chip) { return chip->type() == ChipTypes::COMB_4X_VERTICAL; }), 2);
    EXPECT_EQ(countBalls([](const BallMobile* chip) { return chip->type() == ChipTypes::COMB_4X_HORIZONTAL; }), 3);
    awaitTurn();
    EXPECT_EQ(countBalls([](const BallMobile* chip) { return chip->colorId() == 6; }), 0);
    expectTurnOver(29);
}

TEST_P(ColorBombTest, AConversionWithoutTargetsStillFiresThePartner) {
    startWith({{{4, 4}, "m5"}, {{5, 4}, "mt6"}});
    play({5, 4}, {4, 4});
    // The diagonals through (5, 4) reach 7 + 7 = 14 other cells and those through (4, 4) reach 16,
    // so the bound holds for either cell.
    EXPECT_GE(cellsHitBy(ChipTypes::DIAGONAL).size(), 14U);
    expectTurnOver(29);
}

TEST_P(ColorBombTest, AWrappedPartnerBecomesASecondBomb) {
    startWith({{{4, 4}, "m5"}, {{5, 4}, "w6"}, {{0, 0}, "6"}});
    play({4, 4}, {5, 4});
    // The map is sorted by colour, so the second bomb's colour, one of 1 to 4, comes before the 6.
    EXPECT_THAT(hitByBombs(), ElementsAre(Pair(testing::Le(4), testing::Ge(15)), Pair(6, 1)));
    expectTurnOver(29);
}

TEST_P(ColorBombTest, BombsThatABlastHitsFireOneAfterTheOtherAndSpareItsColour) {
    // The row takes 1s and 3s, which leaves 2 and 4 the commonest.
    startWith({{{0, 0}, "h2"}, {{3, 0}, "m5"}, {{7, 0}, "m5"}});
    const FieldMobile::Balls bombs = {ball(3, 0), ball(7, 0)};
    ball(0, 0)->blow();
    waitUntil([&] { return bombs[0]->blowed() || bombs[1]->blowed(); });
    // Two unequal flags mean that exactly one bomb has fired so far.
    EXPECT_NE(bombs[0]->blowed(), bombs[1]->blowed());
    awaitTurn();
    // Two entries mean that the bombs chose different colours; 2 is the colour of the stripes that
    // hit them.
    EXPECT_THAT(hitByBombs(), testing::AllOf(testing::SizeIs(2), testing::Not(testing::Contains(Key(2)))));
    expectTurnOver(30);
}

TEST_P(ColorBombTest, ABombThatABlastHitsWithNoColourLeftStillGoes) {
    // Licorice has no colour for the bomb to clear, and the stripes' own colour is spent by the time it fires.
    std::vector<Placed> chips{{{0, 0}, "h2"}, {{3, 0}, "m5"}};
    for (int x = 0; x < 9; ++x) {
        for (int y = 1; y < 9; ++y) {
            chips.push_back({{x, y}, "k"});
        }
    }
    startWith(chips);
    const Ref<BallMobile> bomb = ball(3, 0);
    ball(0, 0)->blow();
    EXPECT_TRUE(waitUntil([&] { return bomb->destroyed() || !bomb->parent(); }));
    EXPECT_TRUE(waitUntil([&] {
        return TurnState::ofLevel().state() != GameStates::BUSY && TurnState::ofLevel().activeBallsCount() == 0;
    }));
}

TEST_P(ColorBombTest, ALevelLeftInMidBlastLeavesNothingBehind) {
    startWith({{{4, 4}, "m5"}, {{5, 4}, "m5"}});
    swap({4, 4}, {5, 4});
    // Left at the first frame of the blast, with nearly all of its targets still to be hit.
    ASSERT_TRUE(waitUntil([] { return Bombs::ofLevel().isAnimating && context().level().bombBlowing; }));
    ASSERT_LT(cellsHitBy(ChipTypes::BOMB).size(), 10U);
    leave();
    EXPECT_FALSE(Bombs::ofLevel().isAnimating);
    EXPECT_FALSE(context().level().bombBlowing);
    // It fires at once only if no bomb of the old field still counts as blowing.
    startWith({{{4, 4}, "m5"}});
    ball(4, 4)->activate();
    ball(4, 4)->blow();
    EXPECT_TRUE(ball(4, 4)->blowed());
    awaitTurn();
    expectTurnOver(30);
}

TEST_P(ColorBombTest, ABombLeavesTheBoardOnceItsRemoveStatesTimeIsUpOnTheFieldsClock) {
    startWith({{{4, 4}, "m5"}});
    // The reference keeps the bomb alive for the checks after it has left the board.
    const Ref<BallMobile> bomb = ball(4, 4);
    const Clock& clock = field->animationClock();
    const double asked = clock.elapsedTime();
    bomb->remove();
    ASSERT_TRUE(waitUntil([&] { return bomb->removed(); }));
    // Every view's remove state waits 0.12 s; with no view the bomb leaves at once.
    const double wait = GetParam() < 3 ? 0.12 : 0;
    EXPECT_GE(clock.elapsedTime() - asked, wait - 1e-9);
    // At most one frame late: the first multiple of 1/60 past 0.12 is 8/60, about 0.133, which is
    // below the bound of about 0.137.
    EXPECT_LT(clock.elapsedTime() - asked, wait + 1.0 / 60);
}

// The end of the range is excluded, so the indexes are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Views, ColorBombTest, testing::Range(0, 4));

TEST(ChipViewConfigTest, BindsItemsByTheirTypeAndRefusesAnUnknownOne) {
    const auto config =
        make<ChipViewConfig>(Json::parse(R"({"state1": {"items": [{}, {"type": "animation", "skinByColor": true}]}})"));
    const auto* item = as<ChipViewStateAnimationConfig>(config->state("state1")->items[1]);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->skinByColor);
    // An item without a name takes its index in the list as its name.
    EXPECT_EQ(item->name, "1");
    EXPECT_THROW(make<ChipViewConfig>(Json::parse(R"({"blow": {"items": [{"type": "sound"}]}})")), Error);
}

} // namespace
} // namespace skyrowan
