#include "game/board/Shapes.h"
#include "game/board/BoardOfRecords.h"
#include "game/board/ChipKinds.h"
#include "game/board/LoggedBlowHands.h"
#include "game/board/OrderedCalls.h"
#include "game/board/ScoresManager.h"
#include "game/session/Context.h"

#include <gmock/gmock.h>

#include <deque>
#include <fmt/format.h>

namespace skyrowan {
namespace {

/// A board of plain balls, its match pass's lines and the colours that they leave for the shapes.
struct Pass {
    // The rows are written top row first, so the last string is y 0. Each line of the board
    // becomes a run of pointers to the board's own records, so a change made through a run shows
    // in the board too.
    explicit Pass(std::vector<std::string> rows) : board(std::move(rows)) {
        for (const Line& line : board.lines()) {
            auto& run = runs.emplace_back();
            for (std::size_t index = 0; index < line.length; ++index) {
                run.push_back(board.chips[line.at(index)]);
            }
        }
        // This has to follow the loop, since the colours are worked out from the finished runs.
        unused = Lines::colours(runs, board.chips.size());
    }

    BoardOfRecords board;
    Shapes::Runs runs;
    // The colour that each cell still offers to a shape. A cell at 0 is used up, and a search
    // passes it by.
    Grid<int> unused;
};

/// What each shape found makes, in order: the chip that it earns and its target's cell.
std::vector<std::pair<std::string_view, GridPoint>> shapesOf(Pass& pass) {
    std::vector<std::pair<std::string_view, GridPoint>> found;
    // Setting the found shape's cells to 0 is what ends this loop, as the same shape would
    // otherwise be found again. In the bottom row of "1111" with "2222" two rows above, the first
    // turn uses up y 0, the second y 2, and the third finds nothing.
    while (auto shape = Shapes::find(pass.runs, pass.unused)) {
        found.emplace_back(shape->earns, shape->target->position);
        for (const GridPoint cell : shape->cells) {
            pass.unused.set(cell, 0);
        }
    }
    return found;
}

using Found = std::vector<std::pair<std::string_view, GridPoint>>;

// The lists are compared in order, so a case also fixes which shape comes first: of two lines of
// four, the one at y 0 comes before the one at y 2. A line of four along a row earns the vertical
// chip, and one along a column the horizontal.
TEST(ShapesTest, TheBestShapeComesFirstAroundTheFirstChipOfTheLinesItFits) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        Found found;
    } cases[] = {
        {"five in a row", {".....", ".....", ".....", ".....", "11111"}, {{ChipKinds::BOMB, {2, 0}}}},
        {"five crossing three at its middle: one bomb, and the three's other two earn nothing",
         {".....", ".....", "..1..", "..1..", "11111"},
         {{ChipKinds::BOMB, {2, 0}}}},
        {"a T with a long stem: a diagonal chip at the joint",
         {".1..", ".1..", ".1..", "111."},
         {{ChipKinds::DIAGONAL, {1, 0}}}},
        {"a plus at its centre", {".1.", "111", ".1."}, {{ChipKinds::DIAGONAL, {1, 1}}}},
        {"an L at its corner", {"1..", "1..", "111"}, {{ChipKinds::WRAPPED, {0, 0}}}},
        {"four along a row: the second, upright",
         {"....", "....", "....", "1111"},
         {{ChipKinds::COMB_4X_VERTICAL, {1, 0}}}},
        {"four along a column: the second from the bottom, across",
         {"1...", "1...", "1...", "1..."},
         {{ChipKinds::COMB_4X_HORIZONTAL, {0, 1}}}},
        {"two lines of four: one chip each",
         {"....", "2222", "....", "1111"},
         {{ChipKinds::COMB_4X_VERTICAL, {1, 0}}, {ChipKinds::COMB_4X_VERTICAL, {1, 2}}}},
        {"three earn nothing", {"...", "...", "111"}, {}},
    };
    for (const auto& [name, rows, found] : cases) {
        // Each case needs a pass of its own, because listing the shapes uses up its free cells.
        Pass pass(rows);
        EXPECT_EQ(shapesOf(pass), found) << name;
    }
}

// The two pointers are the swapped chips, and either may be null. With neither in the shape the
// anchor is the target, here the middle of the five at {2, 0}. One in the shape takes its place,
// and of two in the shape the first wins, unless the second is the anchor.
TEST(ShapesTest, TheNewChipComesOnTheSwappedChipOfTheShape) {
    Pass pass({".....", ".....", ".....", ".....", "11111"});
    const auto shape = Shapes::find(pass.runs, pass.unused);
    ASSERT_TRUE(shape);
    const Chip* middle = &pass.board.at(2, 0);
    const Chip* end = &pass.board.at(4, 0);
    const Chip* other = &pass.board.at(0, 0);
    // Its cell is not one of the five, so it is passed over and the second swapped chip is taken.
    Chip outside{.position = {0, 2}};
    EXPECT_EQ(Shapes::target(*shape, nullptr, nullptr), middle);
    EXPECT_EQ(Shapes::target(*shape, &outside, end), end);
    EXPECT_EQ(Shapes::target(*shape, other, end), other);
    // The anchor stays where it is one of the two, whichever.
    EXPECT_EQ(Shapes::target(*shape, end, middle), middle);
}

/// Notes what the gathering asks of a ball's view, in the log of the strikes on it.
class Gathered final : public Shapes::Gathered {
public:
    // The strikes get the same log as the forces and slides, so that a test sees them in the order
    // they happened. The log and the grids are held by reference and belong to the hands, which
    // must outlive this view.
    Gathered(GridPoint cell, std::vector<std::string>& log, Grid<int>& marks, const Grid<Chip*>& balls,
             const Grid<Chip*>& blockers)
        : _cell(cell), _log(log), _struck(log, marks, balls, blockers) {}

    Blows::Struck& struck() override { return _struck; }
    void force() override { _log.push_back(fmt::format("force {},{}", _cell.x, _cell.y)); }
    void slide(GridPoint to) override {
        _log.push_back(fmt::format("slide {},{} to {},{}", _cell.x, _cell.y, to.x, to.y));
    }

private:
    GridPoint _cell;
    std::vector<std::string>& _log;
    LoggedStruck _struck;
};

/// Notes what the making asks of the views, and answers the records of the chips that it puts in.
class Hands final : public Shapes::Hands {
public:
    // No cell has a blocker at first; a test adds them one at a time with cover().
    explicit Hands(BoardOfRecords& board) : _board(board), _blockers(board.chips.size()), _marks(board.chips.size()) {}

    Grid<Chip*> balls() override { return _board.chips; }
    Grid<Chip*> blockers() override { return _blockers; }
    // What is put here does not happen until the test runs it, so a test can look at the balls
    // while they are still on their way.
    Timeline& timeline() override { return calls; }
    // The chip is kept because place() is told only the target. It must therefore be called before
    // place(), once for each shape.
    void make(const MadeChip& chip) override {
        _made = chip;
        log.push_back(fmt::format("make {} {}", chip.type, chip.colorId));
    }
    std::shared_ptr<Shapes::Gathered> gathered(GridPoint cell) override {
        return std::make_shared<Gathered>(cell, log, _marks, _board.chips, _blockers);
    }
    // The clock stands at this time once the slides of a gathering have been run.
    double slideSeconds() override { return 0.2; }
    void handOver(const Chip& target, bool collectSimple) override {
        log.push_back(fmt::format("hand over {} {}", target.type, collectSimple));
    }
    void remove(const Chip& target) override { log.push_back(fmt::format("remove {}", target.type)); }
    // Joins the target's cell with the colour and type last given to make(). After "make
    // BallMobile::COMB_4X_VERTICAL 1" and a target at 1,0, the record is a vertical striped chip
    // of colour 1 at 1,0.
    const Chip& place(const Chip& target) override {
        log.push_back(fmt::format("place at {},{}", target.position.x, target.position.y));
        return _placed.emplace_back(
            Chip{.position = target.position, .colorId = _made.colorId, .type = std::string(_made.type)});
    }

    /// Covers a cell with a blocker.
    void cover(GridPoint cell) {
        // The blocker grid holds only a pointer, so the record must keep its address when more
        // covers are added. A deque that grows at its end leaves its elements where they are,
        // which a vector does not.
        Chip& blocker = _covers.emplace_back(Chip{.position = cell, .type = std::string(ChipKinds::NET), .charges = 1});
        _blockers.set(cell, &blocker);
    }

    std::vector<std::string> log;
    OrderedCalls calls;

private:
    // The test's own board, not a copy, so marks that the making leaves on the balls can be read
    // from the pass afterwards.
    BoardOfRecords& _board;
    Grid<Chip*> _blockers;
    Grid<int> _marks;
    std::deque<Chip> _covers;
    MadeChip _made;
    // A deque again, since place() hands out references that must stay good while later shapes add
    // their chips.
    std::deque<Chip> _placed;
};

// Two shapes are made in one call. The swapped chip at {0, 2} belongs only to the upper line, so
// the lower one falls back on its anchor at {1, 0}, while the upper one puts its chip at {0, 2}
// instead of {1, 2}.
TEST(ShapesTest, EachShapeMarksItsBallsMakesItsChipTakesItsTargetAwayAndTellsIt) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    std::vector<Chip> told;
    // The listener must be on the bus before the making starts, or the first chip would go
    // unheard. The flag it checks is the true passed to make() below.
    context().bus().addEventListener(Lines::SPECIAL_MADE, callback([&told](const Value& data) {
                                         told.push_back(Chip::fromValue(data["chip"]));
                                         EXPECT_TRUE(data["fromSwap"].toBool());
                                     }));
    Pass pass({"....", "2222", "....", "1111"});
    Hands hands(pass.board);
    // The score is shared by the whole program and not held by the hands, so each test that reads
    // it starts it from 0.
    ScoresManager::setCurrent(0);
    Shapes::make(pass.runs, pass.unused, nullptr, &pass.board.at(0, 2), true, hands);
    // The first shape is finished, down to placing its chip, before the second starts. The balls
    // slide from the right end in and the target itself is left out: 3, 2 and 0 go to 1, then 3, 2
    // and 1 go to 0.
    EXPECT_THAT(hands.log,
                testing::ElementsAre("make BallMobile::COMB_4X_VERTICAL 1", "slide 3,0 to 1,0", "slide 2,0 to 1,0",
                                     "slide 0,0 to 1,0", "hand over BallMobile::SIMPLE true", "place at 1,0",
                                     "make BallMobile::COMB_4X_VERTICAL 2", "slide 3,2 to 0,2", "slide 2,2 to 0,2",
                                     "slide 1,2 to 0,2", "hand over BallMobile::SIMPLE true", "place at 0,2"));
    // Each target scores a striped chip.
    EXPECT_EQ(ScoresManager::current(), 240);
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told[1].position, (GridPoint{0, 2}));
    EXPECT_EQ(told[1].colorId, 2);
    // The whole shape is marked with its anchor's cell, whichever chip the new one takes the place of.
    EXPECT_EQ(pass.board.at(0, 2).headCombinationID, "1_2");
    EXPECT_EQ(pass.board.at(3, 0).headCombinationID, "1_0");
    // The cells are used up.
    EXPECT_FALSE(Shapes::find(pass.runs, pass.unused));
}

// Each case changes only the target after the shape is found, then makes the shape. The flag for a
// goal matters for the crawler, which is handed over with it and removed without it; a plain ball
// under a wrapped chip is removed although its flag is set.
TEST(ShapesTest, HowTheTargetLeavesDependsOnItsKindAndOnTheChipThatTakesItsPlace) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::string_view targetType;
        bool countsForAGoal;
        // The log line expected between the last slide and the placing, or null when the target
        // neither is handed over nor removed.
        const char* goes;
        int scores;
    } cases[] = {
        {"a striped chip's plain target",
         {"....", "....", "....", "1111"},
         ChipKinds::SIMPLE,
         false,
         "hand over BallMobile::SIMPLE true",
         120},
        {"a bomb's target that makes lines",
         {".....", ".....", ".....", ".....", "11111"},
         ChipKinds::DIAGONAL,
         false,
         "hand over BallMobile::DIAGONAL true",
         60},
        {"a wrapped chip's plain target",
         {"1..", "1..", "111"},
         ChipKinds::SIMPLE,
         true,
         "remove BallMobile::SIMPLE",
         0},
        {"a crawler that counts for a goal",
         {"1..", "1..", "111"},
         ChipKinds::GINGERMAN,
         true,
         "hand over BallMobile::GINGERMAN false",
         0},
        {"a crawler that counts for none",
         {"1..", "1..", "111"},
         ChipKinds::GINGERMAN,
         false,
         "remove BallMobile::GINGERMAN",
         0},
        {"a line destroyer, which stays to fire",
         {"....", "....", "....", "1111"},
         ChipKinds::LINE_DESTROYER_VERTICAL,
         false,
         nullptr,
         0},
    };
    for (const auto& [name, rows, targetType, countsForAGoal, goes, scores] : cases) {
        const auto game = std::make_shared<Context>();
        const Context::Use use{game};
        Pass pass(rows);
        const auto shape = Shapes::find(pass.runs, pass.unused);
        ASSERT_TRUE(shape) << name;
        // With no swapped chips passed to make() below, the target is the shape's anchor, so this
        // is the very ball that the making will replace.
        Chip& target = *pass.board.chips[shape->target->position];
        target.type = targetType;
        target.isTaskAvailable = countsForAGoal;
        Hands hands(pass.board);
        ScoresManager::setCurrent(0);
        Shapes::make(pass.runs, pass.unused, nullptr, nullptr, false, hands);
        // The log holds one line for the making, one slide for each ball but the target, perhaps
        // the target's leaving, and the placing. Four in a row has 3 slides, so 6 lines with the
        // leaving at index 4, or 5 lines when the line destroyer stays.
        const std::size_t gathered = shape->cells.size() - 1;
        ASSERT_EQ(hands.log.size(), gathered + (goes ? 3U : 2U)) << name;
        if (goes) {
            EXPECT_EQ(hands.log[gathered + 1], goes) << name;
        }
        EXPECT_EQ(ScoresManager::current(), scores) << name;
    }
}

// One row holds each sort of ball at once: plain at 4, a line destroyer at 3, the target at 2, a
// striped chip at 1 and a covered ball at 0. The kinds are set after the search, so the shape is
// still that of five plain balls.
TEST(ShapesTest, TheShapesOtherBallsGatherIntoItsTargetsCellEachByItsKindAndCover) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    // Five in a row around its middle: the others come from the right end in.
    Pass pass({".....", ".....", ".....", ".....", "11111"});
    const auto shape = Shapes::find(pass.runs, pass.unused);
    ASSERT_TRUE(shape);
    Hands hands(pass.board);
    Chip& sliding = pass.board.at(4, 0);
    Chip& destroyer = pass.board.at(3, 0);
    destroyer.type = ChipKinds::LINE_DESTROYER_HORIZONTAL;
    Chip& striped = pass.board.at(1, 0);
    striped.setType(ChipKinds::COMB_4X_VERTICAL);
    // Starts above one, so that the drop to a single blow left can be seen below.
    striped.blowsCount = 3;
    hands.cover({0, 0});
    Shapes::gather(*shape, hands);
    EXPECT_THAT(hands.log, testing::ElementsAre(
                               // A plain ball slides, counted as blown until it arrives.
                               "slide 4,0 to 2,0",
                               // A line destroyer fires, is forced, and is struck again where it stands.
                               "fired", "force 3,0", "fired",
                               // Any other special chip fires once with one blow left, and slides.
                               "fired", "force 1,0", "slide 1,0 to 2,0",
                               // One under a blocker is struck where it stands, where its cover takes the hit.
                               "cover hit by BallMobile::SIMPLE"));
    EXPECT_EQ(striped.blowsCount, 1U);
    EXPECT_TRUE(sliding.blowed);
    // Cleared so that the next check sees only what the arrivals add.
    hands.log.clear();
    // The striped chip's removal begins on its way, and its arrival strikes it no more.
    striped.removed = true;
    // Both slides end here. The plain ball is struck and handed over, while the striped one,
    // already marked as removed, adds nothing, which leaves one entry in the log.
    hands.calls.run();
    EXPECT_EQ(hands.calls.now(), 0.2);
    EXPECT_THAT(hands.log, testing::ElementsAre("handed over"));
    EXPECT_TRUE(sliding.blowed);
    EXPECT_TRUE(striped.blowed);
}

TEST(ShapesTest, AColourBombTakesNoColourOfItsTarget) {
    // The target is null, so a bomb must be made without reading it; its colour is 0.
    EXPECT_EQ(Shapes::made({nullptr, {}, ChipKinds::BOMB}), (MadeChip{ChipKinds::BOMB, 0}));
    const Chip target{.colorId = 4};
    EXPECT_EQ(Shapes::made({&target, {}, ChipKinds::WRAPPED}), (MadeChip{ChipKinds::WRAPPED, 4}));
}

// A ball is blocked when it is null or when its blocker has more than one charge, a caged pet
// being the exception. A list is blocked as soon as one of its balls is, wherever it stands in the
// list, and so is an empty list.
TEST(ShapesTest, NoShapeIsMadeWhereABallOfThePassStandsUnderABlockerThatOneHitLeaves) {
    Chip ball{.position = {1, 1}};
    Chip other{.position = {0, 0}};
    Chip net{.position = {1, 1}, .charges = 1};
    Grid<Chip*> blockers(3);
    EXPECT_FALSE(Shapes::ballsWillBeBlocked({&ball, &other}, blockers));
    // The pass's hit takes a blocker of one charge off.
    blockers.set({1, 1}, &net);
    EXPECT_FALSE(Shapes::ballsWillBeBlocked({&ball, &other}, blockers));
    // The grid points at this record, so the change counts without setting the cell again: one hit
    // now leaves a charge.
    net.charges = 2;
    EXPECT_TRUE(Shapes::ballWillBeBlocked(&ball, blockers));
    EXPECT_TRUE(Shapes::ballsWillBeBlocked({&other, &ball}, blockers));
    EXPECT_FALSE(Shapes::ballWillBeBlocked(&other, blockers));
    EXPECT_TRUE(Shapes::ballWillBeBlocked(nullptr, blockers));
    // A caged pet keeps its count of hits for itself.
    Chip pet{.position = {1, 1}, .type = std::string(ChipKinds::LOCKED_PETS), .charges = 3};
    blockers.set({1, 1}, &pet);
    EXPECT_FALSE(Shapes::ballWillBeBlocked(&ball, blockers));
    EXPECT_TRUE(Shapes::ballsWillBeBlocked({}, blockers));
}

} // namespace
} // namespace skyrowan
