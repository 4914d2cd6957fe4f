#include "game/board/Moves.h"
#include "game/board/BoardOfRecords.h"
#include "game/records/levelfiles/StaticBorderID.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

using Cells = std::vector<GridPoint>;

TEST(MovesTest, TheFirstMoveFromTheLeftAndTheBottomIsHintedMoverFirst) {
    // Moving the 1 at (1, 0) onto (0, 0) lines up with the two above (0, 0); the 2 at (2, 1) moved up onto the 3
    // lines up with the two on its right.
    BoardOfRecords board({
        ".....",
        ".....",
        "1.322",
        "1.2..",
        "21...",
    });
    const Grid<bool> none(board.chips.size());
    EXPECT_EQ(Moves::first(board.forMoves(), none), (Cells{{1, 0}, {0, 1}, {0, 2}}));

    // A blocker on the mover, or a wall between it and the target, leaves the next move.
    board.covered.set({1, 0}, true);
    EXPECT_EQ(Moves::first(board.forMoves(), none), (Cells{{2, 1}, {3, 2}, {4, 2}}));
    board.covered.set({1, 0}, false);
    board.walls.set({0, 0}, StaticBorderID::RIGHT);
    EXPECT_EQ(Moves::first(board.forMoves(), none), (Cells{{2, 1}, {3, 2}, {4, 2}}));
    board.walls.set({0, 0}, 0);
    // So does a blocked chip, but for a crawler, which still swaps.
    board.at(1, 0).blocked = true;
    EXPECT_EQ(Moves::first(board.forMoves(), none), (Cells{{2, 1}, {3, 2}, {4, 2}}));
    board.at(1, 0).type = ChipKinds::GINGERMAN;
    EXPECT_EQ(Moves::first(board.forMoves(), none), (Cells{{1, 0}, {0, 1}, {0, 2}}));
}

TEST(MovesTest, SpecialChipsSideBySideOrABombBesideALineMakerAreAMoveUnlessHeldInPlace) {
    const struct {
        const char* name;
        std::string_view first;
        std::string_view second;
        Cells hint;
    } cases[] = {
        {"two striped chips", ChipKinds::COMB_4X_HORIZONTAL, ChipKinds::WRAPPED, {{0, 0}, {1, 0}}},
        {"a bomb beside a ball", ChipKinds::BOMB, ChipKinds::SIMPLE, {{0, 0}}},
        {"a striped chip beside a ball", ChipKinds::COMB_4X_VERTICAL, ChipKinds::SIMPLE, {}},
        {"a bomb beside a drop item", ChipKinds::BOMB, ChipKinds::INGRADIENT, {}},
    };
    for (const auto& [name, first, second, hint] : cases) {
        BoardOfRecords board({
            "...",
            "...",
            "12.",
        });
        board.at(0, 0).type = first;
        board.at(1, 0).type = second;
        Grid<bool> heldInPlace(board.chips.size());
        EXPECT_EQ(Moves::first(board.forMoves(), heldInPlace), hint) << name;
        heldInPlace.set({0, 0}, true);
        heldInPlace.set({1, 0}, true);
        EXPECT_EQ(Moves::first(board.forMoves(), heldInPlace), Cells{}) << name << ", held in place";
    }
}

} // namespace
} // namespace skyrowan
