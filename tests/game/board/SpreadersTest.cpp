#include "game/board/Spreaders.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

using Pass = Spreaders::Pass;

const auto ANYWHERE = [](GridPoint) { return true; };

TEST(SpreadersTest, APassEndsWithTheLastSpreadersTurnAndThenCountsAgain) {
    Pass pass{.count = 3};
    EXPECT_FALSE(Spreaders::lastOfPass(pass));
    EXPECT_FALSE(Spreaders::lastOfPass(pass));
    EXPECT_TRUE(Spreaders::lastOfPass(pass));
    EXPECT_EQ(pass.checked, 0);
    EXPECT_FALSE(Spreaders::lastOfPass(pass));
    // One that goes in the middle of a pass ends it sooner.
    --pass.count;
    EXPECT_TRUE(Spreaders::lastOfPass(pass));
}

TEST(SpreadersTest, NoneOffersACellOnceOneWasDestroyedOrGrewOrWhileItGoesItself) {
    EXPECT_TRUE(Spreaders::offers(Pass{}, false));
    EXPECT_FALSE(Spreaders::offers(Pass{}, true));
    EXPECT_FALSE(Spreaders::offers(Pass{.removed = true}, false));
    EXPECT_FALSE(Spreaders::offers(Pass{.grown = true}, false));
    Pass ended{.removed = true, .grown = true};
    Spreaders::endPass(ended);
    EXPECT_TRUE(Spreaders::offers(ended, false));
}

TEST(SpreadersTest, OneOfTheCellsOfferedThatMayStillBeOvergrownGrows) {
    Pass pass{.pool = {{0, 0}, {1, 0}, {2, 0}}};
    const auto notTheFirst = [](GridPoint cell) { return cell.x != 0; };
    EXPECT_EQ(Spreaders::growth(pass, notTheFirst, false, [] { return 0.99; }), (GridPoint{2, 0}));
    EXPECT_TRUE(pass.grown);
    EXPECT_TRUE(pass.pool.empty());
}

TEST(SpreadersTest, NothingGrowsWithoutACellOrWhileABombBlowsAndThePoolWaits) {
    const auto noDraw = [] {
        ADD_FAILURE() << "a draw with nothing to grow";
        return 0.0;
    };
    Pass empty;
    EXPECT_EQ(Spreaders::growth(empty, ANYWHERE, false, noDraw), std::nullopt);
    Pass held{.pool = {{1, 1}, {2, 2}}};
    EXPECT_EQ(Spreaders::growth(held, ANYWHERE, true, noDraw), std::nullopt);
    EXPECT_FALSE(held.grown);
    EXPECT_EQ(held.pool.size(), 2u);
    const auto none = [](GridPoint) { return false; };
    EXPECT_EQ(Spreaders::growth(held, none, false, noDraw), std::nullopt);
    EXPECT_TRUE(held.pool.empty());
}

} // namespace
} // namespace skyrowan
