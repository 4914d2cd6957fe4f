#include "game/board/Blasts.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace skyrowan {
namespace {

using Cells = Blasts::Cells;

TEST(BlastsTest, AreasAreOrderedAndCutToTheBoard) {
    EXPECT_EQ(Blasts::row({4, 4}, 3), (Cells{{5, 4}, {3, 4}, {6, 4}, {2, 4}}));
    EXPECT_EQ(Blasts::column({0, 1}, 3), (Cells{{0, 2}, {0, 0}, {0, 3}}));
    EXPECT_EQ(Blasts::diagonals({1, 1}, 3), (Cells{{0, 0}, {0, 2}, {2, 0}, {2, 2}, {3, 3}}));
    EXPECT_EQ(Blasts::square({0, 0}, 1), (Cells{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(Blasts::square({0, 0}, 2).size(), 8u);

    const Cells rows = Blasts::threeRows({4, 8});
    EXPECT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows.front(), (GridPoint{5, 7}));
    EXPECT_EQ(std::ranges::count(rows, 4, &GridPoint::x), 0);
}

TEST(BlastsTest, EachKindHitsItsAreaAndAStripedChipSweepsAsItsBlastSays) {
    const struct {
        std::string_view type;
        std::string_view direction;
        bool big;
        std::size_t hits;
        GridPoint first;
    } cases[] = {
        {ChipKinds::LINE_DESTROYER_HORIZONTAL, {}, false, 8, {5, 4}},
        {ChipKinds::LINE_DESTROYER_VERTICAL, {}, false, 8, {4, 5}},
        // A horizontal striped chip blows along a column when its blast says so, as the second of a big pair does.
        {ChipKinds::COMB_4X_HORIZONTAL, Blasts::VERTICAL, false, 8, {4, 5}},
        {ChipKinds::COMB_4X_VERTICAL, Blasts::HORIZONTAL, false, 8, {5, 4}},
        {ChipKinds::COMB_4X_VERTICAL, Blasts::HORIZONTAL, true, 24, {5, 3}},
        {ChipKinds::COMB_4X_HORIZONTAL, Blasts::VERTICAL, true, 24, {3, 5}},
        {ChipKinds::COMB_4X_LIMITED_HORIZONTAL, {}, false, 4, {5, 4}},
        {ChipKinds::COMB_4X_LIMITED_VERTICAL, {}, false, 4, {4, 5}},
        {ChipKinds::WRAPPED, {}, false, 8, {3, 3}},
        {ChipKinds::WRAPPED, {}, true, 24, {2, 2}},
        {ChipKinds::WRAPPED_LIMITED, {}, false, 8, {3, 3}},
        {ChipKinds::DIAGONAL, {}, false, 16, {0, 0}},
        {ChipKinds::DIAGONAL_LIMITED, {}, false, 8, {2, 2}},
        {ChipKinds::SIMPLE, {}, false, 0, {}},
        {ChipKinds::BOMB, {}, false, 0, {}},
    };
    for (const auto& blast : cases) {
        SCOPED_TRACE(blast.type);
        const Cells cells = Blasts::cells({blast.type, {4, 4}, blast.direction, blast.big});
        ASSERT_EQ(cells.size(), blast.hits);
        EXPECT_EQ(std::ranges::count(cells, GridPoint{4, 4}), 0);
        if (!cells.empty()) {
            EXPECT_EQ(cells.front(), blast.first);
        }
    }
    // From a corner a diagonal chip hits only the one diagonal that lies on the board.
    EXPECT_EQ(Blasts::cells({ChipKinds::DIAGONAL, {0, 0}}).size(), 8u);
    // Every blast but a wrapped chip's fires beams that a view clips to the board.
    EXPECT_TRUE(Blasts::firesBeams(ChipKinds::DIAGONAL_LIMITED));
    EXPECT_FALSE(Blasts::firesBeams(ChipKinds::WRAPPED));
    EXPECT_FALSE(Blasts::firesBeams(ChipKinds::SIMPLE));
}

TEST(BlastsTest, AnAreaAsOffsetsHoldsItsCentre) {
    EXPECT_EQ(Blasts::area(ChipKinds::COMB_4X_LIMITED_VERTICAL), (Cells{{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(Blasts::area(ChipKinds::DIAGONAL_LIMITED)->size(), 9u);
    EXPECT_EQ(Blasts::area(ChipKinds::DESTROY_ITEM), (Cells{{0, 0}}));
    EXPECT_FALSE(Blasts::area(ChipKinds::WRAPPED));
}

TEST(BlastsTest, ABlockerShieldsItsBallButAHoleDoesNot) {
    Grid<Chip*> balls(3);
    Grid<Chip*> blockers(3);
    Chip ball[3];
    Chip net{.type = std::string(ChipKinds::NET)};
    Chip hole{.type = std::string(ChipKinds::WHOLE)};
    balls.set({0, 0}, &ball[0]);
    balls.set({1, 0}, &ball[1]);
    balls.set({2, 0}, &ball[2]);
    blockers.set({1, 0}, &net);
    blockers.set({2, 0}, &hole);
    // A blocker alone on a cell takes the hit as well; a cell with neither is passed over.
    blockers.set({0, 1}, &net);
    EXPECT_EQ(Blasts::targets(balls, blockers, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}}),
              (std::vector<Blasts::Target>{{{0, 0}, false}, {{1, 0}, true}, {{2, 0}, false}, {{0, 1}, true}}));
}

TEST(BlastsTest, AHitShowsLaterForEachWholeCellOfItsDistance) {
    EXPECT_DOUBLE_EQ(Blasts::hitDelay({4, 4}, {5, 5}, 0.085), 0.085);
    EXPECT_DOUBLE_EQ(Blasts::hitDelay({4, 4}, {4, 7}, 0.085), 3 * 0.085);
    EXPECT_DOUBLE_EQ(Blasts::hitDelay({4, 4}, {6, 6}, 0.085), 2 * 0.085);
    EXPECT_DOUBLE_EQ(Blasts::hitDelay({4, 4}, {0, 0}, 0), 0);
}

TEST(BlastsTest, ABlastsHitsComeInTheOrderOfItsCellsEachWaitingForItsDistanceAndABombIsArmed) {
    Grid<Chip*> balls(Blasts::SIZE);
    Grid<Chip*> blockers(Blasts::SIZE);
    std::vector<Chip> held;
    held.reserve(4);
    const auto place = [&](Grid<Chip*>& grid, GridPoint cell, std::string_view type) {
        grid.set(cell, &held.emplace_back(Chip{.position = cell, .type = std::string(type)}));
    };
    place(balls, {5, 4}, ChipKinds::SIMPLE);
    place(balls, {7, 4}, ChipKinds::BOMB);
    place(balls, {2, 4}, ChipKinds::BOMB);
    // A bomb under a blocker is shielded, and the blocker takes the hit.
    place(blockers, {2, 4}, ChipKinds::NET);
    const auto hits = Blasts::hits(balls, blockers, {ChipKinds::COMB_4X_HORIZONTAL, {4, 4}, Blasts::HORIZONTAL}, 0.1);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], (Blasts::Hit{{{5, 4}, false}, 0.1, false, balls[{5, 4}]}));
    EXPECT_EQ(hits[1].chip, (blockers[{2, 4}]));
    EXPECT_EQ(hits[1].target, (Blasts::Target{{2, 4}, true}));
    EXPECT_DOUBLE_EQ(hits[1].delay, 0.2);
    EXPECT_FALSE(hits[1].armsBomb);
    EXPECT_EQ(hits[2].target, (Blasts::Target{{7, 4}, false}));
    EXPECT_DOUBLE_EQ(hits[2].delay, 0.3);
    EXPECT_TRUE(hits[2].armsBomb);
    // As it is dealt, the bomb is armed on its record, a plain ball struck on the board and every other chip blown.
    EXPECT_EQ(Blasts::deal(hits[0]), Blasts::Does::STRIKES);
    EXPECT_EQ(Blasts::deal(hits[1]), Blasts::Does::BLOWS);
    EXPECT_FALSE((balls[{7, 4}]->activated));
    EXPECT_EQ(Blasts::deal(hits[2]), Blasts::Does::ARMS);
    EXPECT_TRUE((balls[{7, 4}]->activated));
    EXPECT_FALSE((balls[{2, 4}]->activated));
    EXPECT_TRUE(Blasts::hits(balls, blockers, {ChipKinds::SIMPLE, {4, 4}}, 0.1).empty());
}

} // namespace
} // namespace skyrowan
