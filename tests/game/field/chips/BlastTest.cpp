/*
 * Sets off special chips on a prepared field and checks which cells they hit, how long the blast
 * lasts and what it leaves behind. startWith() places chips by cell and symbol, and blow() or
 * swapAndArrive() sets them off. The first cells are logged in hits at once, before anything
 * falls, and cellsHitBy() picks them out by the type of the chip that hit them. The blast then
 * runs on the field's clock and counts in GameChipBlowManager::activeCount() until it ends; after
 * that the field can fall and awaitTurn() can return. Tests that loop over several fields call
 * leave() before the next one.
 */
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/ParticleBasedAnimation.h"
#include "game/board/TurnState.h"
#include "game/field/chips/SpecialsField.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/GameChipBlowManager.h"
#include "game/field/effects/GameChipView.h"
#include "game/field/effects/GameChipsPeriodicAnimationsManager.h"
#include "game/field/effects/IngameDecorationLayerController.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;
using Cells = std::vector<GridPoint>;
using T = ChipTypes;

class BlastTest : public SpecialsField {
protected:
    // The cell must already hold a ball, since the new chip takes that ball's place; the chip that
    // now stands there is returned.
    Ref<BallMobile> put(std::string_view type, GridPoint cell) {
        return field->balls[cell]->replaceBy(as<BallMobile>(T::getChipByType(type, 6)));
    }

    // Only direct children of the layer count, so a bone animation nested inside a GameChipView is
    // not included.
    int blastsShowing() const {
        return static_cast<int>(std::ranges::count_if(field->layerForeground->children(),
                                                      [](const auto& child) { return is<IBoneAnimation>(child); }));
    }
};

TEST_F(BlastTest, EachKindHitsItsCellsInOrderAndGoes) {
    // The order matters as much as the cells. Stripes run outward, right or upper side first: from
    // (1, 2) the row gives x = 2, 0 and then 3 to 8, once the left side has run out. DIAGONAL goes
    // by columns from the left with the lower cell first, so from (7, 1) it begins at (0, 8). The
    // limited stripes and diagonals reach two cells and WRAPPED_LIMITED one, and cells off the
    // field are left out: (4, 1) has only (4, 0) below it.
    const struct {
        std::string_view type;
        GridPoint cell;
        Cells hit;
    } KINDS[] = {
        {T::COMB_4X_HORIZONTAL, {1, 2}, {{2, 2}, {0, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}},
        {T::COMB_4X_VERTICAL, {8, 0}, {{8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 8}}},
        {T::COMB_4X_LIMITED_HORIZONTAL, {4, 4}, {{5, 4}, {3, 4}, {6, 4}, {2, 4}}},
        {T::COMB_4X_LIMITED_VERTICAL, {4, 1}, {{4, 2}, {4, 0}, {4, 3}}},
        {T::WRAPPED_LIMITED, {0, 0}, {{0, 1}, {1, 0}, {1, 1}}},
        {T::DIAGONAL, {7, 1}, {{0, 8}, {1, 7}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 0}, {6, 2}, {8, 0}, {8, 2}}},
        {T::DIAGONAL_LIMITED, {0, 0}, {{1, 1}, {2, 2}}},
    };
    for (const auto& [type, cell, hit] : KINDS) {
        SCOPED_TRACE(type);
        startWith({});
        const auto chip = put(type, cell);
        chip->blow();
        // Read before the field falls, so that only the hits of this blast are in the list.
        EXPECT_THAT(cellsHitBy(type), ElementsAreArray(hit));
        awaitTurn();
        EXPECT_TRUE(chip->destroyed());
        EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
        leave();
    }
}

TEST_F(BlastTest, ABlastEndsOnTheFieldsClockAfterItsAnimationsLengthWhateverBecomesOfItsView) {
    // The lengths of "row", "diagonals" and "ring" in the blasts' skeleton; the field falls from the end on.
    const struct {
        const char* symbol;
        double seconds;
        bool viewTakenAway;
    } KINDS[] = {{"h6", 0.55, false}, {"mt6", 0.55, false}, {"w6", 0.48, false}, {"h6", 0.55, true}};
    for (const auto& [symbol, seconds, viewTakenAway] : KINDS) {
        SCOPED_TRACE(symbol);
        startWith({{{4, 4}, symbol}});
        const Clock& clock = field->animationClock();
        const double start = clock.elapsedTime();
        ball(4, 4)->blow();
        ASSERT_EQ(GameChipBlowManager::activeCount(), 1);
        if (viewTakenAway) {
            step(2);
            // Walks a copy of the list, because removeFromParent() changes the layer's own list
            // during the loop.
            for (const auto& child : std::vector(field->layerForeground->children())) {
                if (is<IBoneAnimation>(child) || is<GameChipView>(child)) {
                    child->removeFromParent(true);
                }
            }
        }
        ASSERT_TRUE(waitUntil([] { return GameChipBlowManager::activeCount() == 0; }, 2));
        EXPECT_NEAR(clock.elapsedTime() - start, seconds, 1.0 / 60);
        // Together the two checks allow an end up to one frame late, but none before the
        // animation's full length except by rounding.
        EXPECT_GE(clock.elapsedTime() - start, seconds - 1e-9);
        awaitTurn();
        leave();
    }
}

TEST_F(BlastTest, PopsRunOutwardByWholeCells) {
    startWith({{{0, 0}, "mt6"}});
    ball(0, 0)->blow();
    EXPECT_DOUBLE_EQ(hits[0].animationDelay, 0.085);
    // The delay follows the straight distance in whole cells, at 0.085 seconds a cell. From the
    // corner, (1, 1) is 1.41 cells away and counts as 1; the third hit, (3, 3), is 4.24 away and
    // counts as 4, not as 3.
    EXPECT_DOUBLE_EQ(hits[2].animationDelay, 4 * 0.085);
}

TEST_F(BlastTest, AWrappedChipBlastsAgainWhereItLands) {
    startWith({{{6, 4}, "w6"}});
    ball(6, 4)->blow();
    EXPECT_THAT(cellsHitBy(T::WRAPPED), SizeIs(8));
    awaitTurn();
    const Cells cells = cellsHitBy(T::WRAPPED);
    ASSERT_GT(cells.size(), 8U);
    // The first blast clears the cell below, so the chip drops from (6, 4) to (6, 3). The ninth
    // hit opens the second blast with the lower left cell around that place, (5, 2).
    EXPECT_EQ(cells[8], (GridPoint{5, 2}));
    EXPECT_EQ(specialsLeft(), 0);
}

TEST_F(BlastTest, TheThirdBlastWaitsUnlessItIsForced) {
    // Four different rows keep the sweeps from reaching one another, and the staggered columns
    // keep chips of one colour from standing three in a line.
    startWith({{{8, 0}, "h6"}, {{7, 1}, "h6"}, {{8, 2}, "h6"}, {{7, 3}, "h6"}});
    const auto third = ball(8, 2);
    const auto fourth = ball(7, 3);
    for (const auto& chip : {ball(8, 0), ball(7, 1), third, fourth}) {
        chip->blow();
    }
    EXPECT_EQ(GameChipBlowManager::activeCount(), 2);
    // A waiting chip is already activated but not yet blown; it gets its turn once a running blast
    // has ended.
    EXPECT_TRUE(third->activated() && !third->blowed());
    // The forced chip goes ahead of the third, which was asked first and still waits, and takes
    // the number of running blasts above two.
    GameChipBlowManager::forceBlow(fourth);
    EXPECT_EQ(GameChipBlowManager::activeCount(), 3);
    awaitTurn();
    EXPECT_TRUE(third->blowed());
}

TEST_F(BlastTest, ABlastThatOutlastsTheStartOfTheEndSequenceGivesBackItsActiveChip) {
    // The last glass may break while a blast still runs; the win's volleys then wait for the field to be still.
    startWith({{{4, 4}, "h6"}});
    ball(4, 4)->blow();
    ASSERT_EQ(GameChipBlowManager::activeCount(), 1);
    // Set in the middle of the blast, which therefore ends under other conditions than it began in
    // and must still give back its chip.
    context().level().endGameInitialized = true;
    ASSERT_TRUE(waitUntil([] { return GameChipBlowManager::activeCount() == 0; }, 5));
    wait(1);
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
    context().level().endGameInitialized = false;
}

TEST_F(BlastTest, BeamsAreClippedToTheFieldAndRingsAreNot) {
    // Collects the masks' bounds in the layer's own coordinates, so that they can be compared
    // directly with the bounds of the cells.
    const auto maskedBlasts = [this] {
        std::vector<Rectangle> masks;
        for (const auto& child : field->layerForeground->children()) {
            // A striped chip's beam is drawn by a decoration view, a ring by the bone animation.
            if ((is<IBoneAnimation>(child) || is<GameChipView>(child)) && child->mask()) {
                masks.push_back(child->mask()->getBounds(field->layerForeground));
            }
        }
        return masks;
    };
    startWith({{{0, 4}, "h6"}, {{8, 8}, "w5"}});
    ball(8, 8)->blow();
    step(2);
    EXPECT_THAT(maskedBlasts(), testing::IsEmpty());
    ball(0, 4)->blow();
    step(2);
    const Rectangle cells = field->layerCells->getBounds(field->layerForeground);
    // Exactly one mask is expected: the beam has one as large as the whole field of cells, and the
    // ring that was set off earlier adds none.
    EXPECT_THAT(maskedBlasts(), ElementsAre(cells));
    EXPECT_EQ(cells.width, 9 * CELL);
}

TEST_F(BlastTest, AStripedChipsBeamIsItsDecorationViewAsLargeAsTheBoneAnimation) {
    startWith({{{0, 4}, "h4"}});
    ball(0, 4)->blow();
    step(2);
    std::vector<Rectangle> skeletons;
    for (const auto& child : field->layerForeground->children()) {
        if (const auto* view = as<GameChipView>(child)) {
            // The beam's skeleton sits two levels down, in the block named "blast" inside the
            // view, so the layer's direct children do not show it.
            const auto* block = as<DisplayObjectContainer>(view->getDisplayByName("blast").get());
            ASSERT_TRUE(block);
            for (const auto& part : block->children()) {
                if (is<IBoneAnimation>(part)) {
                    skeletons.push_back(part->getBounds(field->layerForeground));
                }
            }
        }
    }
    // The skeleton's box is 72 wide, and its point 0, 0 lies on the chip's centre, as a bone animation's would.
    const Point centre = ball(0, 4)->centerPosition();
    ASSERT_THAT(skeletons, SizeIs(1));
    // The bounds are taken in the layer's coordinates, so any scaling by the view or its block
    // would show as a width other than 72.
    EXPECT_NEAR(skeletons[0].width, 72, 1e-6);
    EXPECT_NEAR(skeletons[0].x, centre.x, 1e-6);
    EXPECT_NEAR(skeletons[0].y, centre.y, 1e-6);
}

TEST_F(BlastTest, StripedChipsGlintAlongTheirStripesWhileTheFieldWaits) {
    // A cycle picks a random number of the kind's chips, and one that picks none rests the kind until the field waits
    // anew; here each cycle picks the one striped chip of each kind, whatever the random source gives.
    for (const auto type : {"BallMobile::COMB_4X_HORIZONTAL", "BallMobile::COMB_4X_VERTICAL"}) {
        Config::getAnimationConfig(GameChipsPeriodicAnimationsManager::CONFIG_NAME)[type].set("countVariance", 0);
    }
    startWith({{{4, 4}, "h6"}, {{2, 2}, "v5"}});
    const auto isGlint = [](const auto& child) { return is<SimpleParticleAnimation>(child); };
    // Gives the first glint among the chip's children, or null while it has none, which is what
    // the wait below polls for.
    const auto glintOf = [&](const BallMobile* chip) {
        const auto& children = chip->children();
        const auto glint = std::ranges::find_if(children, isGlint);
        return glint == children.end() ? nullptr : glint->get();
    };
    for (const auto& [chip, rotation] : {std::pair{ball(4, 4), 0.0}, std::pair{ball(2, 2), PI / 2}}) {
        ASSERT_TRUE(waitUntil([&] { return glintOf(chip) != nullptr; }, 20));
        // A weak reference does not keep the glint alive, so the test can later accept both ends:
        // the glint is gone, or it is merely off its parent.
        const Weak<DisplayObject> glint = glintOf(chip);
        EXPECT_DOUBLE_EQ(glint->rotation(), rotation);
        EXPECT_TRUE(as<SimpleParticleAnimation>(glint.get())->playing());
        wait(0.6);
        EXPECT_TRUE(!glint || !glint->parent());
    }
    // Nothing would end a glint without its files, so none is added, while the next cycle's may be showing.
    const auto glints = [&] { return std::ranges::count_if(ball(4, 4)->children(), isGlint); };
    const auto before = glints();
    ball(4, 4)->createIdleAnimation(Value::list({"lost", "fxGlint"}));
    EXPECT_EQ(glints(), before);
}

TEST_F(BlastTest, AChipOnALineThatIsBeingSweptMergesIntoThatBlast) {
    startWith({{{1, 3}, "h6"}, {{6, 3}, "h6"}});
    const auto second = ball(6, 3);
    ball(1, 3)->blow();
    EXPECT_EQ(GameChipBlowManager::activeCount(), 1);
    // The second chip leaves its cell without a blast of its own, which is why the count of
    // running blasts stays at one.
    EXPECT_TRUE(second->removed());
}

TEST_F(BlastTest, PairingsHaveTheirEffectWhicheverChipIsMoved) {
    // Counted before anything falls, for chips that are swapped between (4, 4) and (4, 3).
    const struct {
        const char* first;
        const char* second;
        std::map<std::string_view, std::size_t> hitBy;
    } PAIRS[] = {
        {"h6", "h5", {{T::COMB_4X_HORIZONTAL, 8}, {T::COMB_4X_VERTICAL, 7}}},
        {"v6", "v5", {{T::COMB_4X_HORIZONTAL, 8}, {T::COMB_4X_VERTICAL, 7}}},
        {"h6", "v5", {{T::COMB_4X_HORIZONTAL, 8}, {T::COMB_4X_VERTICAL, 7}}},
        {"v6", "w5", {{T::COMB_4X_VERTICAL, 24}, {T::WRAPPED, 0}}},
        {"w6", "w5", {{T::WRAPPED, 23}}},
        {"w6", "mt5", {{T::WRAPPED, 5}}},
        {"mt6", "v5", {{T::COMB_4X_VERTICAL, 7}}},
        {"mt6", "mt5", {{T::DIAGONAL, 30}}},
    };
    for (const auto& [first, second, hitBy] : PAIRS) {
        // The swap below starts from (4, 4) in both rounds; changing which kind stands there is
        // what changes the chip that is moved.
        for (const bool isFirstMoved : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {} {}", first, second, isFirstMoved));
            startWith({{{4, 4}, isFirstMoved ? first : second}, {{4, 3}, isFirstMoved ? second : first}});
            // Taken before the swap, because afterwards these cells no longer lead to the two
            // chips.
            const FieldMobile::Balls pair = {ball(4, 4), ball(4, 3)};
            swapAndArrive({4, 4}, {4, 3});
            for (const auto& [type, count] : hitBy) {
                EXPECT_THAT(cellsHitBy(type), SizeIs(count)) << type;
            }
            awaitTurn();
            // The count comes to 29 for all pairings, so the blasts that follow a swap cost no
            // further move.
            EXPECT_EQ(moves(), 29);
            EXPECT_TRUE(pair[0]->destroyed() && pair[1]->destroyed());
            leave();
        }
    }
}

TEST_F(BlastTest, StripesWithAWrappedChipSweepRowsAndThenColumnsFromOneCell) {
    startWith({{{4, 4}, "h6"}, {{5, 4}, "w5"}});
    const auto striped = ball(4, 4);
    swapAndArrive({4, 4}, {5, 4});
    // Drops the row sweep that the swap has just logged, so that only the column sweep is left to
    // look at.
    hits.clear();
    waitUntil([&] { return striped->blowed(); });
    EXPECT_EQ(striped->position(), (GridPoint{5, 4}));
    // The second sweep runs down columns 4 to 6 but is still logged under the type the chip was
    // made with, so it has to be looked up as horizontal.
    const Cells cells = cellsHitBy(T::COMB_4X_HORIZONTAL);
    EXPECT_THAT(cells, testing::IsSupersetOf(Cells{{4, 0}, {5, 0}, {6, 0}}));
    EXPECT_TRUE(std::ranges::all_of(cells, [](GridPoint cell) { return std::abs(cell.x - 5) <= 1; }));
}

TEST_F(BlastTest, AWrappedChipThatStripesHaveSpentPairsNoMore) {
    // The pairing is asked again in later passes while the swapped chips stay selected.
    startWith({{{4, 4}, "h6"}, {{5, 4}, "w5"}});
    const auto striped = ball(4, 4);
    const auto wrapped = ball(5, 4);
    EXPECT_EQ(striped->checkCombination(wrapped), BallMobile::COMBINATED);
    // The first call has turned the wrapped chip into a simple one. That is what makes the second
    // call find no pair, so the striped chip's remaining blows are not changed again.
    ASSERT_EQ(wrapped->type(), T::SIMPLE);
    const unsigned blowsLeft = striped->blowsCount();
    EXPECT_EQ(striped->checkCombination(wrapped), BallMobile::NOT_COMBINATED);
    EXPECT_EQ(striped->blowsCount(), blowsLeft);
    EXPECT_TRUE(awaitTurn());
}

TEST_F(BlastTest, AShapeGathersIntoItsNewChipWhichFillsItsCell) {
    startWith({{{2, 0}, "6"}, {{3, 0}, "6"}, {{5, 0}, "6"}, {{4, 1}, "6"}});
    const auto outer = ball(2, 0);
    swapAndArrive({4, 1}, {4, 0});
    waitUntil([&] { return outer->removed(); });
    // The ball from (2, 0) has slid two cells to the right, into the column of the new chip,
    // before it is removed.
    EXPECT_EQ(outer->x(), 4 * CELL);
    awaitTurn();
    // Four in a row from x = 2 to 5 make a chip that sweeps a column, and it appears in the cell
    // the player moved into.
    EXPECT_EQ(ball(4, 0)->type(), T::COMB_4X_VERTICAL);
    EXPECT_TRUE(is<GameChipView>(ball(4, 0)->sprite()));
    const Rectangle shown = ball(4, 0)->sprite()->getBounds(ball(4, 0));
    EXPECT_NEAR(shown.x, 5, 0.5);
    EXPECT_NEAR(shown.width, 70, 0.5);
}

TEST_F(BlastTest, AMissingSkeletonHoldsTheFieldForThreeSecondsAtMost) {
    // With a skeleton name that cannot be found there is no animation whose end could finish the
    // blast, so the time limit has to do it.
    Config::getAnimationConfig("BallStrippedHorizontal")["blow"].set("skeletonName", "lost");
    startWith({{{4, 4}, "h6"}});
    ball(4, 4)->blow();
    wait(GameChipBlowAnimationManager::MAX_SECONDS + 0.05);
    EXPECT_EQ(GameChipBlowManager::activeCount(), 0);
    EXPECT_TRUE(awaitTurn());
}

TEST_F(BlastTest, ABlastOfAFieldThatWasLeftDoesNotReachTheNext) {
    startWith({{{4, 4}, "h6"}});
    ball(4, 4)->blow();
    step();
    leave();
    build(levelOf({"1 1 2 1"}));
    // Waits longer than a blast may last, so that anything the old field left running would have
    // ended by now and upset the new field's count.
    wait(GameChipBlowAnimationManager::MAX_SECONDS + 0.1);
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 0);
    EXPECT_EQ(blastsShowing(), 0);
}

TEST_F(BlastTest, TheAtlasOfABlastIsKeptUntilTheFieldGoes) {
    const std::string atlas = Config::getAnimationConfig("BallStrippedHorizontal")["blow"]["atlasName"].toString();
    startWith({{{4, 4}, "h6"}});
    ball(4, 4)->blow();
    ASSERT_TRUE(awaitTurn());
    // The turn is over and no blast is running, yet the atlas must stay: it is released with the
    // field and not with the blast.
    EXPECT_FALSE(GameChipBlowAnimationManager::needDisposeAnimation(atlas));
    leave();
    EXPECT_TRUE(GameChipBlowAnimationManager::needDisposeAnimation(atlas));
}

TEST_F(BlastTest, ThePoolKeepsThreeAnimationsAndThinsOutACrowd) {
    startWith({});
    std::vector<Weak<DisplayObject>> played;
    int ended = 0;
    GameChipBlowAnimationProperties request{.animName = "BallMobile", .skinTypeId = 2};
    // Both callbacks hold references to locals of this test, so all requests must have ended
    // before it returns; the waits below see to that.
    request.playCallback = callback([&](DisplayObject* view) { played.emplace_back(view); });
    request.completeCallback = callback([&] { ++ended; });
    for (int count = 0; count < 50; ++count) {
        GameChipBlowAnimationManager::createBlowAnimation(request);
    }
    step(2);
    // Fewer than the 50 requested blasts are shown, and the wide bounds leave room for how many
    // are skipped.
    EXPECT_THAT(blastsShowing(), testing::AllOf(testing::Gt(18), testing::Lt(42)));
    wait(1);
    // Skipped requests report their end as well; a caller that counts on the callback would
    // otherwise wait for good.
    EXPECT_EQ(ended, 50);
    // The references are weak, so those that are not null are the views still kept after their
    // end, which are the ones in the pool.
    EXPECT_EQ(std::ranges::count_if(played, [](const auto& view) { return view != nullptr; }), 3);

    ASSERT_GE(played.size(), 3U);
    GameChipBlowAnimationManager::createBlowAnimation(request);
    // The new request gets back the view that played third in the crowd instead of a fresh one.
    EXPECT_EQ(played.back().get(), played[2].get());
    wait(1);
    EXPECT_EQ(ended, 51);
}

TEST_F(BlastTest, TheHintPulsesUntilItIsStopped) {
    startWith({});
    // The search has to run first, because it fills the list of hinting balls, and front() needs
    // that list not to be empty.
    field->checkPossibleMoves();
    const auto hinted = field->hintingBalls().front();
    field->pulseHint();
    // A chip fills its cell, so the pulse dips and never swells past it.
    double smallest = hinted->originScale(), largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        wait(0.02);
        smallest = std::min(smallest, hinted->sprite()->scale());
        largest = std::max(largest, hinted->sprite()->scale());
    }
    EXPECT_LT(smallest, hinted->originScale() * 0.9);
    EXPECT_LE(largest, hinted->originScale() + 1e-9);
    field->stopPulseHint();
    wait(0.2);
    EXPECT_DOUBLE_EQ(hinted->sprite()->scale(), hinted->originScale());
    EXPECT_EQ(hinted->sprite()->rotation(), 0);
}

TEST_F(BlastTest, DecorationsStayInTheOrderOfTheirLayers) {
    const auto container = make<Sprite>();
    const auto layers = make<IngameDecorationLayerController>(container);
    const auto a = make<Sprite>(), b = make<Sprite>(), c = make<Sprite>(), d = make<Sprite>();
    layers->addChildAtLayer(a, 0);
    layers->addChildAtLayer(b, 2);
    layers->addChildAtLayer(c, 0);
    // Removing c must also take it out of the reckoning for layer 0. If it were still counted
    // there, d would be placed one too far along, behind b, although layer 1 comes before layer 2.
    layers->removeChild(c);
    layers->addChildAtLayer(d, 1);
    EXPECT_THAT(container->children(), ElementsAre(a.get(), d.get(), b.get()));
}

} // namespace
} // namespace skyrowan
