/*
 * Checks how spreaders take turns, offer cells and grow over one of them, and what a hit on one
 * changes. All of it works on one pass record: the count of spreaders, how many have had their
 * turn, the pool of offered cells, and the flags that stop offers once one was removed or has
 * grown. Ending the pass clears those flags for the next.
 */
#include "game/board/Spreaders.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using Pass = Spreaders::Pass;

const auto ANYWHERE = [](GridPoint) { return true; };

TEST(SpreadersTest, APassEndsWithTheLastSpreadersTurnAndThenCountsAgain) {
    // The first two turns return false and the third true, which sets the turns back to 0. After
    // one more turn the count drops to 2, so the turn after that is already the last.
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
    // Both flags must be cleared, as either of them alone stops the offers.
    Spreaders::endPass(ended);
    EXPECT_TRUE(Spreaders::offers(ended, false));
}

TEST(SpreadersTest, OneOfTheCellsOfferedThatMayStillBeOvergrownGrows) {
    Pass pass{.pool = {{0, 0}, {1, 0}, {2, 0}}};
    const auto notTheFirst = [](GridPoint cell) { return cell.x != 0; };
    // The filter leaves {1, 0} and {2, 0}, and a draw of 0.99 falls on the last of them. The draw
    // is passed in so that the result does not depend on chance.
    EXPECT_EQ(Spreaders::growth(pass, notTheFirst, false, [] { return 0.99; }), (GridPoint{2, 0}));
    EXPECT_TRUE(pass.grown);
    EXPECT_TRUE(pass.pool.empty());
}

TEST(SpreadersTest, NothingGrowsWithoutACellOrWhileABombBlowsAndThePoolWaits) {
    // Fails the test if it is called, so it also proves that no random number is spent when
    // nothing can grow.
    const auto noDraw = [] {
        ADD_FAILURE() << "a draw with nothing to grow";
        return 0.0;
    };
    Pass empty;
    EXPECT_EQ(Spreaders::growth(empty, ANYWHERE, false, noDraw), std::nullopt);
    Pass held{.pool = {{1, 1}, {2, 2}}};
    // A blowing bomb only puts the growth off, so both cells stay in the pool. When no cell may be
    // overgrown, as further down, the pool is emptied although nothing grew.
    EXPECT_EQ(Spreaders::growth(held, ANYWHERE, true, noDraw), std::nullopt);
    EXPECT_FALSE(held.grown);
    EXPECT_EQ(held.pool.size(), 2u);
    const auto none = [](GridPoint) { return false; };
    EXPECT_EQ(Spreaders::growth(held, none, false, noDraw), std::nullopt);
    EXPECT_TRUE(held.pool.empty());
}

/// Notes what the board asks of a spreader's view as a hit destroys it, and the scores that the bus tells.
class Hands final : public Spreaders::Hands {
public:
    explicit Hands(std::vector<std::string>& log) : _log(log) {}
    void go() override { _log.push_back("goes"); }
    void animateRemove() override { _log.push_back("shown going"); }

private:
    std::vector<std::string>& _log;
};

TEST(SpreadersTest, AHitDestroysASpreaderOnce_LeavesThePassesCountAndStopsTheNextPassOffering) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    ScoresManager::setCurrent(0);
    std::vector<std::string> log;
    // Scores go into the same log as the view's calls, which lets the test check that they come
    // after the spreader starts to go.
    context().bus().addEventListener(GameEvents::SCORES_COUNT_CHANGED, callback([&log](const Value& data) {
                                         log.push_back("scores " + std::to_string(data["scores"].toInt()));
                                     }));
    Hands hands{log};
    Pass pass{.count = 2};
    Chip spreader{.position = {3, 3}, .type = std::string(ChipKinds::RESPAWN)};
    // The first hit marks the chip as removed and takes the count from 2 to 1. That mark makes the
    // second hit do nothing, so the log keeps its three entries.
    Spreaders::hit(spreader, pass, hands);
    EXPECT_TRUE(spreader.removed);
    EXPECT_EQ(pass.count, 1);
    EXPECT_FALSE(Spreaders::offers(pass, false));
    // A blast that reaches it after the match beside it counts it no second time.
    Spreaders::hit(spreader, pass, hands);
    EXPECT_EQ(pass.count, 1);
    EXPECT_THAT(log, testing::ElementsAre("goes", "shown going", "scores 20"));

    Chip blown{.position = {4, 3}, .type = std::string(ChipKinds::RESPAWN)};
    blown.blowed = true;
    // Clears the flag left by the first spreader, so the last check tells only whether the blown
    // one set it again.
    Spreaders::endPass(pass);
    Spreaders::hit(blown, pass, hands);
    EXPECT_EQ(pass.count, 1);
    EXPECT_TRUE(Spreaders::offers(pass, false));
}

} // namespace
} // namespace skyrowan
