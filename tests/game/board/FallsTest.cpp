#include "game/board/Falls.h"
#include "game/board/GravityBoard.h"
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace skyrowan {
namespace {

/// The records of a `GravityBoard`, which the falls mark.
class Records : public Falls::Board {
public:
    explicit Records(GravityBoard& board) : _board(board) {}

    const Cell* cell(GridPoint point) const override { return _board.cells[point]; }
    const Chip* ball(GridPoint point) const override { return _board.balls[point]; }
    const Chip* blocker(GridPoint point) const override { return _board.blockers[point]; }
    bool marker(GridPoint point) const override { return _board.markers[point]; }
    Cell& cellRecord(GridPoint point) override { return _board.cell(point); }
    /// Each chip is numbered as it is first asked about.
    std::uint64_t ballId(GridPoint point) const override {
        const Chip* chip = _board.balls[point];
        return chip ? _ids.try_emplace(chip, _ids.size() + 1).first->second : 0;
    }

private:
    GravityBoard& _board;
    mutable std::map<const Chip*, std::uint64_t> _ids;
};

/// A timeline that goes on in turns of 1/60 s as the game's clocks do: a call made during a turn counts down from the
/// next one, less what it says has passed already, and the calls due in a turn are made in the order they were made.
class Turns : public Timeline {
public:
    static constexpr double TURN = 1.0 / 60;

    double now() const override { return static_cast<double>(turns) * TURN; }
    CallId after(double seconds, std::function<void()> call, double passed) override {
        _calls.push_back({++_lastId, seconds - passed, std::move(call)});
        return _lastId;
    }
    void cancel(CallId call) override {
        std::erase_if(_calls, [&](const Call& pending) { return pending.id == call; });
    }

    void turn() {
        ++turns;
        std::vector<CallId> due;
        for (Call& call : _calls) {
            call.left -= TURN;
            if (call.left <= 1e-9) {
                due.push_back(call.id);
            }
        }
        for (const CallId id : due) {
            const auto found = std::ranges::find(_calls, id, &Call::id);
            if (found != _calls.end()) {
                const std::function<void()> call = std::move(found->call);
                _calls.erase(found);
                call();
            }
        }
    }
    bool idle() const { return _calls.empty(); }

    int turns = 0;

private:
    struct Call {
        CallId id;
        double left;
        std::function<void()> call;
    };

    std::vector<Call> _calls;
    CallId _lastId = 0;
};

/// What the falls tell, each with the turn it was told in.
class Told : public Falls::Listener {
public:
    explicit Told(const Turns& turns) : _turns(turns) {}

    void fallBegins(const Fall& fall) override { log.push_back(say("begins", fall)); }
    void stepBegins(const Fall& fall, std::size_t step, double /*late*/) override {
        log.push_back(say("step " + std::to_string(step), fall));
    }
    void fallUnderWay(const Fall& /*fall*/) override {}
    void landed(const Fall& fall) override {
        log.push_back(say("landed", fall));
        falls.push_back(fall);
    }
    void recheck() override { ++rechecks; }

    std::vector<std::string> log;
    std::vector<Fall> falls;
    int rechecks = 0;

private:
    std::string say(const std::string& what, const Fall& fall) const {
        return std::to_string(fall.chip) + " " + what + " at " + std::to_string(_turns.turns);
    }

    const Turns& _turns;
};

struct Fixture {
    explicit Fixture(std::vector<std::string> rows, FallTiming timing = {})
        : board(std::move(rows)), records(board), told(turns), falls(records, turns, told) {
        falls.setTiming(timing, board.cells.size());
    }

    /// Sets the fall off as the field does: the chip takes its landing cell in the grid and reserves it.
    void start(Fall fall) {
        const GridPoint origin = fall.from;
        const Chip* chip = board.balls[origin];
        board.balls.set(origin, nullptr);
        board.balls.set(fall.landing(), chip);
        board.ball(fall.landing()).position = fall.landing();
        board.cell(fall.landing()).waitingBall = true;
        board.cell(fall.landing()).claimed = true;
        falls.start(std::move(fall));
    }
    void runOut() {
        for (int turn = 0; turn < 600 && !turns.idle(); ++turn) {
            turns.turn();
        }
    }

    GravityBoard board;
    Records records;
    Turns turns;
    Told told;
    Falls falls;
};

using Entry = Fall::Entry;

std::vector<Entry> entriesOf(const Fall& fall) {
    std::vector<Entry> entries;
    for (const Fall::Step& step : fall.steps) {
        entries.push_back(step.entry);
    }
    return entries;
}

// A fall of four cells is one record of its cells and its step, 0.1 / 1.4 s; each step begins in the turn in which the
// one before ends, and the chip lands in the turn that reaches 4 × 0.0714 s, the 18th, while the cell of the step under
// way is marked with the chip and the one behind it is not.
TEST(FallsTest, AFallIsToldAsOneRecordAndLandsInTheTurnItsStepsEndIn) {
    Fixture at({
        "1....",
        ".....",
        ".....",
        ".....",
        ".....",
    });
    const std::optional<Fall> fall = at.falls.plan(at.board.ball({0, 4}), 7);
    ASSERT_TRUE(fall);
    EXPECT_EQ(fall->from, (GridPoint{0, 4}));
    ASSERT_EQ(fall->steps.size(), 4u);
    EXPECT_EQ(fall->landing(), (GridPoint{0, 0}));
    EXPECT_EQ(entriesOf(*fall), std::vector<Entry>(4, Entry::Down));
    EXPECT_DOUBLE_EQ(fall->stepSeconds, 0.1 / 1.4);
    EXPECT_EQ(fall->delay, 0);

    at.start(*fall);
    EXPECT_EQ(at.told.log, (std::vector<std::string>{"7 begins at 0", "7 step 0 at 0"})) << "it sets off at once";
    EXPECT_EQ(at.board.cell({0, 3}).tempChip, 7u);
    for (int turn = 0; turn < 6; ++turn) {
        at.turns.turn();
    }
    EXPECT_EQ(at.board.cell({0, 3}).tempChip, 0u);
    EXPECT_EQ(at.board.cell({0, 2}).tempChip, 7u);
    at.runOut();
    EXPECT_EQ(at.told.log, (std::vector<std::string>{"7 begins at 0", "7 step 0 at 0", "7 step 1 at 5", "7 step 2 at 9",
                                                     "7 step 3 at 13", "7 landed at 18"}));
    ASSERT_EQ(at.told.falls.size(), 1u);
    EXPECT_DOUBLE_EQ(at.told.falls[0].landsAt(), 4 * (0.1 / 1.4));
    EXPECT_GE(at.turns.now() + 1e-9, at.told.falls[0].landsAt());
    EXPECT_LT(at.turns.now() - Turns::TURN, at.told.falls[0].landsAt());
    const Cell& landing = at.board.cell({0, 0});
    EXPECT_FALSE(landing.waitingBall || landing.claimed || landing.tempChip) << "the landing cell waits no more";
    EXPECT_EQ(at.told.rechecks, 4) << "once after each step";
}

// How the chip comes into each cell: down, round a corner, out of a portal's exit, or in from a spawn point.
TEST(FallsTest, EachStepSaysHowTheChipComesIntoItsCell) {
    Fixture corner({
        "1..",
        "#..",
        "...",
    });
    const std::optional<Fall> slide = corner.falls.plan(corner.board.ball({0, 2}), 1);
    ASSERT_TRUE(slide);
    EXPECT_EQ(slide->steps[0].cell, (GridPoint{1, 1}));
    EXPECT_EQ(entriesOf(*slide), (std::vector<Entry>{Entry::Slide, Entry::Down}));

    Fixture portal({
        "...",
        "...",
        "2..",
    });
    portal.board.link({0, 0}, {2, 2});
    const std::optional<Fall> through = portal.falls.plan(portal.board.ball({0, 0}), 2);
    ASSERT_TRUE(through);
    EXPECT_EQ(entriesOf(*through), (std::vector<Entry>{Entry::Portal, Entry::Down, Entry::Down}));
    EXPECT_EQ(through->entrances, (std::vector<GridPoint>{{0, 0}}));

    Fixture spawn({
        "...",
        "...",
        "...",
    });
    spawn.board.feed({1});
    Chip spawned;
    spawned.position = {1, 2};
    spawned.justCreated = true;
    const std::optional<Fall> in = spawn.falls.plan(spawned, 3, GridPoint{1, 2});
    ASSERT_TRUE(in);
    EXPECT_EQ(in->from, (GridPoint{1, 3})) << "the spawn point";
    EXPECT_EQ(entriesOf(*in), (std::vector<Entry>{Entry::Spawn, Entry::Down, Entry::Down}));
    EXPECT_EQ(in->landing(), (GridPoint{1, 0}));

    // A blocked crawler stays where it is, but one just spawned still comes into its cell.
    spawned.type = ChipKinds::GINGERMAN;
    spawned.blocked = true;
    const std::optional<Fall> crawler = spawn.falls.plan(spawned, 4, GridPoint{1, 2});
    ASSERT_TRUE(crawler);
    EXPECT_EQ(crawler->landing(), (GridPoint{1, 2}));
    spawned.position = {1, 1};
    EXPECT_FALSE(spawn.falls.plan(spawned, 4)) << "a blocked crawler on the board";
}

// A pass sets a whole column off from the bottom up, each fall waiting behind those that its landing column has set off
// before it, and takes its steps from when its wait is up; a spawned chip waits behind them too, and sets the count of
// its column back to nothing.
TEST(FallsTest, APassSetsAColumnOffFromTheBottomUpEachFallAWaitBehindTheOneBefore) {
    FallTiming timing;
    timing.delayMove = 0.05;
    Fixture at(
        {
            "1...",
            "2...",
            "....",
            "....",
        },
        timing);
    // Spawn points above keep the chips from sliding aside into the columns beside.
    at.board.feed({1, 2, 3});
    std::vector<Fall> planned;
    at.falls.pass([&](Fall fall) {
        planned.push_back(fall);
        at.start(std::move(fall));
    });
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[0].from, (GridPoint{0, 2}));
    EXPECT_EQ(planned[0].landing(), (GridPoint{0, 0}));
    EXPECT_EQ(planned[0].delay, 0);
    EXPECT_EQ(planned[1].landing(), (GridPoint{0, 1})) << "the chip above sees the cell below free";
    EXPECT_DOUBLE_EQ(planned[1].delay, 0.05);

    Chip spawned;
    spawned.position = {0, 3};
    EXPECT_DOUBLE_EQ(at.falls.plan(spawned, 9, GridPoint{0, 3})->delay, 0.1);
    at.falls.restartColumn(0);
    EXPECT_EQ(at.falls.plan(spawned, 9, GridPoint{0, 3})->delay, 0);

    at.runOut();
    // 0.05 s is the 3rd turn; two steps of 0.1 / 1.2 s take ten turns.
    const std::uint64_t first = planned[0].chip;
    const std::uint64_t second = planned[1].chip;
    const auto said = [](std::uint64_t chip, const char* what) { return std::to_string(chip) + " " + what; };
    EXPECT_EQ(at.told.log, (std::vector<std::string>{said(first, "begins at 0"), said(first, "step 0 at 0"),
                                                     said(second, "begins at 3"), said(second, "step 0 at 3"),
                                                     said(first, "step 1 at 5"), said(second, "step 1 at 8"),
                                                     said(first, "landed at 10"), said(second, "landed at 13")}));
    EXPECT_DOUBLE_EQ(at.told.falls[1].startsAt, 3 * Turns::TURN);
}

// A chip goes through a portal once between two rests, and falls that are stopped never land.
TEST(FallsTest, AChipGoesThroughAPortalOnceBetweenRestsAndAStoppedFallNeverLands) {
    Fixture at({
        "...",
        "...",
        "2..",
    });
    at.board.link({0, 0}, {2, 2});
    at.start(*at.falls.plan(at.board.ball({0, 0}), 2));
    at.runOut();
    ASSERT_EQ(at.told.falls.size(), 1u);
    // Back on the entrance, as a crawler might walk it there.
    Chip& chip = at.board.ball({2, 0});
    at.board.balls.set({2, 0}, nullptr);
    at.board.balls.set({0, 0}, &chip);
    chip.position = {0, 0};
    EXPECT_FALSE(at.falls.plan(chip, 2)) << "the same chip, before a rest";
    EXPECT_TRUE(at.falls.plan(chip, 5)) << "another chip";
    at.falls.rest();
    const std::optional<Fall> again = at.falls.plan(chip, 2);
    ASSERT_TRUE(again);

    at.start(*again);
    at.turns.turn();
    EXPECT_EQ(at.falls.stop(), (std::vector<std::uint64_t>{2}));
    at.runOut();
    EXPECT_EQ(at.told.falls.size(), 1u) << "only the first";
}

// A pass that finds the same chips on the same cells as an earlier one since the last rest would only take them the
// same way round again, and plans nothing; here the field refused the first pass's fall.
TEST(FallsTest, APassThatFindsTheChipsWhereAnEarlierOneDidSinceTheRestPlansNothing) {
    Fixture at({
        "1..",
        "...",
        "...",
    });
    int offered = 0;
    const auto refuse = [&](const Fall&) { ++offered; };
    at.falls.pass(refuse);
    EXPECT_EQ(offered, 1);
    at.falls.pass(refuse);
    EXPECT_EQ(offered, 1);
    at.falls.rest();
    at.falls.pass(refuse);
    EXPECT_EQ(offered, 2);
}

} // namespace
} // namespace skyrowan
