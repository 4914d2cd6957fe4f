/*
 * Runs licorice, candies, drops, dishes, time bombs, crawlers and other obstacles on small boards
 * in the launched game, and checks the grid, the goals, the scores and the timing. A test usually
 * takes PLAIN_ROWS, puts its symbols in using with(), and hands the rows and a JSON of level
 * settings to start(). That launches the level, lets it settle and only then begins to record
 * blown chips in hits and counted blockers in counted. The test then blows a chip, plays the spare
 * move or dispatches a queue step, and lets time pass before it looks at the result.
 */
#include "engine/core/Counted.h"
#include "engine/core/Json.h"
#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/CrawlerTurn.h"
#include "game/board/ScoresManager.h"
#include "game/field/PlayedField.h"
#include "game/field/blockers/BlockerDish.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/chips/BallGingermanMobile.h"
#include "game/field/chips/BallLicoriceMobile.h"
#include "game/field/chips/BallMarkedCandy.h"
#include "game/field/chips/BallTimebombMobile.h"
#include "game/field/effects/GameChipView.h"
#include "game/field/features/SpecialRootChip.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/rules/helpers/GameHelperAvailableTargetChips.h"
#include "game/session/GameLogData.h"
#include "game/session/QueueEvent.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Cells = std::vector<GridPoint>;
using T = ChipTypes;

/// Small boards in the whole game, with its goals, views and animations.
class Obstacles : public HarnessTest {
protected:
    // Nothing is launched here, because each test brings its own rows and settings to start().
    Obstacles() : HarnessTest({.boot = Boot::Nothing}) {}

    // Call it once in a test, before anything that reads the field. Each call adds its listeners
    // again and leaves what hits and counted already hold.
    void start(const PlayedField::Rows& rows, std::string_view settings = "{}") {
        const Value level = PlayedField::levelOf(rows, settings);
        // The same number as is passed to the launch below.
        level.set("id", 3);
        launchIntoLevel(3, level);
        awaitTurn();
        // As when the goals' banner closes.
        context().level().initialized = true;
        // Listening begins after the first turn has settled, so nothing blown during the launch
        // gets into hits. The cell and the blower are copied out at the event, as the chip may be
        // gone when a test looks.
        _scope.listen(context().bus(), GameEvents::BALL_BLOWING, callback([this](const Chip& blown) {
                          hits.push_back({blown.position, blown.blower});
                      }));
        _scope.listen(context().bus(), GameEvents::BLOCKER_BLOWED_TASK,
                      callback([this](const Value& data) { counted.push_back(data["type"].toString()); }));
    }

    /// After a hit from outside a move, which leaves the state as it was until the field falls.
    bool settle() {
        // Without this pause awaitTurn could still find the old state, take the turn for over and
        // return before the fall has begun.
        wait(1);
        return awaitTurn();
    }

    /// The goal is met, and so the level is won.
    bool awaitGoal(const std::string& left) {
        // The whole list is compared, so this suits a level with a single goal: with a second goal
        // beside it, "tcb=0" alone would never match. It gives up after 5 seconds and returns
        // false.
        return waitUntil([&] { return goalsLeft() == std::vector<std::string>{left}; }, 5);
    }

    /// Lets a step of the queue run, and notes how it and the steps after it are answered.
    std::vector<std::string> answersTo(EventName step, double seconds = 2) {
        // Declared before the scope, so the vector that the callbacks write to is still there when
        // the scope ends.
        std::vector<std::string> answers;
        Scope scope;
        // Both answers go into one list in the order they arrive, so a test can look at the first
        // one or count a kind. The listeners are in place before the dispatch, since a step may be
        // answered while it is being dispatched.
        for (const EventName answer : {QueueEvent::ACTION_COMPLETE, QueueEvent::DEFAULT_COMLETE}) {
            scope.listen(context().bus(), answer,
                         callback([&answers, answer] { answers.emplace_back(answer.text()); }));
        }
        context().bus().dispatch(step);
        wait(seconds);
        return answers;
    }

    // Gives each goal as key=count, such as "tmb=2" when two marked candies are still wanted, in
    // the order of the level's conditions.
    std::vector<std::string> goalsLeft() const {
        std::vector<std::string> left;
        for (const auto& condition : LevelGoals::getTasksConditions()) {
            left.push_back(fmt::format("{}={}", condition->conditionKey(), condition->count()));
        }
        return left;
    }

    // Looks the cell up at the moment of the call. Keep the result in a variable before a blow or
    // a swap, because afterwards the same cell may hold another ball.
    static Ref<BallMobile> ball(int x, int y) { return context().level().field->balls[{x, y}]; }

    struct Hit {
        GridPoint cell;
        std::string blower;
    };

    // Keeps the order in which the blows were heard, which the line destroyer tests compare cell
    // by cell.
    Cells cellsHitBy(std::string_view blower) const {
        Cells cells;
        for (const Hit& hit : hits) {
            if (hit.blower == blower) {
                cells.push_back(hit.cell);
            }
        }
        return cells;
    }

    std::vector<Hit> hits;
    std::vector<std::string> counted;

private:
    Scope _scope;
};

/// No runs; swapping (1, 8) and (1, 7) makes one of 1s in the top row.
const PlayedField::Rows PLAIN_ROWS = {
    "1 2 1 4 1 2 3 4 1", "4 1 2 3 4 1 2 3 4", "3 4 1 2 3 4 1 2 3", "2 3 4 1 2 3 4 1 2", "4 1 2 3 4 1 2 3 4",
    "1 2 3 4 1 2 3 4 1", "3 4 1 2 3 4 1 2 3", "2 3 4 1 2 3 4 1 2", "4 1 2 3 4 1 2 3 4",
};

// The 1 at (1, 7) goes up between the 1s at (0, 8) and (2, 8), and the 2 comes down. A test that
// uses this move must leave those four cells as they are.
bool playTheSpareMove() {
    return context().level().field->swapBalls(context().level().field->balls[{1, 8}],
                                              context().level().field->balls[{1, 7}]);
}

// Works on its own copy of the rows, so calls can be nested and PLAIN_ROWS stays as it is. The
// cell must lie on the 9 by 9 board.
PlayedField::Rows with(PlayedField::Rows rows, GridPoint cell, const std::string& symbol) {
    std::vector<std::string> cells;
    // The first string is the top row, y = 8, so the row for y = 5 is rows[3].
    std::istringstream row(rows[8 - cell.y]);
    // The row is split at spaces, so a symbol may have several parts, as in "1,sp1,sr0", but no
    // space inside it.
    for (std::string text; row >> text;) {
        cells.push_back(text);
    }
    cells[cell.x] = symbol;
    std::string joined;
    for (const auto& text : cells) {
        joined += (joined.empty() ? "" : " ") + text;
    }
    rows[8 - cell.y] = joined;
    return rows;
}

class LineDestroyers : public Obstacles {
protected:
    // Blows a destroyer at (3, 5) and follows its two stages: it leaves and counts for its goal
    // within one step, while its line is cleared about a second later. The cells must be given in
    // the order in which they are hit.
    void blowAt35(const std::string& symbol, std::string_view type, const Cells& cells) {
        start(with(PLAIN_ROWS, {3, 5}, symbol), R"({"T": 32, "lC": {"tcb": 1}})");
        const auto destroyer = ball(3, 5);
        ASSERT_EQ(destroyer->type(), type);
        destroyer->blow();
        step();
        EXPECT_TRUE(destroyer->destroyed());
        EXPECT_THAT(counted, ElementsAre(std::string(type)));
        // Together the two waits pin the clearing down: nothing is hit 0.9 s after the step, and
        // the whole line is hit by 1.0 s.
        wait(0.9);
        EXPECT_TRUE(cellsHitBy(type).empty());
        wait(0.1);
        // Compares the order as well as the cells.
        EXPECT_THAT(cellsHitBy(type), ElementsAreArray(cells));
        EXPECT_TRUE(awaitGoal("tcb=0"));
    }
};

TEST_F(LineDestroyers, AHorizontalOneGoesAtOnceAndClearsItsRowLater) {
    // From x = 3 the hits spread outwards, right before left at each distance: 4 and 2, 5 and 1, 6
    // and 0. The left side ends there, so 7 and 8 follow alone.
    blowAt35("ch4", T::LINE_DESTROYER_HORIZONTAL, {{4, 5}, {2, 5}, {5, 5}, {1, 5}, {6, 5}, {0, 5}, {7, 5}, {8, 5}});
}

TEST_F(LineDestroyers, AVerticalOneClearsItsColumn) {
    // The same spread with up before down: 6 and 4, 7 and 3, 8 and 2, then 1 and 0 below.
    blowAt35("cv4", T::LINE_DESTROYER_VERTICAL, {{3, 6}, {3, 4}, {3, 7}, {3, 3}, {3, 8}, {3, 2}, {3, 1}, {3, 0}});
}

TEST_F(Obstacles, KindsThatCannotStartARunStayTogether) {
    auto rows = PLAIN_ROWS;
    // Three equal symbols side by side, which as plain balls would be a run and go at once. The
    // next two loops do the same with licorice and drops.
    for (const GridPoint cell : {GridPoint{3, 4}, GridPoint{4, 4}, GridPoint{5, 4}}) {
        rows = with(rows, cell, "ch1");
    }
    for (const GridPoint cell : {GridPoint{3, 2}, GridPoint{4, 2}, GridPoint{5, 2}}) {
        rows = with(rows, cell, "k");
    }
    for (const GridPoint cell : {GridPoint{3, 0}, GridPoint{4, 0}, GridPoint{5, 0}}) {
        rows = with(rows, cell, "d1");
    }
    start(rows, R"({"T": 4, "i": ["1"]})");
    // The ball at x = 4 is the middle of each group of three, so it would go with any run made
    // there.
    for (const int row : {4, 2, 0}) {
        EXPECT_NE(ball(4, row)->type(), T::SIMPLE);
        EXPECT_FALSE(ball(4, row)->removed());
    }
}

TEST_F(Obstacles, LicoriceLosesALayerToEachHitAndScoresOnlyForStripesAndBombs) {
    start(with(PLAIN_ROWS, {4, 4}, "kh"), R"({"T": 32, "lC": {"tl": 1}})");
    // The typed reference gives access to layers() and keeps the licorice alive until its
    // destruction is checked below.
    const Ref<BallLicoriceMobile> licorice = as<BallLicoriceMobile>(ball(4, 4));
    ASSERT_TRUE(licorice);
    EXPECT_EQ(licorice->layers(), 3);
    licorice->blow();
    EXPECT_TRUE(settle());
    EXPECT_EQ(licorice->layers(), 2);
    // A hit that only takes a layer does not count for the goal.
    EXPECT_TRUE(counted.empty());
    licorice->blow();
    EXPECT_TRUE(settle());
    // Taken when one layer is left, so the 60 points belong to the third hit alone, which is made
    // in the name of horizontal stripes.
    const int before = ScoresManager::current();
    licorice->setBlower(T::COMB_4X_HORIZONTAL);
    licorice->blow();
    EXPECT_EQ(ScoresManager::current() - before, 60);
    EXPECT_TRUE(awaitGoal("tl=0"));
    // Its bone view crumbles before it goes.
    EXPECT_TRUE(waitUntil([&] { return licorice->destroyed(); }, 3));
    EXPECT_THAT(counted, ElementsAre(std::string(T::LICORICE)));
}

TEST_F(Obstacles, ALicoriceIsCentredWhereItsViewRestsWhileTheViewIsAway) {
    start(with(PLAIN_ROWS, {4, 4}, "kh"));
    const auto licorice = ball(4, 4);
    const Point centre = licorice->centerPosition();
    const auto view = licorice->sprite();
    ASSERT_TRUE(view);
    // Moves only the view, as a bounce would; the ball itself stays on its cell.
    view->moveTo(view->x() + 9, view->y() - 7);
    EXPECT_EQ(licorice->centerPosition(), centre) << "a blast or a flight starts from the cell, not from a bounce";
}

TEST_F(Obstacles, ALicoriceUnderANeighbourOfAMatchLosesALayer) {
    // (0, 7) lies right below (0, 8), which the spare move's run clears, and is not one of the two
    // swapped cells.
    start(with(PLAIN_ROWS, {0, 7}, "km"));
    const auto licorice = as<BallLicoriceMobile>(ball(0, 7));
    ASSERT_TRUE(licorice);
    ASSERT_TRUE(playTheSpareMove());
    EXPECT_TRUE(awaitTurn());
    EXPECT_EQ(licorice->layers(), 1);
}

TEST_F(Obstacles, MarkedCandiesCountForTheirGoalAndSpawnUpToTheirMost) {
    // One candy is placed and at most two may be on the board, so the three chips that replace the
    // run can bring only one more.
    start(with(PLAIN_ROWS, {2, 2}, "mb3"),
          R"({"T": 32, "lC": {"tmb": 3}, "c": "555555555", "S": {"mb0": {"spawn": 0, "max": 2}}})");
    EXPECT_EQ(BallMarkedCandy::count(), 1);
    ASSERT_TRUE(playTheSpareMove());
    EXPECT_TRUE(awaitTurn());
    EXPECT_EQ(BallMarkedCandy::count(), 2) << "three new chips, and room for one more candy";
    // Kept before the blow, as the refill puts another ball on the cell.
    const auto candy = ball(2, 2);
    candy->blow();
    EXPECT_TRUE(settle());
    EXPECT_TRUE(candy->destroyed());
    EXPECT_THAT(counted, ElementsAre(std::string(T::MARKED_CANDY)));
    // The goal asked for three candies and one was blown.
    EXPECT_THAT(goalsLeft(), ElementsAre("tmb=2"));
    // The blow takes the count from 2 to 1, and the refill brings it back to the most allowed.
    EXPECT_EQ(BallMarkedCandy::count(), 2) << "its blow let the refill bring another at once";
}

// What a spawn point makes is the board's record, which the spawn's rules may retype; its ball is the one view.
TEST_F(Obstacles, ASpawnedChipIsARecordUntilItsBallSetsOff) {
    start(PLAIN_ROWS, R"({"c": "111111111"})");
    // Counts the live objects by the name of their class. An equal count before and after three
    // chips have spawned shows that none was left over.
    const auto bareChips = [] { return Counted::liveCountByClass()["GameChip"]; };
    const std::size_t before = bareChips();
    ASSERT_TRUE(playTheSpareMove());
    EXPECT_TRUE(awaitTurn());

    EXPECT_EQ(bareChips(), before) << "no placeholder's view";
    const CreationCellMobile& spawnPoint = *context().level().field->creationCells[0];
    ASSERT_TRUE(spawnPoint.lastChipCreated());
    const Chip& spawned = *spawnPoint.lastChipCreated();
    EXPECT_TRUE(spawned.justCreated);
    EXPECT_EQ(spawned.type, ChipTypes::SIMPLE);
    EXPECT_EQ(ball(0, 8)->colorId(), spawned.colorId) << "its ball, made of it, fell into the top cell";
    // The ball keeps a record of its own; comparing the addresses shows that it does not share the
    // spawn point's.
    EXPECT_NE(&ball(0, 8)->record(), &spawned);
}

TEST_F(Obstacles, ADropOnAnExitLeavesForItsGoalAtTheEndOfTheFall) {
    // The first drop stands right above the exit at (4, 0), so clearing that cell lets it fall
    // onto the exit. The second, at the top of another column, stays on the board and keeps the
    // goal from being met.
    start(with(with(with(PLAIN_ROWS, {4, 1}, "d1"), {4, 0}, "4,r"), {7, 8}, "d1"), R"({"T": 4, "i": ["2"]})");
    const int before = ScoresManager::current();
    ball(4, 0)->blow();
    EXPECT_TRUE(settle());
    // Two drops were wanted and one has left.
    EXPECT_THAT(goalsLeft(), ElementsAre("0=1"));
    EXPECT_NE(ball(4, 0)->type(), T::INGRADIENT);
    EXPECT_GE(ScoresManager::current() - before, 10000);
}

TEST_F(Obstacles, ADropSetsOffForItsGoalOnceItsBounceIsOverWhateverItsCopyDoes) {
    start(with(with(with(PLAIN_ROWS, {4, 1}, "d1"), {4, 0}, "4,r"), {7, 8}, "d1"), R"({"T": 4, "i": ["2"]})");
    FieldMobile& field = *context().level().field;
    ball(4, 0)->blow();
    // The count of flying chips rises while the copy is still bouncing, which gives a moment to
    // stop it.
    ASSERT_TRUE(waitUntil([&] { return field.flyChipsCount() > 0; }, 3));
    // The copy that bounces never gets there.
    for (const auto& child : std::vector(field.layerForeground->children())) {
        // The loop walks a copy of the child list, so a child that leaves the layer here does not
        // disturb it. With the tweens gone, nothing but the field's own timing can bring the drop
        // to its goal.
        field.animationClock().removeTweens(child.get());
    }
    EXPECT_TRUE(waitUntil([&] { return goalsLeft() == std::vector<std::string>{"0=1"}; }, 3));
    EXPECT_TRUE(waitUntil([&] { return field.flyChipsCount() == 0; }, 3));
}

TEST_F(Obstacles, APuzzlePieceShowsItsPartOfThePictureInFrontOfAGlow) {
    start(with(PLAIN_ROWS, {4, 3}, "Pd3"), R"({"T": 2048, "lE": {"tpd": [1, 2, 3, 4]}})");
    const auto piece = ball(4, 3);
    ASSERT_EQ(piece->type(), T::PUZZLE_DROP);
    EXPECT_EQ(piece->clipName(), "ballPuzzleDrop_4_3");
    // There must be a child besides the glow, or there would be no piece in front of it.
    ASSERT_GT(piece->numChildren(), 1);
    const auto* glow = as<IBoneAnimation>(piece->getChildAt(0));
    ASSERT_TRUE(glow) << "the glow stands behind the piece";
    EXPECT_TRUE(glow->isReady());
    EXPECT_DOUBLE_EQ(glow->scaleX(), 0.75);
}

TEST_F(Obstacles, AHiddenObjectPlacedAtRandomFindsTheOnePlaceThatFits) {
    // The lowest special glass of the column has no neighbour under special glass.
    start(with(with(with(PLAIN_ROWS, {0, 0}, "4,sp1"), {0, 2}, "3,sp1"), {0, 3}, "1,sp1"),
          R"({"T": 32, "sg": 2, "lC": {"tsr": 1}})");
    const auto& layer = context().level().field->layerSpecialRoot;
    ASSERT_EQ(layer->numChildren(), 1);
    const auto* object = as<SpecialRootChip>(layer->getChildAt(0));
    ASSERT_TRUE(object);
    EXPECT_THAT(object->remainingCells(), testing::UnorderedElementsAre(GridPoint{0, 2}, GridPoint{0, 3}));
}

TEST_F(Obstacles, AHiddenObjectGoesToItsGoalOnceTheSpecialGlassOfItsLastCellBreaks) {
    // The object covers two cells, one with a single layer of special glass and one with two, so
    // it takes three breaks to free it.
    start(with(with(PLAIN_ROWS, {2, 4}, "1,sp1,sr0"), {3, 4}, "2,sp2,sr0"), R"({"T": 32, "lC": {"tsr": 1}})");
    const auto& layer = context().level().field->layerSpecialRoot;
    ASSERT_EQ(layer->numChildren(), 1);
    const Ref<SpecialRootChip> object = as<SpecialRootChip>(layer->getChildAt(0));
    ASSERT_TRUE(object);
    // Breaks one layer and waits until the grid no longer holds the same glass object for the
    // cell. The cell may be empty then or hold the glass of the next layer, so the same cell can
    // be broken again.
    const auto breakGlass = [&](GridPoint cell) {
        const auto glass = context().level().field->glasses[cell];
        ASSERT_TRUE(glass);
        glass->blow();
        ASSERT_TRUE(waitUntil([&] { return context().level().field->glasses[cell] != glass; }));
    };
    breakGlass({2, 4});
    // The first cell is free after one break and is no longer among the remaining ones.
    EXPECT_THAT(object->remainingCells(), testing::ElementsAre(GridPoint{3, 4}));
    breakGlass({3, 4});
    EXPECT_FALSE(object->destroyed()) << "a layer of special glass is left on its last cell";
    breakGlass({3, 4});
    EXPECT_TRUE(object->destroyed());
}

TEST_F(Obstacles, AHelperAimsAtTheCellsOfTheHiddenObjectsAndAtNoOtherSpecialGlass) {
    PlayedField::Rows rows = with(with(PLAIN_ROWS, {2, 4}, "1,sp1,sr0"), {3, 4}, "2,sp1,sr0");
    // Five cells with special glass but no object under it, as bait for the helper.
    for (const GridPoint bare : {GridPoint{6, 6}, GridPoint{7, 6}, GridPoint{5, 2}, GridPoint{1, 1}, GridPoint{8, 0}}) {
        rows = with(rows, bare, "3,sp1");
    }
    start(rows, R"({"T": 32, "lC": {"tsr": 1}})");
    const GameHelperAvailableTargetChips chooser(Json::parse(R"({"tsr": 100})"), 0);
    // Two targets are asked for, exactly as many as the object has cells.
    const std::vector<std::string> types(2, std::string(T::DESTROY_ITEM));
    // Searching five times gives a choice that only sometimes falls on bare glass a chance to show
    // itself: there are five such cells beside the two right ones.
    for (int search = 0; search < 5; ++search) {
        Cells aimed;
        for (const auto& target : chooser.getAvaliableTargetChips(types, true, false)) {
            aimed.push_back(target->position());
        }
        EXPECT_THAT(aimed, testing::UnorderedElementsAre(GridPoint{2, 4}, GridPoint{3, 4}));
    }
}

TEST_F(Obstacles, DropsThatAHelperCollectsCountOnceForTheirGoalAndLeave) {
    // The helper's copies start from cell (0, 0), whose net they must leave alone.
    start(with(PLAIN_ROWS, {0, 0}, "4,9"),
          R"({"T": 5, "i": ["0", "5"], "h": {"id": "6", "t": {"b1": 14}, "hTP": {"ig": "100"}}})");
    // Held from the start, so that the end can check that the very same net still lies on the
    // cell.
    const auto net = context().level().field->blockers[GridPoint{0, 0}];
    ASSERT_TRUE(net);
    const int before = ScoresManager::current();
    int collected = 0;
    int finished = 0;
    Scope scope;
    scope.listen(context().bus(), GameEvents::DROP_CHIP_COLLECTED, callback([&collected] { ++collected; }));
    scope.listen(context().bus(), GameEvents::HELPER_ACTION_FINISH, callback([&finished] { ++finished; }));
    // The id is the one that the level's helper is given in the settings above.
    context().bus().dispatch(GameEvents::HELPER_ACTION, Value::map({{"id", 6}}));
    EXPECT_TRUE(waitUntil([&finished] { return finished == 1; }, 5));
    EXPECT_TRUE(settle());
    // Extra time in which a drop counted twice, or a copy still in the air, would show.
    wait(3);
    EXPECT_EQ(collected, 2);
    // The drops' goal falls from 5 to 3. The level has another goal besides, so the list is
    // searched and not compared as a whole.
    EXPECT_THAT(goalsLeft(), Contains("1=3"));
    // Two drops at 10000 each; a drop counted twice would give more.
    EXPECT_EQ(ScoresManager::current() - before, 20000);
    EXPECT_EQ(context().level().field->blockers[(GridPoint{0, 0})], net) << "the net was hit";
    EXPECT_EQ(context().level().field->flyChipsCount(), 0);
}

TEST_F(Obstacles, ASliceThatNoGoalCountsLeavesItsDishWithABurst) {
    PlayedField::Rows rows = PLAIN_ROWS;
    // Four cells next to each other make up one dish, which is then looked up at (3, 5), its upper
    // left cell.
    for (const GridPoint part : {GridPoint{3, 4}, GridPoint{4, 4}, GridPoint{3, 5}, GridPoint{4, 5}}) {
        rows = with(rows, part, "D");
    }
    start(rows, R"({"T": 32, "lC": {"tcb": 1}})");
    const Ref<BlockerDish> dish = as<BlockerDish>(context().level().field->blockers[(GridPoint{3, 5})].get());
    ASSERT_TRUE(dish);
    // Counts only views that stand directly in the foreground layer. The test compares the count
    // with an earlier one, so other views already there do no harm.
    const auto bursts = [] {
        int count = 0;
        const auto& layer = *context().level().field->layerForeground;
        for (int index = 0; index < layer.numChildren(); ++index) {
            count += is<GameChipView>(layer.getChildAt(index)) ? 1 : 0;
        }
        return count;
    };
    const int before = bursts();
    dish->componentBlowerChange();
    dish->blow();
    step(2);
    EXPECT_EQ(dish->sliceLeft(), 7);
    EXPECT_EQ(bursts(), before + 1);
    wait(1);
    // A second later the burst has left the layer without being told to.
    EXPECT_EQ(bursts(), before) << "it goes by itself";
}

TEST_F(Obstacles, DropsNeverBreak) {
    start(with(PLAIN_ROWS, {4, 3}, "d2"), R"({"T": 4, "i": ["0", "1"]})");
    const auto drop = ball(4, 3);
    // Blows the drop directly, as the strictest case: even then it stays on the board.
    drop->blow();
    EXPECT_TRUE(settle());
    EXPECT_FALSE(drop->removed());
}

TEST_F(Obstacles, ATimeBombCountsSpentMovesDownAndLosesTheLevelAtZero) {
    // The bomb starts with the 2 moves that the level sets, while the level itself has 10, so the
    // bomb runs out first.
    start(with(PLAIN_ROWS, {6, 2}, "B"), R"({"T": 32, "tB": 2, "m": 10, "lC": {"tt": 1}})");
    const auto bomb = as<BallTimebombMobile>(ball(6, 2));
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->movesLeft(), 2);
    ASSERT_TRUE(playTheSpareMove());
    EXPECT_TRUE(awaitTurn());
    EXPECT_EQ(bomb->movesLeft(), 1);
    // The count goes down only when a new turn follows a successful swap, so this event alone
    // changes nothing.
    context().bus().dispatch(GameEvents::NEW_TURN_READY);
    EXPECT_EQ(bomb->movesLeft(), 1) << "a turn without a spent move";
    bomb->setMovesLeft(98);
    context().bus().dispatch(GameEvents::ADD_BOMB_TIME, 10);
    // 98 + 10 would be 108, but the count stops at 100.
    EXPECT_EQ(bomb->movesLeft(), 100);
    bomb->setMovesLeft(1);
    // The order matters: the swap marks the move as spent, and the new turn then takes it off the
    // bomb, from 1 to 0.
    context().bus().dispatch(GameEvents::SWAP_BALL_SUCCESS);
    context().bus().dispatch(GameEvents::NEW_TURN_READY);
    EXPECT_EQ(bomb->movesLeft(), 0);
    // The loss is logged some time after the count reaches zero, so the reason is waited for.
    EXPECT_TRUE(waitUntil([] { return GameTasksMobile::gameLogData()->r == GameLogData::LOOSE_REASON_TIMEBOMB; }, 5));
}

TEST_F(Obstacles, ABlastOnATimeBombScoresAndCountsIt) {
    start(with(PLAIN_ROWS, {6, 2}, "B"), R"({"T": 32, "tB": 9, "lC": {"tt": 1}})");
    const int before = ScoresManager::current();
    ball(6, 2)->setBlower(T::COMB_4X_HORIZONTAL);
    ball(6, 2)->blow();
    EXPECT_GE(ScoresManager::current() - before, 3000);
    EXPECT_TRUE(awaitGoal("tt=0"));
}

class Crawlers : public Obstacles {
protected:
    // Call it after start() and before dispatching the crawlers' step. Without a spent move the
    // crawlers stay where they are and the step just passes on.
    void startStep() {
        CrawlerTurn::moveSpent().isSpent = true;
        context().level().initialized = true;
    }
};

TEST_F(Crawlers, ItsBoneViewCoversTheCellAsItsPictureDid) {
    start(with(PLAIN_ROWS, {4, 4}, "g3"));
    const auto crawler = ball(4, 4);
    const auto neighbour = ball(5, 4);
    ASSERT_TRUE(crawler->sprite() && neighbour->sprite());
    ASSERT_FALSE(is<Image>(crawler->sprite().get())) << "the bone view took the picture's place";
    // Each view is measured in the space of its own ball, so the two sizes compare without regard
    // to where the balls stand.
    const Rectangle own = crawler->sprite()->getBounds(crawler.get());
    const Rectangle plain = neighbour->sprite()->getBounds(neighbour.get());
    // The longer sides are compared, as a bone view and a plain picture may differ in shape. The
    // crawler's must reach nine tenths of the neighbour's.
    EXPECT_GE(std::max(own.width, own.height), 0.9 * std::max(plain.width, plain.height));
}

TEST_F(Crawlers, ACrawlerChangesPlacesWithTheBallBelowAndAnswersOnce) {
    // Two crawlers, so that an answer given once for each crawler would be caught.
    start(with(with(PLAIN_ROWS, {4, 4}, "g3"), {6, 6}, "g2"));
    const auto crawler = ball(4, 4);
    ASSERT_EQ(crawler->type(), T::GINGERMAN);
    startStep();
    const auto answers = answersTo(QueueEvent::GINGERMAN_START);
    EXPECT_EQ(answers.front(), QueueEvent::ACTION_COMPLETE.text());
    // Both crawlers have stepped, yet the queue gets one answer for the step as a whole.
    EXPECT_EQ(std::ranges::count(answers, QueueEvent::ACTION_COMPLETE.text()), 1);
    EXPECT_EQ(crawler->position(), (GridPoint{4, 3}));
    EXPECT_EQ(ball(6, 5)->type(), T::GINGERMAN);
}

TEST_F(Crawlers, ACrawlerAboveAPortalsExitTakesNotTheBallThatTheCrawlerOnItsEntranceTakes) {
    // The crawler on the entrance takes the ball on the exit through the portal, and the crawler above the exit would
    // have swapped it up while it was fading out: both then held it, one crawler was lost out of the grid, and the
    // ball stood on two cells, one of them an empty one's in its own eyes, which the next fall emptied for ever.
    start(with(with(with(PLAIN_ROWS, {2, 3}, "g3,Z"), {6, 5}, "2,z"), {6, 6}, "g1"));
    // All three are taken before the step, since two of them change places.
    const auto entering = ball(2, 3);
    const auto exit = ball(6, 5);
    const auto above = ball(6, 6);
    startStep();
    answersTo(QueueEvent::GINGERMAN_START);
    EXPECT_EQ(entering->position(), (GridPoint{6, 5}));
    EXPECT_EQ(exit->position(), (GridPoint{2, 3}));
    EXPECT_EQ(above->position(), (GridPoint{6, 6})) << "the ball below it was on its way through the portal";
    // Every ball found in the grid must name the cell it was found on. A ball standing on two
    // cells would fail on one of them.
    for (const GridPoint point : context().level().field->balls.points()) {
        if (const auto standing = context().level().field->balls[point]) {
            EXPECT_EQ(standing->position(), point);
        }
    }
    // The other direction: each of the three must be found where it says it stands. A ball lost
    // out of the grid would pass the loop above and fail here.
    for (const auto& crawler : {entering, exit, above}) {
        EXPECT_EQ(context().level().field->balls[crawler->position()], crawler);
    }
}

TEST_F(Crawlers, ACrawlerTakesTheFreeCellBelowWhenItsStepsTimeIsUpWhateverItsViewDoes) {
    start(with(PLAIN_ROWS, {4, 4}, "g3"));
    FieldMobile& field = *context().level().field;
    const auto crawler = ball(4, 4);
    const auto below = ball(4, 3);
    // Empties the cell by hand, in the grid and on the stage, so that the crawler finds a free
    // cell and no ball to change places with.
    field.balls.set({4, 3}, nullptr);
    below->removeFromParent(true);
    startStep();
    // The duration comes from the crawler's display config, with 0.35 s if it is not set there.
    const double seconds =
        Config::getDisplayConfig(BallGingermanMobile::CONFIG_NAME)["swapDuration"].valueOr(0.35).toNumber();
    // Read before the dispatch, on the field's timeline, so that the whole step is measured.
    const double start = field.timeline().now();
    context().bus().dispatch(QueueEvent::GINGERMAN_START);
    // Its view never gets there.
    field.animationClock().removeTweens(crawler.get());
    ASSERT_TRUE(waitUntil([&] { return crawler->position() == GridPoint{4, 3}; }, 2));
    // May miss the set duration by no more than a sixtieth of a second.
    EXPECT_NEAR(field.timeline().now() - start, seconds, 1.0 / 60);
    EXPECT_EQ(field.balls[GridPoint(4, 3)], crawler);
    // The crawler must have left its old cell in the grid too, or it would stand on both.
    EXPECT_NE(field.balls[GridPoint(4, 4)], crawler);
    EXPECT_TRUE(waitUntil([&] { return !crawler->isMoved(); }, 1));
}

TEST_F(Crawlers, WithoutASpentMoveTheyStayAndTheStepGoesOn) {
    start(with(PLAIN_ROWS, {4, 4}, "g3"));
    CrawlerTurn::moveSpent().isSpent = false;
    // The crawlers' step is passed over, and so are the steps after it, which makes four default
    // answers.
    EXPECT_THAT(answersTo(QueueEvent::GINGERMAN_START), Contains(QueueEvent::DEFAULT_COMLETE.text()).Times(4));
    EXPECT_EQ(ball(4, 4)->type(), T::GINGERMAN);
}

TEST_F(Crawlers, ACrawlerOnACrawlerStaysAndTheStepIsAnswered) {
    start(with(with(PLAIN_ROWS, {4, 4}, "g3"), {4, 3}, "g1"));
    startStep();
    const auto answers = answersTo(QueueEvent::GINGERMAN_START);
    EXPECT_FALSE(answers.empty());
    // The crawler below blocks the upper one, which must still be on its cell after the step.
    EXPECT_EQ(ball(4, 4)->type(), T::GINGERMAN);
}

TEST_F(Crawlers, ACrawlerWithNothingThatTakesItStaysAndTheStepIsAnswered) {
    start(with(PLAIN_ROWS, {4, 2}, "g3"));
    // A ball marked as moving cannot be swapped, so the crawler above it has nowhere to go. The
    // mark is taken off again below, since nothing else here would clear it.
    ball(4, 1)->setIsMoved(true);
    startStep();
    EXPECT_EQ(answersTo(QueueEvent::GINGERMAN_START, 0.5).front(), QueueEvent::ACTION_COMPLETE.text());
    ball(4, 1)->setIsMoved(false);
    EXPECT_EQ(ball(4, 2)->type(), T::GINGERMAN);
}

TEST_F(Crawlers, AnEasyCrawlerAtTheBottomLeavesWithoutCounting) {
    // Height 0 is the bottom row, so there is no cell below to step onto.
    start(with(PLAIN_ROWS, {4, 0}, "g3"), R"({"T": 32, "lC": {"tg": 2}})");
    const auto crawler = ball(4, 0);
    bool isBlowed = false;
    Scope scope;
    scope.listen(context().bus(), GameEvents::BALL_BLOWED,
                 callback([&](BallMobile* blown) { isBlowed = isBlowed || blown == crawler; }));
    startStep();
    answersTo(QueueEvent::GINGERMAN_START);
    EXPECT_TRUE(awaitTurn());
    EXPECT_TRUE(crawler->destroyed());
    EXPECT_FALSE(isBlowed);
    // The goal still wants both crawlers, as this one walked off and was not blown.
    EXPECT_THAT(goalsLeft(), ElementsAre("tg=2"));
}

TEST_F(Crawlers, ABlownCrawlersCopySetsOffForItsGoalAsItsRemovalEndsWhateverItsViewDoes) {
    start(with(PLAIN_ROWS, {4, 4}, "g1"), R"({"T": 32, "lC": {"tg": 2}})");
    FieldMobile& field = *context().level().field;
    const auto crawler = ball(4, 4);
    const double start = field.timeline().now();
    crawler->blow();
    EXPECT_EQ(field.flyChipsCount(), 0) << "its view plays its end first";
    // The view goes from the stage long before its end would be over.
    crawler->sprite()->removeFromParent();
    EXPECT_EQ(field.flyChipsCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return field.flyChipsCount() > 0 || crawler->destroyed(); }, 2));
    EXPECT_TRUE(crawler->destroyed());
    EXPECT_EQ(field.flyChipsCount(), 1) << "as it leaves the board";
    // Losing the view did not cut the removal short: it still took more than 0.2 s.
    EXPECT_GT(field.timeline().now() - start, 0.2);
    EXPECT_TRUE(settle());
    EXPECT_THAT(goalsLeft(), ElementsAre("tg=1"));
}

TEST_F(Crawlers, AMatchedCrawlerCountsForItsGoal) {
    start(with(PLAIN_ROWS, {4, 4}, "g1"), R"({"T": 32, "lC": {"tg": 2}})");
    // A direct blow stands in for the match, and takes the goal from 2 to 1.
    ball(4, 4)->blow();
    EXPECT_TRUE(settle());
    EXPECT_THAT(goalsLeft(), ElementsAre("tg=1"));
}

} // namespace
} // namespace skyrowan
