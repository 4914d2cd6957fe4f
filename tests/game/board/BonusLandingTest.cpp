/*
 * Checks what a bonus chip does where it comes down: the effect on the ball or blocker, what the
 * ball turns into, which cell is aimed at and which objects may be blown. Landings are worked out
 * from plain chips and grids, without a running game, except where a blow is also struck on a
 * small board. There the landing comes first, because it leaves marks on the ball that the strike
 * then meets. Random choices come from the shared Chance generator, so tests that count draws seed
 * it first.
 */
#include "game/board/BonusLanding.h"

#include "BoardOfRecords.h"
#include "LoggedBlowHands.h"
#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/session/Context.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using B = BonusLanding;

TEST(BonusLandingTest, AChipTurnsTheBallThatItLandsOnByItsKindAndMarksItAsTheBonusChipsBlow) {
    struct Case {
        const char* what;
        std::string_view chip;
        // Empty means that a null blocker is passed, so the chip meets the ball directly.
        std::optional<std::string_view> blocker;
        B::Does does;
        // The kinds that the ball may become. Several are listed where the outcome is drawn, and
        // an empty set demands a default Made.
        std::set<std::string_view> becomes;
    };
    const Case cases[] = {
        {"a plain chip on a ball", ChipKinds::SIMPLE, {}, B::HITS_BALL, {}},
        {"a plain chip on a net", ChipKinds::SIMPLE, ChipKinds::NET, B::HITS_BLOCKER, {}},
        {"a striped chip",
         ChipKinds::COMB_4X_VERTICAL,
         ChipKinds::NET,
         B::FIRES_AS,
         {ChipKinds::COMB_4X_HORIZONTAL, ChipKinds::COMB_4X_VERTICAL}},
        {"a wrapped chip", ChipKinds::WRAPPED, {}, B::FIRES_AS, {ChipKinds::WRAPPED}},
        {"a colour bomb's spark", ChipKinds::BOMB, {}, B::BLOWS, {}},
        {"a kind that no ball becomes", ChipKinds::LICORICE, {}, B::TURNS_NOT, {}},
    };
    for (const Case& each : cases) {
        // The ball's kind differs from each chip's in the table, so no row is a landing on its own
        // kind. It starts activated so that a landing that disarms it can be told from one that
        // leaves it alone.
        Chip ball{.colorId = 2, .type = std::string(ChipKinds::DIAGONAL), .activated = true};
        const Chip blocker{.type = std::string(each.blocker.value_or(""))};
        const B::Landing landing = B::of(&ball, each.blocker ? &blocker : nullptr, each.chip, 3);
        EXPECT_EQ(landing.does, each.does) << each.what;
        if (each.becomes.empty()) {
            EXPECT_EQ(landing.becomes, B::Made{}) << each.what;
        } else {
            EXPECT_TRUE(each.becomes.contains(landing.becomes.type)) << each.what << ": " << landing.becomes.type;
            EXPECT_EQ(landing.becomes.colorId, 2) << each.what << " keeps the ball's colour";
        }
        EXPECT_EQ(landing.landed(), each.does != B::TURNS_NOT) << each.what;
        EXPECT_TRUE(ball.noScoresForBall) << each.what;
        EXPECT_EQ(ball.blower, ChipKinds::BONUS_CHIP) << each.what;
        // Only a plain hit on the ball itself disarms it.
        EXPECT_EQ(ball.activated, each.does != B::HITS_BALL) << each.what;
        EXPECT_FALSE(landing.scoresColour) << each.what;
    }
}

// A bonus chip that blows the ball it lands on strikes a plain ball or a crawler on the board, where it stands: a ball
// that it turns goes to the goals without scores of its own, a plain ball of its own kind scores as it is, and a
// struck ball takes no second blow. A special chip of its own kind fires as it is.
TEST(BonusLandingTest, ALandingThatBlowsAPlainBallStrikesItOnTheBoard) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    // Two cells are changed below, (1, 0) and (0, 1), which leaves (0, 0) and (1, 1) as the plain
    // balls that the cases strike.
    BoardOfRecords board{{"12", "34"}};
    board.matched = Grid<int>(2);
    Chip& crawler = board.at(1, 0);
    crawler.setType(ChipKinds::GINGERMAN);
    Chip& striped = board.at(0, 1);
    striped.setType(ChipKinds::COMB_4X_VERTICAL);
    struct Case {
        Chip* ball;
        std::string_view chip;
        B::Does does;
        std::vector<std::string> asked;
        bool scores;
    };
    // The order matters, as the cases share one board. The second and third rows strike the same
    // ball: the first blow is handed over, and the repeat still gives BLOWS as its landing but
    // logs nothing.
    const Case cases[] = {
        {&crawler, ChipKinds::SIMPLE, B::HITS_BALL, {"handed over"}, false},
        {&board.at(0, 0), ChipKinds::BOMB, B::BLOWS, {"handed over"}, false},
        {&board.at(0, 0), ChipKinds::BOMB, B::BLOWS, {}, false},
        {&board.at(1, 1), ChipKinds::SIMPLE, B::BLOWS_AS_IT_IS, {"handed over"}, true},
        {&striped, ChipKinds::COMB_4X_VERTICAL, B::BLOWS_AS_IT_IS, {"fired"}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ball->type + " struck by " + std::string(each.chip));
        std::vector<std::string> log;
        const Grid<Chip*> noBlockers(2);
        LoggedStruck struck(log, board.matched, board.chips, noBlockers);
        // The score is shared between cases, so without this reset the points of the plain ball
        // would also show in the striped case after it.
        ScoresManager::setCurrent(0);
        const B::Landing landing = B::of(each.ball, nullptr, each.chip, 3);
        ASSERT_EQ(landing.does, each.does);
        // The strike is given the ball but not the landing, so whatever it needs to know of the
        // bonus chip has to be on the ball by now.
        Blows::strikeChip(*each.ball, struck);
        EXPECT_EQ(log, each.asked);
        EXPECT_EQ(ScoresManager::current() > 0, each.scores);
    }
    EXPECT_TRUE(crawler.blowed);
}

TEST(BonusLandingTest, WhatABallBecomesIsDrawnAsTheChipLandsItsDirectionFirstThenAColourForABallWithout) {
    Chance::seed(9);
    std::set<std::string_view> directions;
    for (int landing = 0; landing < 40; ++landing) {
        Chip ball{.colorId = 2, .type = std::string(ChipKinds::SIMPLE)};
        const auto before = Chance::draws();
        // The set keeps views, so the kind's text has to outlive the temporary landing that it is
        // read from.
        directions.insert(B::of(&ball, nullptr, ChipKinds::COMB_4X_HORIZONTAL, 1).becomes.type);
        EXPECT_EQ(Chance::draws(), before + 1) << "a ball of one of the six colours keeps it";
    }
    EXPECT_EQ(directions, (std::set<std::string_view>{ChipKinds::COMB_4X_HORIZONTAL, ChipKinds::COMB_4X_VERTICAL}));

    // A crawler has none of the six colours: one is drawn for it, after the direction.
    for (const auto& [kind, draws] : {std::pair{ChipKinds::WRAPPED, 1}, {ChipKinds::COMB_4X_VERTICAL, 2}}) {
        // Seeding twice lets the test peek at the direction: the first draw is read here, then the
        // same seed replays it for the landing. The second seeding also restarts the count of
        // draws, which is why 1 or 2 can be expected outright.
        Chance::seed(3);
        const bool across = Chance::random() < 0.5;
        Chance::seed(3);
        // Colour 1000 is outside the valid ones, so a wrapped chip costs one draw for the colour,
        // and a striped chip two, direction then colour.
        Chip crawler{.colorId = 1000, .type = std::string(ChipKinds::GINGERMAN)};
        const B::Landing landing = B::of(&crawler, nullptr, kind, 1);
        EXPECT_EQ(Chance::draws(), draws) << kind;
        EXPECT_TRUE(ChipKinds::isColorValid(landing.becomes.colorId)) << kind;
        if (kind != ChipKinds::WRAPPED) {
            EXPECT_EQ(landing.becomes.type, across ? ChipKinds::COMB_4X_HORIZONTAL : ChipKinds::COMB_4X_VERTICAL);
        }
    }
}

/// A square of plain balls of the colour 1 + column, with glass and blockers where a test puts them.
struct Square {
    explicit Square(int size) : balls(size), blockers(size), glasses(size) {
        for (const GridPoint cell : balls.points()) {
            put(balls, cell, ChipKinds::SIMPLE).colorId = 1 + cell.x;
        }
    }

    // Puts a new chip in the cell and returns it for further changes. A chip that it replaces
    // leaves the grid but stays in held.
    Chip& put(Grid<Chip*>& grid, GridPoint cell, std::string_view type) {
        Chip& chip = held.emplace_back(Chip{.position = cell, .type = std::string(type)});
        grid.set(cell, &chip);
        return chip;
    }

    // Owns the chips that the grids point to. A deque keeps its elements in place as more are
    // added at the end; a vector could move them and leave the grids with dangling pointers.
    std::deque<Chip> held;
    Grid<Chip*> balls;
    Grid<Chip*> blockers;
    Grid<Chip*> glasses;
};

TEST(BonusLandingTest, AChipLandsOnItsTargetsGlassOrElseOnAnotherThatNoChipIsBoundFor) {
    Chance::seed(4);
    Square square(4);
    for (const GridPoint cell : {GridPoint{1, 1}, GridPoint{2, 2}}) {
        square.put(square.glasses, cell, ChipKinds::GLASS);
    }
    // Captures the square by reference, so the glasses replaced at the end of the test are the
    // ones that the last call sees.
    const auto aim = [&](GridPoint target, const std::vector<GridPoint>& bound) {
        return B::aim(target, square.balls, square.blockers, square.glasses, bound);
    };
    const auto before = Chance::draws();
    EXPECT_EQ(aim({1, 1}, {{2, 2}}), (GridPoint{1, 1}));
    EXPECT_EQ(Chance::draws(), before) << "a target on glass draws nothing";
    // Repeated because the choice may be drawn: one lucky draw should not pass for the rule. With
    // (1, 1) bound for, (2, 2) is the one glass left, whether the target has no glass or is itself
    // taken.
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(aim({0, 0}, {{1, 1}}), (GridPoint{2, 2}));
        EXPECT_EQ(aim({1, 1}, {{1, 1}}), (GridPoint{2, 2}));
        // With every glass bound for, the first of the others that it may blow, which no chip is bound for.
        const GridPoint other = aim({0, 3}, {{1, 1}, {2, 2}});
        EXPECT_NE(other, (GridPoint{1, 1}));
        EXPECT_NE(other, (GridPoint{2, 2}));
    }
    // With no glass anywhere, the target is kept.
    square.glasses = Grid<Chip*>(4);
    EXPECT_EQ(aim({0, 3}, {}), (GridPoint{0, 3}));
}

TEST(BonusLandingTest, WhatAChipMayBlowComesInGroupsEachShuffledUntilOneHoldsTheWholeCount) {
    Chance::seed(6);
    Square square(4);
    square.put(square.glasses, {3, 3}, ChipKinds::GLASS);
    Chip& net = square.put(square.blockers, {0, 0}, ChipKinds::NET);
    // One net over two cells is listed once for each cell, so it fills two places in the result.
    square.blockers.set({0, 1}, &net);
    square.put(square.blockers, {2, 0}, ChipKinds::WHOLE);
    // Column 1 holds colour 2. With a striped ball at (1, 2) and a wrapped one at (1, 3), its
    // plain balls are (1, 0) and (1, 1); asking for striped ones adds (1, 2) but not the wrapped
    // ball.
    square.balls[GridPoint{1, 2}]->type = ChipKinds::COMB_4X_VERTICAL;
    square.balls[GridPoint{1, 3}]->type = ChipKinds::WRAPPED;

    // Glass and net give 3 records, short of the count, so the group of all 16 balls is added
    // whole and makes 19. Shuffling stays within a group, so the first three places are certain.
    const B::Records objects = B::blowableObjects(square.balls, square.blockers, square.glasses);
    // The ball on glass; the net on its two cells, and no hole; every ball.
    ASSERT_THAT(objects, testing::SizeIs(1 + 2 + 16));
    EXPECT_EQ(objects[0], (square.balls[GridPoint{3, 3}]));
    EXPECT_EQ(objects[1], &net);
    EXPECT_EQ(objects[2], &net);

    // Compares as a set, since the order within a group is random; a ball listed twice counts once
    // here.
    const auto positionsOf = [](const B::Records& records) {
        std::set<std::pair<int, int>> cells;
        for (const Chip* chip : records) {
            cells.insert({chip->position.x, chip->position.y});
        }
        return cells;
    };
    const B::Records ofColour2 = B::blowableBalls(square.balls, square.glasses, 2);
    EXPECT_EQ(positionsOf(ofColour2), (std::set<std::pair<int, int>>{{1, 0}, {1, 1}}));
    const B::Records withStriped = B::blowableBalls(square.balls, square.glasses, 2, true);
    EXPECT_EQ(positionsOf(withStriped), (std::set<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}}));
    // The plain ball on glass comes first, and again among all the plain ones.
    const B::Records ofColour4 = B::blowableBalls(square.balls, square.glasses, 4);
    ASSERT_THAT(ofColour4, testing::SizeIs(1 + 4));
    EXPECT_EQ(ofColour4[0], (square.balls[GridPoint{3, 3}]));

    // Ten on glass are the whole count.
    Square glazed(4);
    // Glazes columns 0 and 1 in full, 8 cells, then (2, 0) and (2, 1). That first group reaches
    // ten, so the 16 balls are not added.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4 && x * 4 + y < 10; ++y) {
            glazed.put(glazed.glasses, {x, y}, ChipKinds::GLASS);
        }
    }
    EXPECT_THAT(B::blowableObjects(glazed.balls, glazed.blockers, glazed.glasses), testing::SizeIs(10));
}

} // namespace
} // namespace skyrowan
