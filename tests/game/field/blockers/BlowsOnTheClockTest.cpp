#include "engine/core/Json.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerBasketFullMobile.h"
#include "game/field/blockers/BlockerCreamMobile.h"
#include "game/field/blockers/BlockerEmberMobile.h"
#include "game/field/blockers/BlockerLockedPet.h"
#include "game/field/blockers/BlockerMovableMarker.h"
#include "game/field/blockers/BlockerMovableMarkerManager.h"
#include "game/field/chips/BallGingermanMobile.h"
#include "game/field/chips/BallLicoriceMobile.h"
#include "game/field/chips/BallMarkedCandy.h"
#include "game/field/chips/SpecialsField.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"

#include <functional>

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// Blockers whose hits last their blows, with their bone views and the lengths of their blows as the game ships them.
/// Each test plays twice on the same board: once as the field shows it, and once with the view of what it hits taken
/// away, since the board's clock, not a view's animation calling back, must end each blow.
class BlowsOnTheClock : public SpecialsField {
protected:
    Ref<BlockerLockedPet> petAt(int x, int y) const { return as<BlockerLockedPet>(field->blockers[{x, y}]); }
    Ref<BlockerEmberMobile> emberAt(int x, int y) const { return as<BlockerEmberMobile>(field->blockers[{x, y}]); }
    Ref<BlockerCreamMobile> creamAt(int x, int y) const { return as<BlockerCreamMobile>(field->blockers[{x, y}]); }
    Ref<BlockerMobile> blockerAt(int x, int y) const { return field->blockers[{x, y}]; }

    /// Runs `play` on a field started with `chips`, with the views and then without the one that `dropView` is given.
    void withAndWithoutItsView(const std::vector<Placed>& chips, const std::function<void()>& play) {
        for (const bool viewTakenAway : {false, true}) {
            SCOPED_TRACE(viewTakenAway ? "its view taken away" : "with its view");
            _viewTakenAway = viewTakenAway;
            startWith(chips);
            play();
            leave();
            if (HasFatalFailure()) {
                return;
            }
        }
    }

    /// In the round without it, takes the view of `object` off the field.
    void dropView(const auto& object) const {
        if (_viewTakenAway) {
            object->sprite()->removeFromParent(true);
        }
    }

    /// Once `hit` has run, `holds` is true until `length` seconds have passed on the board's clock, and false within a
    /// frame after that. The length is read as the view loaded it, and so must be there.
    void expectHeldFor(double length, const std::function<void()>& hit, const std::function<bool()>& holds) {
        ASSERT_GT(length, 0);
        const double start = field->timeline().now();
        hit();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(waitUntil([&] { return field->timeline().now() >= start + length - 0.02; }));
        EXPECT_TRUE(holds()) << "the blow holds it for its length";
        ASSERT_TRUE(waitUntil([&] { return !holds(); }));
        EXPECT_NEAR(field->timeline().now() - start, length, 1.0 / 60);
    }

private:
    bool _viewTakenAway = false;
};

TEST_F(BlowsOnTheClock, EachHitOfACagedPetLastsItsBlowWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "lp2"}}, [this] {
        const auto pet = petAt(4, 4);
        ASSERT_TRUE(pet);
        std::vector<std::string> heard;
        Scope scope;
        scope.listen(context().bus(), GameEvents::BLOCKER_BLOWED, callback([&heard] { heard.push_back("BLOWED"); }));
        dropView(pet);
        for (int left = 2; left >= 1; --left) {
            // Until its blow is over the hit holds the pet, and another hit takes nothing.
            expectHeldFor(
                SkeletalAnimation::lengthOf("lockedPet", "shake"),
                [&] {
                    pet->blow();
                    pet->blow();
                },
                [&] { return pet->hitsLeft() == left + 1 && pet->blowed(); });
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(pet->hitsLeft(), left);
            EXPECT_FALSE(pet->blowed());
        }
        EXPECT_THAT(heard, ElementsAre("BLOWED", "BLOWED"));
        pet->blow();
        ASSERT_TRUE(waitUntil([&] { return !field->blockers[{4, 4}]; }));
        EXPECT_EQ(heard.size(), 3U);
    });
}

TEST_F(BlowsOnTheClock, EachHitOfAnEmberLastsItsBurstAndThenTakesALayerWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "emh"}}, [this] {
        for (int strength = 3; strength >= 1; --strength) {
            const auto ember = emberAt(4, 4);
            ASSERT_TRUE(ember);
            ASSERT_EQ(ember->strength(), strength);
            dropView(ember);
            expectHeldFor(
                SkeletalAnimation::lengthOf("ember", "burst"), [&] { ember->blow(); },
                [&] { return emberAt(4, 4) == ember; });
            ASSERT_FALSE(HasFatalFailure());
        }
        EXPECT_FALSE((field->blockers[{4, 4}])) << "the last layer took it away";
    });
}

TEST_F(BlowsOnTheClock, EachLayerOfALicoricePeelsForItsBlowAndTheLastCrumblesWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "kh"}}, [this] {
        const Ref<BallLicoriceMobile> licorice = as<BallLicoriceMobile>(field->balls[{4, 4}]);
        ASSERT_TRUE(licorice);
        dropView(licorice);
        for (int layers = 3; layers >= 2; --layers) {
            // The peel of the state of its layers. Until it is over the hit holds it, and another hit takes nothing.
            expectHeldFor(
                SkeletalAnimation::lengthOf("licorice", "peel" + std::to_string(layers)),
                [&] {
                    licorice->blow();
                    licorice->blow();
                },
                [&] { return licorice->layers() == layers; });
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(licorice->layers(), layers - 1);
        }
        licorice->blow();
        EXPECT_TRUE(waitUntil([&] { return licorice->destroyed(); }, 3)) << "it crumbles and goes";
    });
}

TEST_F(BlowsOnTheClock, ACreamGoesOnceItsBlowIsOverWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "C2"}}, [this] {
        const auto cream = creamAt(4, 4);
        ASSERT_TRUE(cream);
        dropView(cream);
        // Until its blow is over the cream holds its cell, and another hit takes nothing.
        expectHeldFor(
            SkeletalAnimation::lengthOf("cream", "blow"),
            [&] {
                cream->blow();
                cream->blow();
            },
            [&] { return creamAt(4, 4) == cream; });
    });
}

TEST_F(BlowsOnTheClock, ABasketThatFillsGoesOnceItsBurstIsOverWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "baf"}}, [this] {
        Ref<BlockerMobile> full;
        // The burst of the change from almost full to full.
        expectHeldFor(
            SkeletalAnimation::lengthOf("basket", "explosion3"),
            [&] {
                blockerAt(4, 4)->blow();
                full = blockerAt(4, 4);
                ASSERT_TRUE(full);
                ASSERT_EQ(full->type(), ChipTypes::BASKET_FULL);
                dropView(full);
            },
            [&] { return blockerAt(4, 4) == full; });
    });
}

TEST_F(BlowsOnTheClock, ACrawlerRemovedGoesOnceItsRemoveActionIsOverWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "g1"}}, [this] {
        const Ref<BallGingermanMobile> crawler = as<BallGingermanMobile>(field->balls[{4, 4}]);
        ASSERT_TRUE(crawler);
        dropView(crawler);
        expectHeldFor(
            SkeletalAnimation::lengthOf("gingermanCrawler", "death"), [&] { crawler->remove(); },
            [&] { return !crawler->destroyed(); });
    });
}

TEST_F(BlowsOnTheClock, AMarkedCandyRemovedLeavesOnceARemovalsTimeIsUpWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "mb1"}}, [this] {
        const Ref<BallMarkedCandy> candy = as<BallMarkedCandy>(field->balls[{4, 4}]);
        ASSERT_TRUE(candy);
        dropView(candy);
        int blown = 0;
        Scope scope;
        scope.listen(context().bus(), GameEvents::BALL_BLOWED, callback([&] { ++blown; }));
        expectHeldFor(
            BallMobile::REMOVAL_SECONDS, [&] { candy->remove(); }, [&] { return !candy->destroyed(); });
        EXPECT_EQ(blown, 1);
    });
}

TEST_F(BlowsOnTheClock, AMouldTurnsOnceItsBlowIsOverWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "F1"}, {{4, 5}, "2"}}, [this] {
        const Ref<BlockerMobile> mould = blockerAt(4, 4);
        ASSERT_TRUE(mould);
        ASSERT_EQ(mould->type(), ChipTypes::FORM);
        dropView(mould);
        bool turned = false;
        Scope scope;
        scope.listen(context().bus(), GameEvents::BLOCKER_BLOWED, callback([&] { turned = true; }));
        // Its colour now stands on the cell above it, and a shuffle has it take that in.
        field->balls[GridPoint{4, 5}]->setColorId(1);
        expectHeldFor(
            SkeletalAnimation::lengthOf("mould", "blow"),
            [&] {
                context().bus().dispatch(GameEvents::FIELD_SHUFFLED);
                ASSERT_TRUE(mould->blowed()) << "it takes the ball in";
            },
            [&] { return !turned; });
        ASSERT_FALSE(HasFatalFailure());
        const Ref<BallMobile> stripe = field->balls[GridPoint{4, 4}];
        EXPECT_TRUE(stripe && stripe->record().special) << "a striped chip took its place";
    });
}

// A blow's decoration lasts on the board's clock what its skeleton's file says, which a mould without a blow of its own
// waits before it turns; one that never calls back, a loop, is told as unending, so that the mould does not wait on it
// for ever, and a request that shows nothing lasts nothing.
TEST_F(BlowsOnTheClock, ABlowsDecorationLastsWhatItsSkeletonsFileSays) {
    // A mould on the board has its skeleton read.
    startWith({{{4, 4}, "F1"}});
    Config::instance().family(Config::ANIMATION_CONFIG).setData(Json::parse(R"({
            "decorationOnce": {"blow": {"skeletonName": "mould", "idleAnimName": "blow"}},
            "decorationLooping": {"blow": {"skeletonName": "mould", "idleAnimName": "blow", "loop": true}}})"));
    const auto lengthOf = [](std::string name) {
        GameChipBlowAnimationProperties request;
        request.animName = std::move(name);
        request.animType = "";
        return GameChipBlowAnimationManager::lengthOf(request);
    };
    ASSERT_GT(SkeletalAnimation::lengthOf("mould", "blow"), 0);
    EXPECT_DOUBLE_EQ(lengthOf("decorationOnce"), SkeletalAnimation::lengthOf("mould", "blow"));
    EXPECT_EQ(lengthOf("decorationLooping"), GameChipBlowAnimationManager::UNENDING);
    EXPECT_EQ(lengthOf("noSuchDecoration"), 0);
    EXPECT_EQ(lengthOf(""), 0);
    leave();
}

TEST_F(BlowsOnTheClock, AStandingMarkerGoesOnceItsDisappearingIsOverWhateverItsViewDoes) {
    withAndWithoutItsView({{{4, 4}, "M,bmm"}}, [this] {
        const auto& markers = BlockerMovableMarkerManager::ofLevel()->markers();
        ASSERT_EQ(markers.size(), 1U);
        const Ref<BlockerMovableMarker> marker = markers.front();
        // Its carrier, a wrapper of three layers, gone and the field settled, it stands alone on its cell, where the
        // next hit takes it.
        for (int hit = 0; hit < 5 && blockerAt(4, 4) != marker; ++hit) {
            blockerAt(4, 4)->blow();
            ASSERT_TRUE(waitUntil([&] { return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN; }));
        }
        ASSERT_TRUE(waitUntil([&] { return blockerAt(4, 4) == marker && !marker->targetBlocker(); }));
        dropView(marker);
        const auto stands = [&] { return blockerAt(4, 4) == marker; };
        expectHeldFor(
            SkeletalAnimation::lengthOf("movableMarker", "disappearing"),
            [&] {
                marker->blow();
                ASSERT_TRUE(marker->blowed());
            },
            stands);
    });
}

} // namespace
} // namespace skyrowan
