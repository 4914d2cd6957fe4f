#include "game/board/Licorice.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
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
        licorice.id = 3;
    }

    std::shared_ptr<Context> game = std::make_shared<Context>();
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
    EXPECT_EQ(Licorice::hit(licorice, true), Licorice::Hit::PEELS);
    EXPECT_FALSE(licorice.blowed) << "each hit may blow it anew";
    EXPECT_EQ(Licorice::hit(licorice, true), Licorice::Hit::HELD);
    EXPECT_EQ(Licorice::takes(licorice), Licorice::Takes::LAYER);
    Licorice::peel(licorice);
    EXPECT_EQ(licorice.id, 2);
    EXPECT_TRUE(licorice.blowed);
    // The peel is over, so the next hit is held again; without a peel to show, each hit takes its layer at once.
    EXPECT_EQ(Licorice::hit(licorice, true), Licorice::Hit::PEELS);
    EXPECT_EQ(Licorice::takes(licorice), Licorice::Takes::LAYER);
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
        ScoresManager::setCurrent(0);
        licorice.blower = blower;
        Licorice::scoreLast(licorice);
        const bool scores = blower.starts_with("BallMobile::COMB_4X") || blower == ChipKinds::BOMB;
        EXPECT_EQ(ScoresManager::current(), scores ? 60 : 0) << blower;
    }
}

} // namespace
} // namespace skyrowan
