/*
 * Follows a pie from its missing slices to its final blast. The choice of slices and the plan of
 * the blast are checked by their results, while the calls made on the view are written to a log by
 * two recording hands and compared in order. The blast is first worked out as a list of timed
 * drops and then fired on a timeline, where the turn's state is noted along with each throw and
 * strike. Tests that need the bus or the turn put a Context in use first.
 */
#include "game/board/Pies.h"
#include "OrderedCalls.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <deque>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using Drop = Pies::Drop;

TEST(PiesTest, ASliceIsCollectedOnceAndABoosterTakesOneOfThoseMissing) {
    Pies::Slices slices(5);
    EXPECT_EQ(slices.missing, (std::vector<int>{1, 2, 3, 4, 5}));
    // Slices are numbered from 1. A second 2 and a 6, which a pie of five does not have, are both
    // refused.
    EXPECT_TRUE(Pies::collect(slices, 2));
    EXPECT_FALSE(Pies::collect(slices, 2));
    EXPECT_FALSE(Pies::collect(slices, 6));
    // With 2 collected, 1, 3, 4 and 5 are missing: a draw of 0 takes the first of them and a draw
    // of 0.99 the last.
    EXPECT_EQ(Pies::boosterSlice(slices, [] { return 0.0; }), 1);
    EXPECT_EQ(Pies::boosterSlice(slices, [] { return 0.99; }), 5);
    for (const int color : {1, 3, 4, 5}) {
        Pies::collect(slices, color);
    }
    EXPECT_TRUE(slices.complete());
    // A full pie draws nothing for a booster's hit.
    EXPECT_EQ(Pies::boosterSlice(slices,
                                 [] {
                                     // The empty result alone would not show whether a draw was
                                     // made, so the draw itself fails the test.
                                     ADD_FAILURE() << "a full pie made a draw";
                                     return 0.0;
                                 }),
              std::nullopt);
}

TEST(PiesTest, TheFinalBlastDropsOnWhatEachCellHoldsNearerCellsFirst) {
    // A pie in the corner of a board of three: a hole, a net over a ball, an empty cell, and balls elsewhere.
    std::deque<Chip> held;
    // Adding to the end of a deque leaves its elements where they are, so the pointers handed to
    // the grids stay valid as more chips are made. A vector could move them.
    const auto chip = [&held](std::string_view type, GridPoint cell) {
        return &held.emplace_back(Chip{.position = cell, .type = std::string(type)});
    };
    Grid<Chip*> balls(3);
    Grid<Chip*> blockers(3);
    for (const GridPoint cell : balls.points()) {
        balls.set(cell, chip(ChipKinds::SIMPLE, cell));
    }
    const Chip& pie = *chip(ChipKinds::PIE_5, {0, 0});
    // The pie stands among the blockers, with no ball in its cell, and its own cell gets no drop.
    blockers.set({0, 0}, const_cast<Chip*>(&pie));
    balls.set({0, 0}, nullptr);
    blockers.set({1, 0}, chip(ChipKinds::WHOLE, {1, 0}));
    balls.set({1, 0}, nullptr);
    // The ball under the net stays in the grid, yet the cell gets one drop, which names the net
    // and is flagged as hitting a blocker.
    blockers.set({0, 1}, chip(ChipKinds::NET, {0, 1}));
    balls.set({2, 2}, nullptr);
    const auto blast = Pies::finalBlast(pie, balls, blockers, 0.5, 0.25);
    // A drop's delay is its distance from the pie less one, times 0.5. A neighbour at distance 1
    // is hit at 0, the cell at (1, 1) at about 0.207 and the one at (1, 2) at about 0.618.
    // Nearness therefore shows in the times, not in the order of the list.
    const double diagonal = (std::hypot(1, 1) - 1) * 0.5;
    const double far = (std::hypot(2, 1) - 1) * 0.5;
    // Column by column from the bottom, each naming the record that it hits.
    EXPECT_EQ(blast.drops, (std::vector<Drop>{{{0, 1}, true, 0, blockers[{0, 1}]},
                                              {{0, 2}, false, 0.5, balls[{0, 2}]},
                                              {{1, 1}, false, diagonal, balls[{1, 1}]},
                                              {{1, 2}, false, far, balls[{1, 2}]},
                                              {{2, 0}, false, 0.5, balls[{2, 0}]},
                                              {{2, 1}, false, far, balls[{2, 1}]}}));
    // The pulse is reckoned from the farthest cell that is hit, at a distance of about 2.236, and
    // not from the empty corner at (2, 2). That gives 3.236 * 0.5 + 0.25, about 1.868.
    EXPECT_DOUBLE_EQ(blast.pulse, (std::hypot(2, 1) - 1 + 2) * 0.5 + 0.25);
}

/// Notes what the board asks of the pie's view, and what the bus tells, in one order.
class Hands final : public Pies::Hands {
public:
    explicit Hands(std::vector<std::string>& log) : _log(log) {}
    void showSlice(int colorId) override { _log.push_back("slice " + std::to_string(colorId)); }
    void tellBlowing() override { _log.push_back("blowing"); }
    void waitForRest() override { _log.push_back("waits"); }

private:
    std::vector<std::string>& _log;
};

TEST(PiesTest, EachMissingSliceGoesInOnce_TheLastMakesThePieWait_AndOnlyABoostersHitTakesOne) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    std::vector<std::string> log;
    context().bus().addEventListener(GameEvents::BLOCKER_BLOWED, callback([&log](const Value& data) {
                                         log.push_back("blown " + data["type"].toString());
                                     }));
    Hands hands{log};
    Pies::Slices slices(3);
    Chip pie{.position = {3, 3}, .type = std::string(ChipKinds::PIE_5), .blower = std::string(ChipKinds::BOMB)};
    // The first call logs the slice and the blowing; the repeat logs nothing.
    Pies::takeSlice(slices, 2, hands);
    Pies::takeSlice(slices, 2, hands);
    // A colour bomb's strike, or a blast, on the pie passes it by, blower and all.
    Pies::hit(pie, slices, hands, [] { return 0.0; });
    EXPECT_EQ(pie.blower, ChipKinds::BOMB);
    pie.blower = ChipKinds::BOOSTER_BLOWER;
    // Slices 1 and 3 are missing here, so a draw of 0.99 takes 3. Unlike the bomb's hit, this one
    // clears the blower and is told on the bus.
    Pies::hit(pie, slices, hands, [] { return 0.99; });
    EXPECT_TRUE(pie.blower.empty());
    Pies::takeSlice(slices, 1, hands);
    // Slice 1 was the last one missing, so the pie is now activated and the view has been asked to
    // wait.
    EXPECT_TRUE(slices.activated);
    pie.blower = ChipKinds::BOOSTER_BLOWER;
    // The pie is already full, so this booster hit adds only the "blown" from the bus: no slice,
    // and no second wait.
    Pies::hit(pie, slices, hands, [] { return 0.0; });
    const std::string blown = "blown " + std::string(ChipKinds::PIE_5);
    EXPECT_THAT(log, testing::ElementsAre("slice 2", "blowing", "slice 3", "blowing", blown, "slice 1", "blowing",
                                          "waits", blown));
}

/// Notes what the board asks of the view of a pie's final blast, when, and how the turn stands then.
class BlastHands final : public Pies::BlastHands {
public:
    BlastHands(const OrderedCalls& calls, std::vector<std::string>& log) : _calls(calls), _log(log) {}
    void throwDrop(std::size_t index) override {
        // The count is read during the call, so the log shows that a drop is already counted as
        // moving when the view is asked to throw it.
        note(fmt::format("throws {}, {} moving", index, TurnState::ofLevel().activeBallsCount()));
    }
    void mark(std::size_t index) override { note(fmt::format("marks {}", index)); }
    void strike(std::size_t index) override {
        note(fmt::format("strikes {}, {}", index, toString(TurnState::ofLevel().state())));
    }
    void pulse() override { note("pulses"); }
    // Times are rounded to two decimals, so a sum such as 0.1 + 0.25 compares as the text "0.35".
    void note(const std::string& what) { _log.push_back(fmt::format("{:.2f} {}", _calls.now(), what)); }

private:
    const OrderedCalls& _calls;
    std::vector<std::string>& _log;
};

TEST(PiesTest, EachDropSetsOffAtItsTimeAndStrikesAFlightLater_AndTheLastLeavesTheTurnIdle) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    std::vector<std::string> log;
    OrderedCalls calls;
    BlastHands hands{calls, log};
    // This event is expected once, after the last strike, when the turn is idle and nothing is
    // counted as moving any more.
    context().bus().addEventListener(GameEvents::BALL_REMOVED, callback([&hands] {
                                         hands.note(fmt::format("removed, {}, {} moving",
                                                                toString(TurnState::ofLevel().state()),
                                                                TurnState::ofLevel().activeBallsCount()));
                                     }));
    Chip ball;
    Chip net;
    Pies::Blast blast{.drops = {{{0, 1}, false, 0, &ball}, {{2, 2}, true, 0.1, &net}}, .pulse = 1};
    // Each drop flies for 0.25, so the one thrown at 0.1 lands at 0.35, where its mark comes
    // before its strike. The pulse keeps its own time of 1, well after the turn has gone idle.
    Pies::fire(blast, 0.25, calls, hands);
    calls.run();
    EXPECT_THAT(log, testing::ElementsAre("0.00 throws 0, 1 moving", "0.10 throws 1, 2 moving", "0.25 marks 0",
                                          "0.25 strikes 0, GameStates::BUSY", "0.35 marks 1",
                                          "0.35 strikes 1, GameStates::BUSY",
                                          "0.35 removed, GameStates::IDLE, 0 moving", "1.00 pulses"));
}

} // namespace
} // namespace skyrowan
