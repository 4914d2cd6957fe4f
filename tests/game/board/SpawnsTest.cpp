/*
 * Checks the rules for putting special kinds in place of freshly spawned balls: which chip may be
 * replaced, when a supply is due, and how many of a kind stand on the board. A supply is due when
 * its wait has run out and fewer than its most are standing.
 */
#include "game/board/Spawns.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

TEST(SpawnsTest, OnlyAPlainBallJustSpawnedTakesAKindsPlace) {
    Chip ball{.type = std::string(ChipKinds::SIMPLE)};
    EXPECT_TRUE(Spawns::isPlaceholder(&ball));
    EXPECT_FALSE(Spawns::isPlaceholder(nullptr));
    Chip striped{.type = std::string(ChipKinds::COMB_4X_HORIZONTAL)};
    EXPECT_FALSE(Spawns::isPlaceholder(&striped)) << "another rule took it first";
    ball.destroyed = true;
    EXPECT_FALSE(Spawns::isPlaceholder(&ball));
}

TEST(SpawnsTest, AKindComesEverySoManySpentMovesWhileFewerThanItsMostStand) {
    // The wait goes 2, 1, 0, so the kind is due on move 2. Taking it sets the wait back to 2,
    // which gives moves 4 and 6 next. The count standing is passed as 0, so here the wait alone
    // decides.
    Spawns::Supply supply{.every = 2, .most = 2, .wait = 2};
    std::vector<int> came;
    for (int move = 1; move <= 7; ++move) {
        Spawns::moveSpent(supply);
        Chip ball{.type = std::string(ChipKinds::SIMPLE)};
        if (Spawns::isDue(supply, 0)) {
            Spawns::take(supply, ball, ChipKinds::TIMEBOMB);
            EXPECT_EQ(ball.type, ChipKinds::TIMEBOMB);
            came.push_back(move);
        }
    }
    EXPECT_EQ(came, (std::vector<int>{2, 4, 6}));
    // At its most none comes, however long it has waited.
    EXPECT_FALSE(Spawns::isDue({.every = 2, .most = 2, .wait = -5}, 2));
    EXPECT_TRUE(Spawns::isDue({.every = 2, .most = 2, .wait = 0}, 1));
}

TEST(SpawnsTest, ASuppliedKindCountsItsChipsOnTheBoardEachOnceUnderTheLayersItHasThen) {
    Spawns spawns;
    const Spawns::Kind twoLayers{ChipKinds::LICORICE, 2};
    const Spawns::Kind oneLayer{ChipKinds::LICORICE, 1};
    const Spawns::Kind lines{ChipKinds::LINE_DESTROYER_HORIZONTAL};
    // Chips are counted for kinds that have a supply, so all three are supplied before any chip
    // joins.
    for (const Spawns::Kind kind : {twoLayers, oneLayer, lines}) {
        spawns.supply(kind, {.every = 1, .most = 2, .wait = 1});
    }
    // The id of a licorice is its number of layers, and picks which of the two supplied kinds it
    // counts for.
    Chip licorice{.id = 2, .type = std::string(ChipKinds::LICORICE)};
    Chip destroyer{.type = std::string(ChipKinds::LINE_DESTROYER_HORIZONTAL)};
    spawns.joins(licorice);
    spawns.joins(destroyer);
    EXPECT_EQ(spawns.live(twoLayers), 1);
    EXPECT_EQ(spawns.live(lines), 1);

    // A layer taken: it leaves as a licorice of two and joins as one of one.
    spawns.leaves(licorice);
    // Changed only after the chip has left, so that leaving takes one off the two-layer count and
    // not off the one-layer count.
    licorice.id = 1;
    spawns.joins(licorice);
    EXPECT_EQ(spawns.live(twoLayers), 0);
    EXPECT_EQ(spawns.live(oneLayer), 1);

    // A line destroyer leaves as it fires, and again as it goes, which counts for nothing.
    spawns.leaves(destroyer);
    spawns.leaves(destroyer);
    EXPECT_EQ(spawns.live(lines), 0);

    spawns.clear();
    EXPECT_EQ(spawns.live(oneLayer), 0);
}

} // namespace
} // namespace skyrowan
