/*
 * Checks how a layered licorice takes hits, loses layers and leaves the board. Some tests call the
 * single rules one at a time: whether a hit counts, who takes it, whether a peel delays it and
 * what it scores. Others run strike(), remove() and Blows::strikeChip() through a hands object
 * that logs the requests, on a clock that the tests run by hand. A layer that has a peel to show
 * goes only when that clock reaches the peel's end, so the state before and after run() differs.
 */
#include "game/board/Licorice.h"

#include "LoggedBlowHands.h"
#include "OrderedCalls.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/board/Spawns.h"
#include "game/session/Context.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// Notes the covers' hits, with the blower that each is given.
class Hands final : public Blows::Hands {
public:
    void hitCover(std::string_view blower) override { hits.push_back("cover hit by '" + std::string(blower) + "'"); }
    void handOver() override { hits.push_back("handed over"); }
    void showStruck() override { hits.push_back("shows its strike"); }
    Grid<int>& marks() override { return matched; }

    std::vector<std::string> hits;
    Grid<int> matched{9};
};

class LicoriceTest : public testing::Test {
protected:
    LicoriceTest() {
        licorice.type = ChipKinds::LICORICE;
        licorice.position = {3, 6};
        // For a licorice, id holds the number of layers left, so this one starts with three and
        // one peel() brings it to 2.
        licorice.id = 3;
    }

    std::shared_ptr<Context> game = std::make_shared<Context>();
    // Members are built in the order declared and destroyed in reverse, so use must stay below
    // game, which it is made from.
    Context::Use use{game};
    Chip licorice;
};

TEST_F(LicoriceTest, ItTakesAHitOnItsCellUnlessItsCoverDoesOrItFallsOnItsLastLayer) {
    Chip cover;
    cover.type = ChipKinds::NET;
    struct Case {
        const char* what;
        int layers;
        bool covered;
        bool inGrid;
        bool moved;
        bool blowed;
        std::string_view blower;
        Blows::Does does;
    };
    using enum Blows::Does;
    // Each row gives layers, covered, in grid, moving, already blown, blower and the expected
    // answer. The last two rows differ only in the blower: a moving licorice with one layer
    // ignores a striped chip's blast but is blown by the booster.
    for (const Case& c : {
             Case{"standing", 3, false, true, false, false, ChipKinds::COMB_4X_HORIZONTAL, BLOWS},
             Case{"covered", 3, true, true, false, false, ChipKinds::COMB_4X_HORIZONTAL, HITS_COVER},
             Case{"out of its cell", 3, false, false, false, false, ChipKinds::COMB_4X_HORIZONTAL, NOTHING},
             Case{"blown for this hit", 3, false, true, false, true, ChipKinds::COMB_4X_HORIZONTAL, NOTHING},
             Case{"falling with layers to spare", 2, false, true, true, false, ChipKinds::COMB_4X_HORIZONTAL, BLOWS},
             Case{"falling on its last layer", 1, false, true, true, false, ChipKinds::COMB_4X_HORIZONTAL, NOTHING},
             Case{"falling on its last layer, struck by a booster", 1, false, true, true, false,
                  ChipKinds::BOOSTER_BLOWER, BLOWS},
         }) {
        licorice.id = c.layers;
        licorice.isMoved = c.moved;
        licorice.blowed = c.blowed;
        licorice.blower = c.blower;
        EXPECT_EQ(Licorice::judge(licorice, c.covered ? &cover : nullptr, c.inGrid), c.does) << c.what;
    }
}

TEST_F(LicoriceTest, ItsCoverTakesEachHitWithItsOwnBlowerAndTheCellHoldsNoMatch) {
    Chip cover;
    cover.type = ChipKinds::BLOCKER_GENERATOR_STATIC;
    Hands hands;
    // The mark must start as something other than 0, or the later check for 0 could not show that
    // mayTake() cleared it.
    hands.matched.set(licorice.position, 7);
    licorice.activated = true;
    EXPECT_FALSE(Licorice::mayTake(licorice, &cover, true, hands));
    EXPECT_FALSE(Licorice::mayTake(licorice, &cover, true, hands));
    EXPECT_THAT(hands.hits, ElementsAre("cover hit by ''", "cover hit by ''"));
    EXPECT_EQ(hands.matched[licorice.position], 0);
    EXPECT_TRUE(licorice.activated) << "a licorice spends no charge on a generator";

    hands.hits.clear();
    EXPECT_TRUE(Licorice::mayTake(licorice, nullptr, true, hands));
    EXPECT_TRUE(hands.hits.empty());
}

TEST_F(LicoriceTest, AHitOnSeveralLayersIsHeldWhileItsPeelShowsAndTakesOneLayer) {
    licorice.blowed = true;
    // hit() clears blowed and answers, but leaves the layer count alone. The first hit gets PEELS
    // and starts the hold; one that comes before the peel is over gets HELD, so the two together
    // cost one layer, from 3 to 2.
    EXPECT_EQ(Licorice::hit(licorice, true), Licorice::Hit::PEELS);
    EXPECT_FALSE(licorice.blowed) << "each hit may blow it anew";
    EXPECT_EQ(Licorice::hit(licorice, true), Licorice::Hit::HELD);
    // takes() goes by the layers still left: LAYER for 3 or 2, LAST for 1 and GOES for 0, as the
    // calls below step through.
    EXPECT_EQ(Licorice::takes(licorice), Licorice::Takes::LAYER);
    Licorice::peel(licorice);
    EXPECT_EQ(licorice.id, 2);
    EXPECT_TRUE(licorice.blowed);
    // The peel is over, so the next hit is held again; without a peel to show, each hit takes its layer at once.
    EXPECT_EQ(Licorice::hit(licorice, true), Licorice::Hit::PEELS);
    EXPECT_EQ(Licorice::takes(licorice), Licorice::Takes::LAYER);
    // The false stands for a view with no peel to show: there is nothing to wait for, so the
    // answer is NOW even with two layers left.
    EXPECT_EQ(Licorice::hit(licorice, false), Licorice::Hit::NOW);
    licorice.id = 1;
    EXPECT_EQ(Licorice::hit(licorice, true), Licorice::Hit::NOW) << "the last layer crumbles with its blow";
    EXPECT_EQ(Licorice::takes(licorice), Licorice::Takes::LAST);
    licorice.id = 0;
    licorice.blowed = true;
    EXPECT_EQ(Licorice::hit(licorice, true), Licorice::Hit::NOW);
    EXPECT_TRUE(licorice.blowed) << "one with no layer left stays blown";
    EXPECT_EQ(Licorice::takes(licorice), Licorice::Takes::GOES);
}

TEST_F(LicoriceTest, ItsLastLayerScoresOnlyForAStripedChipsBlastOrAColourBomb) {
    for (const std::string_view blower :
         {ChipKinds::COMB_4X_HORIZONTAL, ChipKinds::COMB_4X_VERTICAL, ChipKinds::COMB_4X_LIMITED_HORIZONTAL,
          ChipKinds::COMB_4X_LIMITED_VERTICAL, ChipKinds::BOMB, ChipKinds::WRAPPED, ChipKinds::DIAGONAL,
          ChipKinds::BOOSTER_BLOWER, std::string_view()}) {
        // The score is shared and not part of the licorice, so it goes back to 0 for each blower;
        // otherwise a 60 from one would still stand for the next.
        ScoresManager::setCurrent(0);
        licorice.blower = blower;
        Licorice::scoreLast(licorice);
        const bool scores = blower.starts_with("BallMobile::COMB_4X") || blower == ChipKinds::BOMB;
        EXPECT_EQ(ScoresManager::current(), scores ? 60 : 0) << blower;
    }
}

/// Notes in a log what the board's hit of a licorice asks of its view, on a timeline of its own.
class LoggedLicoriceHands final : public LicoriceHands {
public:
    // This object and its inner Blow write to the same log by reference, so entries from the two
    // stay in call order, and the log must outlive the hands.
    explicit LoggedLicoriceHands(std::vector<std::string>& log) : _log(log), _blow(log) {}

    Timeline& timeline() override { return calls; }
    // Zero means that there is no peel to show, and the licorice then goes without any wait.
    double peelSeconds() override { return peel; }
    const Chip* cover() override { return covered ? &net : nullptr; }
    bool inGrid() override { return standing; }
    Blows::Hands& blowHands() override { return _blow; }
    void showHit() override { _log.push_back("over its neighbours"); }
    void showPeel() override { _log.push_back("peels at " + std::to_string(calls.now())); }
    void showLayers(int left) override { _log.push_back("shows " + std::to_string(left) + " layers"); }
    void layerTaken() override { _log.push_back("layer taken at " + std::to_string(calls.now())); }
    void crumble() override { _log.push_back("crumbles"); }
    void leaveGrid() override { _log.push_back("leaves the grid"); }
    void removeNow() override { _log.push_back("removed at " + std::to_string(calls.now())); }
    void destroy() override { _log.push_back("destroyed"); }

    OrderedCalls calls;
    double peel = 0.5;
    bool covered = false;
    bool standing = true;
    Chip net{.type = std::string(ChipKinds::NET)};

private:
    /// The blow's asks, in the same log.
    class Blow final : public Blows::Hands {
    public:
        explicit Blow(std::vector<std::string>& log) : _log(log) {}
        void hitCover(std::string_view) override { _log.push_back("cover hit"); }
        void handOver() override { _log.push_back("handed over"); }
        void showStruck() override {}
        Grid<int>& marks() override { return _marks; }

    private:
        std::vector<std::string>& _log;
        Grid<int> _marks{9};
    };

    std::vector<std::string>& _log;
    Blow _blow;
};

// Two hits while a peel shows take one layer, once the peel's time is up on the board's clock, and the spawns count the
// licorice out under its old layers and in under its new; the last layer scores, crumbles and blows, and leaves the
// grid for its peel to finish, or is destroyed where it has no peel to show.
TEST_F(LicoriceTest, AHitTakesALayerOnceItsPeelHasShownAndTheLastCrumblesAndBlows) {
    context().beginLevel();
    Spawns::ofLevel().supply({ChipKinds::LICORICE, 3}, {});
    Spawns::ofLevel().supply({ChipKinds::LICORICE, 2}, {});
    // Counts the licorice under its present three layers. The peel must move that count to the
    // entry for two, as the live() checks below show: 0 for three, 1 for two.
    Spawns::ofLevel().joins(licorice);
    std::vector<std::string> log;
    auto hands = std::make_shared<LoggedLicoriceHands>(log);
    Licorice::strike(licorice, hands);
    // This hit falls within the first one's peel: it adds a second "over its neighbours" but no
    // second peel, and only one layer goes at 0.5.
    Licorice::strike(licorice, hands);
    EXPECT_EQ(licorice.id, 3) << "its peel shows first";
    hands->calls.run();
    EXPECT_THAT(log, ElementsAre("over its neighbours", "peels at 0.000000", "over its neighbours", "shows 2 layers",
                                 "layer taken at 0.500000"));
    EXPECT_EQ(licorice.id, 2);
    EXPECT_EQ(Spawns::ofLevel().live({ChipKinds::LICORICE, 3}), 0);
    EXPECT_EQ(Spawns::ofLevel().live({ChipKinds::LICORICE, 2}), 1);

    struct Case {
        const char* what;
        double peel;
        bool covered;
        std::vector<std::string> asked;
        int scores;
    };
    for (const Case& c : {
             Case{"with a peel", 0.5, false, {"over its neighbours", "crumbles", "handed over", "leaves the grid"}, 60},
             Case{"without one", 0, false, {"over its neighbours", "crumbles", "handed over", "destroyed"}, 60},
             Case{"under a net", 0.5, true, {"over its neighbours", "crumbles", "cover hit"}, 60},
         }) {
        SCOPED_TRACE(c.what);
        Chip last = licorice;
        last.id = 1;
        last.blower = ChipKinds::COMB_4X_HORIZONTAL;
        hands->peel = c.peel;
        hands->covered = c.covered;
        ScoresManager::setCurrent(0);
        log.clear();
        Licorice::strike(last, hands);
        // Running the clock out shows that nothing more is asked later: a last layer that leaves
        // the grid is not removed by the strike, since that is left to remove().
        hands->calls.run();
        EXPECT_EQ(log, c.asked);
        EXPECT_EQ(last.blowed, !c.covered);
        EXPECT_EQ(ScoresManager::current(), c.scores) << "a striped chip's blast took it, covered or not";
    }
}

// Its removal is a hit while it has not blown, and once it has, waits for its peel on the board's clock.
TEST_F(LicoriceTest, ItsRemovalIsAHitUntilItHasBlownAndThenWaitsForItsPeel) {
    context().beginLevel();
    std::vector<std::string> log;
    auto hands = std::make_shared<LoggedLicoriceHands>(log);
    licorice.id = 1;
    // The licorice has not blown yet, so this takes the same course as a strike on the last layer
    // and leaves it blown; the same call below then takes the other path.
    Licorice::remove(licorice, hands);
    EXPECT_THAT(log, ElementsAre("over its neighbours", "crumbles", "handed over", "leaves the grid"));
    log.clear();
    Licorice::remove(licorice, hands);
    hands->calls.run();
    EXPECT_THAT(log, ElementsAre("peels at 0.000000", "removed at 0.500000"));
    log.clear();
    hands->peel = 0;
    // No run() is needed for this one. The entry still reads 0.5 because the clock stays where the
    // previous run left it.
    Licorice::remove(licorice, hands);
    EXPECT_THAT(log, ElementsAre("removed at 0.500000")) << "at once without a peel";
}

// A strike that reaches a licorice, whichever rule deals it, takes the board's hit with what that asks of the
// licorice's view, and never leaves the hit to the view's own blow.
TEST_F(LicoriceTest, AStrikeOnTheBoardTakesItsHitWithItsViewsHands) {
    context().beginLevel();
    std::vector<std::string> log;
    Grid<int> marks{9};
    Grid<Chip*> balls(9);
    const Grid<Chip*> blockers(9);
    balls.set(licorice.position, &licorice);
    licorice.id = 2;
    // LoggedStruck keeps references to the log, the marks and both grids, so these are declared
    // first and outlive it.
    LoggedStruck struck(log, marks, balls, blockers);
    const auto hands = std::make_shared<LoggedLicoriceHands>(log);
    struck.licorice = hands;
    Blows::strikeChip(licorice, struck);
    hands->calls.run();
    // Had the hit gone to the view's own blow or to a mark, "blown by its view" or "marked by"
    // would stand in this list.
    EXPECT_THAT(log,
                ElementsAre("over its neighbours", "peels at 0.000000", "shows 1 layers", "layer taken at 0.500000"));
    EXPECT_EQ(licorice.id, 1);
}

// A ball that leaves the board hits the licorice if it was in a matched line on a cell beside it, not across a corner.
TEST_F(LicoriceTest, ABallThatLeavesHitsItFromAMatchedLineBesideIt) {
    struct Case {
        GridPoint cell;
        bool inLine;
        bool hits;
    };
    // The licorice stands at (3, 6). (3, 7) and (2, 6) are one step away along one axis; (4, 7) is
    // one step off on both, (3, 8) is two steps up, and (3, 5) is beside it but its ball was in no
    // line.
    for (const Case& c : {Case{{3, 7}, true, true}, Case{{2, 6}, true, true}, Case{{4, 7}, true, false},
                          Case{{3, 5}, false, false}, Case{{3, 8}, true, false}}) {
        const Chip removed{.position = c.cell, .type = std::string(ChipKinds::SIMPLE), .inLine = c.inLine};
        EXPECT_EQ(Licorice::isHitBy(licorice, removed), c.hits) << c.cell.x << "," << c.cell.y;
    }
    EXPECT_FALSE(Licorice::isHitBy(licorice, licorice)) << "not by itself";
}

} // namespace
} // namespace skyrowan
