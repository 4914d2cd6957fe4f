/*
 * Checks which cells a colour bomb's blast picks, in what order, and what a conversion turns them
 * into. Each test draws a small board as text, adjusts flags, kinds or blockers on its chips, and
 * compares the returned list with an exact sequence, so a change of scan order fails as surely as
 * a wrong cell.
 */
#include "game/board/BombTargets.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>

namespace skyrowan {
namespace {

using Target = Blasts::Target;
using Targets = BombTargets::Targets;

/// A board of three cells a side; rows are written top row first, with a colour or "." for each cell.
struct SmallBoard {
    explicit SmallBoard(std::initializer_list<const char*> rows) {
        // Rows count down from y = 2 so that y = 0 is the bottom. Exactly three rows of three
        // characters are expected.
        int y = 2;
        for (const char* row : rows) {
            for (int x = 0; x < 3; ++x) {
                if (row[x] != '.') {
                    Chip& chip = held.emplace_back(Chip{.position = {x, y}, .colorId = row[x] - '0'});
                    chip.type = ChipKinds::SIMPLE;
                    balls.set({x, y}, &chip);
                }
            }
            --y;
        }
    }

    Chip& at(int x, int y) { return *balls[{x, y}]; }

    std::deque<Chip> held;
    Grid<Chip*> balls{3};
    // The tests put in pointers to chips of their own, which have to outlive the calls that read
    // this grid.
    Grid<Chip*> blockers{3};
};

TEST(BombTargetsTest, AColourClearTakesTheRestingBallsOfItsColourColumnByColumnFromTheBottom) {
    SmallBoard board({
        "121",
        "213",
        "111",
    });
    // Six balls have colour 1. The three flagged here as moved, blown or removed drop out, which
    // leaves (0, 0), (1, 0) and (1, 1).
    board.at(2, 0).isMoved = true;
    board.at(0, 2).blowed = true;
    board.at(2, 2).removed = true;
    EXPECT_EQ(BombTargets::ofColor(board.balls, 1), (Targets{{{0, 0}}, {{1, 0}}, {{1, 1}}}));
    EXPECT_EQ(BombTargets::ofColor(board.balls, 4), Targets{});
}

TEST(BombTargetsTest, AFieldClearTakesEachCellsBlockerOrElseItsBallButTheBombColumnByColumnFromTheTop) {
    SmallBoard board({
        "1.1",
        "2.3",
        "11.",
    });
    Chip net{.type = std::string(ChipKinds::NET)};
    Chip hole{.type = std::string(ChipKinds::WHOLE)};
    board.blockers.set({0, 1}, &net);
    board.blockers.set({1, 1}, &net);
    // Unlike a net, this blocker does not stand in for its cell: (2, 2) is expected as a ball,
    // without the blocker flag. The net at (1, 1) is taken though no ball lies under it.
    board.blockers.set({2, 2}, &hole);
    EXPECT_EQ(BombTargets::everythingBut(board.balls, board.blockers, &board.at(1, 0)),
              (Targets{{{0, 2}}, {{0, 1}, true}, {{0, 0}}, {{1, 1}, true}, {{2, 2}}, {{2, 1}}}));
}

TEST(BombTargetsTest, AConversionTakesTheOtherChipsOfThePartnersColourThatCanTurnRowByRowFromTheTop) {
    SmallBoard board({
        "515",
        "5.2",
        "555",
    });
    board.at(0, 1).type = ChipKinds::COMB_4X_HORIZONTAL;
    // Of the colour 5 chips only this one is passed over for its kind; the striped chip and the
    // line destroyer still convert. The partner at (2, 2) is left out as well.
    board.at(2, 0).type = ChipKinds::LICORICE;
    board.at(1, 0).type = ChipKinds::LINE_DESTROYER_VERTICAL;
    EXPECT_EQ(BombTargets::convertibleBy(board.balls, &board.at(2, 2)),
              (Targets{{{0, 2}}, {{0, 1}}, {{0, 0}}, {{1, 0}}}));
}

TEST(BombTargetsTest, ALoneBombClearsTheCommonestColourAndTheOneThatSetItOffOnlyWhenNoOtherIsLeft) {
    const struct {
        std::initializer_list<const char*> rows;
        // A spared colour of 0 matches no chip on these boards. In the fourth case colour 1 leads
        // by five to one, yet sparing it gives 2.
        int spared;
        std::optional<int> colour;
    } cases[] = {
        {{"122", "133", "3.."}, 0, 3},
        // Of equals, the lowest.
        {{"122", "11.", "2.."}, 0, 1},
        {{"122", "11.", "2.."}, 2, 1},
        {{"111", "11.", "2.."}, 1, 2},
        {{"111", "...", "..."}, 1, 1},
        {{"...", "...", "..."}, 1, std::nullopt},
    };
    for (const auto& [rows, spared, colour] : cases) {
        SmallBoard board(rows);
        EXPECT_EQ(BombTargets::commonestColor(board.balls, spared), colour) << *rows.begin() << " spared " << spared;
    }
}

TEST(BombTargetsTest, AStripedPartnersConvertedChipsLieAcrossInTurnAndADiagonalsAreDiagonal) {
    using K = ChipKinds;
    for (const std::string_view striped : {K::COMB_4X_HORIZONTAL, K::COMB_4X_VERTICAL}) {
        // The count alone decides the direction: odd lies across and even upright, whichever way
        // the partner itself lies.
        EXPECT_EQ(BombTargets::convertedType(striped, 1), K::COMB_4X_HORIZONTAL);
        EXPECT_EQ(BombTargets::convertedType(striped, 2), K::COMB_4X_VERTICAL);
        EXPECT_EQ(BombTargets::convertedType(striped, 3), K::COMB_4X_HORIZONTAL);
    }
    EXPECT_EQ(BombTargets::convertedType(K::DIAGONAL, 1), K::DIAGONAL);
    EXPECT_EQ(BombTargets::convertedType(K::DIAGONAL, 2), K::DIAGONAL);
}

} // namespace
} // namespace skyrowan
