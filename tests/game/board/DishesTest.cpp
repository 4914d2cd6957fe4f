/*
 * Checks how a dish of four cells loses its slices, first through the separate rules and then
 * through a whole hit. takesSlice decides for one blown ball, using the board's balls and the ids
 * remembered in Dish::taken, so the order in which balls are blown matters. The marks on the four
 * part records tell one blast over several parts from a new blast. Dishes::hit joins these rules,
 * calls the view and sends the bus events, and the last test records both in one log to check
 * their order.
 */
#include "game/board/Dishes.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <array>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

/// A dish on the two lower cells of the first two columns of a board of 5 × 5 cells, and the balls that a test puts
/// on the board, whose ids are one more than their order.
class DishBoard : public Falls::Board {
public:
    DishBoard() : Falls::Board(nullptr), _balls(5) {}

    Chip& put(GridPoint cell, int color, bool inLine = true) {
        // A deque leaves its elements where they are when it grows at the end, so the returned
        // reference and the pointer in the grid stay good while further balls are put.
        Chip& ball = _held.emplace_back();
        ball.type = ChipKinds::SIMPLE;
        ball.colorId = color;
        ball.position = cell;
        ball.inLine = inLine;
        _balls.set(cell, &ball);
        return ball;
    }
    Chip& special(GridPoint cell, int color) {
        Chip& chip = put(cell, color, false);
        chip.type = ChipKinds::WRAPPED;
        chip.special = true;
        return chip;
    }
    // Finds the ball by its address, not by its contents, so two balls with equal fields keep
    // different ids. 0 stands for no ball, which is also what ballId gives for an empty cell.
    std::uint64_t idOf(const Chip& ball) const {
        for (std::size_t at = 0; at < _held.size(); ++at) {
            if (&_held[at] == &ball) {
                return at + 1;
            }
        }
        return 0;
    }
    bool blow(const Chip& ball) { return Dishes::takesSlice(dish, cells, ball, idOf(ball), *this); }

    const Cell* cell(GridPoint) const override { return nullptr; }
    const Chip* ball(GridPoint point) const override { return _balls[point]; }
    const Chip* blocker(GridPoint) const override { return nullptr; }
    bool marker(GridPoint) const override { return false; }
    // The board keeps no Cell to refer to, so a call from the dish's rules ends the test with an
    // exception instead of passing unnoticed.
    Cell& cellRecord(GridPoint) override { throw std::logic_error("no cells"); }
    std::uint64_t ballId(GridPoint point) const override { return _balls[point] ? idOf(*_balls[point]) : 0; }

    Dishes::Dish dish;
    std::vector<GridPoint> cells = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};

private:
    Grid<Chip*> _balls;
    std::deque<Chip> _held;
};

TEST(DishesTest, AMatchBesideTheDishTakesOneSliceForAllItsBalls) {
    DishBoard board;
    const Chip& first = board.put({2, 0}, 3);
    const Chip& second = board.put({3, 0}, 3);
    const Chip& third = board.put({4, 0}, 3);
    const Chip& otherColour = board.put({2, 1}, 4);
    // The three balls of colour 3 lie in row 0 from column 2, and {2, 0} touches the dish's cell
    // {1, 0}. This blow takes the slice for the whole line, so the blows of {3, 0} and {4, 0} that
    // follow come to nothing.
    EXPECT_TRUE(board.blow(first));
    EXPECT_FALSE(board.blow(second)) << "the same line";
    EXPECT_FALSE(board.blow(third)) << "the same line";
    EXPECT_FALSE(board.blow(first)) << "its own blow came with the slice it took";
    EXPECT_TRUE(board.blow(otherColour)) << "another line beside the dish";
    // The ids here are 1 to 3 for the line and 4 for the other colour. The list ends as {4}:
    // nothing of the first line is left in it once its balls have had their blows.
    EXPECT_EQ(board.dish.taken, std::vector{board.idOf(otherColour)}) << "its own blow is still to come";
}

TEST(DishesTest, ABallThatTakesNoSliceIsFarUnmatchedColourlessOrMeetsNoSliceLeft) {
    DishBoard board;
    EXPECT_FALSE(board.blow(board.put({3, 3}, 2))) << "far from the dish";
    EXPECT_FALSE(board.blow(board.put({2, 0}, 2, false))) << "blown but not matched";
    // It stands beside {1, 1} and counts as in line by default, so the missing colour is what
    // refuses it.
    Chip& colourless = board.put({2, 1}, Chip::DEFAULT_COLOR_ID);
    EXPECT_FALSE(board.blow(colourless));
    Chip& struck = board.put({0, 2}, 5);
    // The ball is coloured, in line and right above the dish's cell {0, 1}. The name in blower is
    // what turns the answer to false.
    struck.blower = ChipKinds::COMB_4X_HORIZONTAL;
    EXPECT_FALSE(board.blow(struck)) << "a blast's hit is the blast's slice, not a match's";
    board.dish.slicesLeft = 0;
    EXPECT_FALSE(board.blow(board.put({1, 2}, 5)));
}

TEST(DishesTest, ASpecialChipBlownBesideTheDishTakesASliceOnlyWithAnotherNearIt) {
    DishBoard board;
    const Chip& alone = board.special({2, 0}, 1);
    EXPECT_FALSE(board.blow(alone));
    board.special({4, 0}, 2);
    // The partner at {4, 0} does not touch the dish itself. The list then holds the partner's id,
    // 2, and not that of the chip just blown, so the partner's own blow can be recognised later.
    EXPECT_TRUE(board.blow(alone)) << "another special chip two cells away";
    ASSERT_EQ(board.dish.taken.size(), 1u);
    EXPECT_EQ(board.dish.taken.front(), board.ballId({4, 0}));
}

TEST(DishesTest, OneBlastOverSeveralPartsTakesOneSliceAndTheSameKindAgainIsAnotherBlast) {
    std::array<Chip, Dishes::CELLS> records;
    const Dishes::Parts parts = {&records[0], &records[1], &records[2], &records[3]};
    EXPECT_FALSE(Dishes::isHitAgain(parts));

    Dishes::mark(parts, 1, ChipKinds::COMB_4X_HORIZONTAL);
    ASSERT_FALSE(Dishes::isHitAgain(parts)) << "the blast's first part";
    // Carries the mark of part 1 over to the dish's other parts, which is how a later mark of the
    // same kind on part 3 is known as the same blast.
    Dishes::passMark(parts, 1);
    Dishes::mark(parts, 3, ChipKinds::COMB_4X_HORIZONTAL);
    EXPECT_TRUE(Dishes::isHitAgain(parts)) << "the same blast on another part";

    // Part 3 already bears this kind from the step before. A blast hits one part once, so a repeat
    // on the same part has to wipe the old marks and start afresh, or the second blast would cost
    // no slice.
    Dishes::mark(parts, 3, ChipKinds::COMB_4X_HORIZONTAL);
    EXPECT_EQ(records[0].blower, "") << "the same kind on the same part is a new blast";
    EXPECT_FALSE(Dishes::isHitAgain(parts));

    Dishes::clearMarks(parts);
    for (const Chip& record : records) {
        EXPECT_EQ(record.blower, "");
    }
}

TEST(DishesTest, TheSlicesCountDownAndNoneIsTakenPastTheLast) {
    Dishes::Dish dish;
    // takeSlice returns the number of the slice it takes, that is, the count before it goes down:
    // SLICES on the first call and 1 on the last, which leaves 0.
    for (int slice = Dishes::SLICES; slice >= 1; --slice) {
        EXPECT_EQ(Dishes::takeSlice(dish), slice);
    }
    EXPECT_EQ(dish.slicesLeft, 0);
    EXPECT_FALSE(Dishes::takeSlice(dish));
}

/// Notes what the board asks of the dish's view, and what the bus tells, in one order.
class SliceHands final : public Dishes::Hands {
public:
    explicit SliceHands(std::vector<std::string>& log) : _log(log) {}
    void animateRemove() override { _log.push_back("shown"); }
    void handToGoals() override { _log.push_back("to goals"); }
    void removeSlice(int slice) override { _log.push_back("slice " + std::to_string(slice)); }
    void destroy() override { _log.push_back("off"); }

private:
    std::vector<std::string>& _log;
};

TEST(DishesTest, AHitTakesASliceUnlessTheSameBlastHitAnotherPart_AndTheLastTakesTheDishOffOnce) {
    const auto game = std::make_shared<Context>();
    // Makes this game the one that context() gives, so it has to stand before the listeners are
    // added below.
    const Context::Use use{game};
    std::vector<std::string> log;
    for (const auto& [name, label] :
         {std::pair{GameEvents::BLOCKER_BLOWED_TASK, "task"}, std::pair{GameEvents::BLOCKER_BLOWED, "blown"}}) {
        // The label is copied into the callback because the list it is bound to is gone once the
        // loop ends, before an event is sent. The log is taken by reference so that bus and view
        // write into the same one.
        context().bus().addEventListener(name, callback([&log, label](const Value&) { log.push_back(label); }));
    }
    SliceHands hands{log};
    std::array<Chip, Dishes::CELLS> records;
    // The other three records stay without a type. The blowed mark is checked on this first record
    // too.
    records[0].type = ChipKinds::DISH;
    const Dishes::Parts parts = {&records[0], &records[1], &records[2], &records[3]};
    // Two slices are enough to see an ordinary one, "slice 2", and the last, "slice 1", which is
    // followed by "off".
    Dishes::Dish dish{.slicesLeft = 2};
    Dishes::hit(parts, dish, hands);
    // A striped chip's blast over two of its parts is one hit.
    Dishes::mark(parts, 1, ChipKinds::COMB_4X_HORIZONTAL);
    Dishes::mark(parts, 3, ChipKinds::COMB_4X_HORIZONTAL);
    Dishes::hit(parts, dish, hands);
    Dishes::clearMarks(parts);
    Dishes::hit(parts, dish, hands);
    EXPECT_TRUE(records[0].blowed);
    // A late hit finds no slice left.
    Dishes::hit(parts, dish, hands);
    // Each slice is shown, handed to the goals and told as a task before it is removed, and
    // "blown" comes after the removal. "off" appears once although another hit comes when no slice
    // is left.
    EXPECT_THAT(log, testing::ElementsAre("shown", "to goals", "task", "slice 2", "blown", "shown", "to goals", "task",
                                          "slice 1", "off", "blown", "blown", "blown"));
}

} // namespace
} // namespace skyrowan
