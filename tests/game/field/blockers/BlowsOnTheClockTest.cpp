#include "game/animation/bones/SkeletalAnimation.h"
#include "game/field/blockers/BlockerBasketFullMobile.h"
#include "game/field/blockers/BlockerCreamMobile.h"
#include "game/field/blockers/BlockerEmberMobile.h"
#include "game/field/blockers/BlockerLockedPet.h"
#include "game/field/chips/BallGingermanMobile.h"
#include "game/field/chips/BallLicoriceMobile.h"
#include "game/field/chips/BallMarkedCandy.h"
#include "game/field/chips/SpecialsField.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// Blockers whose hits last their blows, with their bone views and the lengths of their blows as the game ships them.
class BlowsOnTheClock : public SpecialsField {
protected:
    Ref<BlockerLockedPet> petAt(int x, int y) const { return as<BlockerLockedPet>(field->blockers[{x, y}]); }
    Ref<BlockerEmberMobile> emberAt(int x, int y) const { return as<BlockerEmberMobile>(field->blockers[{x, y}]); }
    Ref<BlockerCreamMobile> creamAt(int x, int y) const { return as<BlockerCreamMobile>(field->blockers[{x, y}]); }
    Ref<BlockerMobile> blockerAt(int x, int y) const { return field->blockers[{x, y}]; }

    std::vector<std::string> heard;
};

TEST_F(BlowsOnTheClock, EachHitOfACagedPetLastsItsBlowWhateverItsViewDoes) {
    for (const bool viewTakenAway : {false, true}) {
        SCOPED_TRACE(viewTakenAway);
        startWith({{{4, 4}, "lp2"}});
        const auto pet = petAt(4, 4);
        ASSERT_TRUE(pet);
        // Read as the pet's view loaded it.
        const double blow = SkeletalAnimation::lengthOf("lockedPet", "shake");
        ASSERT_GT(blow, 0);
        heard.clear();
        Scope scope;
        scope.listen(context().bus(), GameEvents::BLOCKER_BLOWED, callback([this] { heard.push_back("BLOWED"); }));
        if (viewTakenAway) {
            pet->sprite()->removeFromParent(true);
        }
        for (int left = 2; left >= 1; --left) {
            const double hit = field->timeline().now();
            pet->blow();
            // Until its blow is over the hit holds the pet, and another hit takes nothing.
            pet->blow();
            ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= hit + blow - 0.02; }));
            EXPECT_EQ(pet->hitsLeft(), left + 1);
            EXPECT_TRUE(pet->blowed());
            ASSERT_TRUE(waitUntil([&] { return pet->hitsLeft() == left; }));
            EXPECT_NEAR(field->timeline().now() - hit, blow, 1.0 / 60);
            EXPECT_FALSE(pet->blowed());
        }
        EXPECT_THAT(heard, ElementsAre("BLOWED", "BLOWED"));
        pet->blow();
        ASSERT_TRUE(waitUntil([&] { return !field->blockers[{4, 4}]; }));
        EXPECT_EQ(heard.size(), 3U);
        leave();
    }
}

TEST_F(BlowsOnTheClock, EachHitOfAnEmberLastsItsBurstAndThenTakesALayerWhateverItsViewDoes) {
    for (const bool viewTakenAway : {false, true}) {
        SCOPED_TRACE(viewTakenAway);
        startWith({{{4, 4}, "emh"}});
        // Read as the embers' view loaded it.
        const double burst = SkeletalAnimation::lengthOf("ember", "burst");
        ASSERT_GT(burst, 0);
        for (int strength = 3; strength >= 1; --strength) {
            const auto ember = emberAt(4, 4);
            ASSERT_TRUE(ember);
            ASSERT_EQ(ember->strength(), strength);
            if (viewTakenAway) {
                ember->sprite()->removeFromParent(true);
            }
            const double hit = field->timeline().now();
            ember->blow();
            ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= hit + burst - 0.02; }));
            EXPECT_EQ(emberAt(4, 4), ember) << "its burst holds it";
            ASSERT_TRUE(waitUntil([&] { return emberAt(4, 4) != ember; }));
            EXPECT_NEAR(field->timeline().now() - hit, burst, 1.0 / 60);
        }
        EXPECT_FALSE((field->blockers[{4, 4}])) << "the last layer took it away";
        leave();
    }
}

TEST_F(BlowsOnTheClock, EachLayerOfALicoricePeelsForItsBlowAndTheLastCrumblesWhateverItsViewDoes) {
    for (const bool viewTakenAway : {false, true}) {
        SCOPED_TRACE(viewTakenAway);
        startWith({{{4, 4}, "kh"}});
        const Ref<BallLicoriceMobile> licorice = as<BallLicoriceMobile>(field->balls[{4, 4}]);
        ASSERT_TRUE(licorice);
        if (viewTakenAway) {
            licorice->sprite()->removeFromParent(true);
        }
        for (int layers = 3; layers >= 2; --layers) {
            // Read as the licorice's view loaded it: the peel of the state of its layers.
            const double peel = SkeletalAnimation::lengthOf("licorice", "peel" + std::to_string(layers));
            ASSERT_GT(peel, 0);
            const double hit = field->timeline().now();
            licorice->blow();
            // Until its peel is over the hit holds it, and another hit takes nothing.
            licorice->blow();
            ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= hit + peel - 0.02; }));
            EXPECT_EQ(licorice->layers(), layers);
            ASSERT_TRUE(waitUntil([&] { return licorice->layers() == layers - 1; }));
            EXPECT_NEAR(field->timeline().now() - hit, peel, 1.0 / 60);
        }
        licorice->blow();
        EXPECT_TRUE(waitUntil([&] { return licorice->destroyed(); }, 3)) << "it crumbles and goes";
        leave();
    }
}

TEST_F(BlowsOnTheClock, ACreamGoesOnceItsBlowIsOverWhateverItsViewDoes) {
    for (const bool viewTakenAway : {false, true}) {
        SCOPED_TRACE(viewTakenAway);
        startWith({{{4, 4}, "C2"}});
        const auto cream = creamAt(4, 4);
        ASSERT_TRUE(cream);
        // Read as the cream's view loaded it.
        const double blow = SkeletalAnimation::lengthOf("cream", "blow");
        ASSERT_GT(blow, 0);
        if (viewTakenAway) {
            cream->sprite()->removeFromParent(true);
        }
        const double hit = field->timeline().now();
        cream->blow();
        // Until its blow is over the cream holds its cell, and another hit takes nothing.
        cream->blow();
        ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= hit + blow - 0.02; }));
        EXPECT_EQ(creamAt(4, 4), cream);
        ASSERT_TRUE(waitUntil([&] { return creamAt(4, 4) != cream; }));
        EXPECT_NEAR(field->timeline().now() - hit, blow, 1.0 / 60);
        leave();
    }
}

TEST_F(BlowsOnTheClock, ABasketThatFillsGoesOnceItsBurstIsOverWhateverItsViewDoes) {
    for (const bool viewTakenAway : {false, true}) {
        SCOPED_TRACE(viewTakenAway);
        startWith({{{4, 4}, "baf"}});
        // Read as the basket's view loaded it: the change from almost full to full.
        const double burst = SkeletalAnimation::lengthOf("basket", "explosion3");
        ASSERT_GT(burst, 0);
        const double hit = field->timeline().now();
        blockerAt(4, 4)->blow();
        const auto full = blockerAt(4, 4);
        ASSERT_TRUE(full);
        ASSERT_EQ(full->type(), ChipTypes::BASKET_FULL);
        if (viewTakenAway) {
            full->sprite()->removeFromParent(true);
        }
        ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= hit + burst - 0.02; }));
        EXPECT_EQ(blockerAt(4, 4), full) << "its burst holds it";
        ASSERT_TRUE(waitUntil([&] { return blockerAt(4, 4) != full; }));
        EXPECT_NEAR(field->timeline().now() - hit, burst, 1.0 / 60);
        leave();
    }
}

TEST_F(BlowsOnTheClock, ACrawlerRemovedGoesOnceItsRemoveActionIsOverWhateverItsViewDoes) {
    for (const bool viewTakenAway : {false, true}) {
        SCOPED_TRACE(viewTakenAway);
        startWith({{{4, 4}, "g1"}});
        const Ref<BallGingermanMobile> crawler = as<BallGingermanMobile>(field->balls[{4, 4}]);
        ASSERT_TRUE(crawler);
        // Read as the crawler's view loaded it.
        const double action = SkeletalAnimation::lengthOf("gingermanCrawler", "death");
        ASSERT_GT(action, 0);
        if (viewTakenAway) {
            crawler->sprite()->removeFromParent(true);
        }
        const double removal = field->timeline().now();
        crawler->remove();
        ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= removal + action - 0.02; }));
        EXPECT_FALSE(crawler->destroyed()) << "its remove action holds it";
        ASSERT_TRUE(waitUntil([&] { return crawler->destroyed(); }));
        EXPECT_NEAR(field->timeline().now() - removal, action, 1.0 / 60);
        leave();
    }
}

TEST_F(BlowsOnTheClock, AMarkedCandyRemovedLeavesOnceARemovalsTimeIsUpWhateverItsViewDoes) {
    for (const bool viewTakenAway : {false, true}) {
        SCOPED_TRACE(viewTakenAway);
        startWith({{{4, 4}, "mb1"}});
        const Ref<BallMarkedCandy> candy = as<BallMarkedCandy>(field->balls[{4, 4}]);
        ASSERT_TRUE(candy);
        if (viewTakenAway) {
            candy->sprite()->removeFromParent(true);
        }
        int blown = 0;
        Scope scope;
        scope.listen(context().bus(), GameEvents::BALL_BLOWED, callback([&] { ++blown; }));
        const double removal = field->timeline().now();
        candy->remove();
        ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= removal + BallMobile::REMOVAL_SECONDS - 0.02; }));
        EXPECT_FALSE(candy->destroyed()) << "its removal holds it";
        ASSERT_TRUE(waitUntil([&] { return candy->destroyed(); }));
        EXPECT_NEAR(field->timeline().now() - removal, BallMobile::REMOVAL_SECONDS, 1.0 / 60);
        EXPECT_EQ(blown, 1);
        leave();
    }
}

TEST_F(BlowsOnTheClock, AMouldTurnsOnceItsBlowIsOverWhateverItsViewDoes) {
    for (const bool viewTakenAway : {false, true}) {
        SCOPED_TRACE(viewTakenAway);
        startWith({{{4, 4}, "F1"}, {{4, 5}, "2"}});
        const Ref<BlockerMobile> mould = blockerAt(4, 4);
        ASSERT_TRUE(mould);
        ASSERT_EQ(mould->type(), ChipTypes::FORM);
        // Read as the mould's view loaded it.
        const double blow = SkeletalAnimation::lengthOf("mould", "blow");
        ASSERT_GT(blow, 0);
        if (viewTakenAway) {
            mould->sprite()->removeFromParent(true);
        }
        std::optional<double> turned;
        Scope scope;
        scope.listen(context().bus(), GameEvents::BLOCKER_BLOWED, callback([&] { turned = field->timeline().now(); }));
        // Its colour now stands on the cell above it, and a shuffle has it take that in.
        field->balls[GridPoint{4, 5}]->setColorId(1);
        const double absorbing = field->timeline().now();
        context().bus().dispatch(GameEvents::FIELD_SHUFFLED);
        ASSERT_TRUE(mould->blowed()) << "it takes the ball in";
        ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= absorbing + blow - 0.02; }));
        EXPECT_FALSE(turned) << "its blow holds it";
        ASSERT_TRUE(waitUntil([&] { return turned.has_value(); }));
        EXPECT_NEAR(*turned - absorbing, blow, 1.0 / 60);
        const Ref<BallMobile> stripe = field->balls[GridPoint{4, 4}];
        EXPECT_TRUE(stripe && stripe->record().special) << "a striped chip took its place";
        leave();
    }
}

} // namespace
} // namespace skyrowan
