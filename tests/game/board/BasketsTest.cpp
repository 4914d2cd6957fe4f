/*
 * Checks how a basket on the board fills, empties and bursts, and in what order the view, the
 * goals and the field hear of it. Hands stands in for the basket's view and writes each call with
 * the timeline's time into a log, and the fixture's bus listeners write the game events into the
 * same log. Each fixture test compares that one log, so the order across view and events is
 * checked as well as the content. Delayed steps happen only when timeline.run() is called, which
 * lets a test change a chip between the scheduling and the step.
 */
#include "game/board/Baskets.h"

#include "OrderedCalls.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

using Idle = Baskets::Idle;
using testing::ElementsAre;

// The states run from EMPTY, which is 1, to FULL, which is 4, and a call moves one step either
// way. Emptying an empty basket gives no state at all, and change() then does nothing.
TEST(BasketsTest, ABasketFillsAStateAtATimeAndAnEmptyOneEmptiesNoFurther) {
    EXPECT_EQ(Baskets::next(Baskets::EMPTY, true), 2);
    EXPECT_EQ(Baskets::next(3, true), Baskets::FULL);
    EXPECT_EQ(Baskets::next(3, false), 2);
    EXPECT_EQ(Baskets::next(Baskets::EMPTY, false), std::nullopt);
}

// With an interval of 2 the first idle move does nothing, the second shakes, and every later one
// empties. The count does not start over after the shake.
TEST(BasketsTest, IdleMovesShakeABasketAndThenEmptyIt) {
    struct Case {
        int interval;
        std::vector<Idle> moves;
    };
    const Case cases[] = {
        {2, {Idle::NOTHING, Idle::SHAKE, Idle::EMPTY, Idle::EMPTY}},
        {1, {Idle::SHAKE, Idle::EMPTY}},
        // A level without the setting never shakes nor empties its baskets.
        {0, {Idle::NOTHING, Idle::NOTHING, Idle::NOTHING}},
    };
    for (const Case& each : cases) {
        // The count lives in this object between calls, so each case needs its own.
        Baskets::IdleMoves moves(each.interval);
        std::vector<Idle> seen;
        for (std::size_t move = 0; move < each.moves.size(); ++move) {
            seen.push_back(Baskets::countIdle(moves));
        }
        EXPECT_EQ(seen, each.moves) << "every " << each.interval;
    }
}

/// Notes what the board asks of the basket's view, and what the bus tells, with the timeline's time.
class Hands final : public Baskets::IdleHands, public Baskets::FullHands {
public:
    bool checkBlow() const override { return stands; }
    void shake() override { note("shakes"); }
    Hands(std::vector<std::string>& log, const OrderedCalls& timeline) : _log(log), _timeline(timeline) {}
    void showChange(int state, bool fill) override {
        note((fill ? "fills to " : "empties to ") + std::to_string(state));
    }
    void handToGoals() override { note("to goals"); }
    void putNext(bool hit) override { note(hit ? "next, hit" : "next"); }
    void playSoundFill() override { note("fill sound"); }
    void setBusyState() override { note("busy"); }
    // The returned length sets when the rest happens: idle and going away follow 0.95 seconds
    // after the burst.
    double blowAnimation() override {
        note("burst");
        return 0.95;
    }
    void setIdleState() override { note("idle"); }
    void go() override { note("goes"); }
    // std::to_string() writes a double with six decimals, which is why the expected entries read
    // "0.950000".
    void note(const std::string& what) { _log.push_back(what + " at " + std::to_string(_timeline.now())); }

    bool stands = true;

private:
    std::vector<std::string>& _log;
    const OrderedCalls& _timeline;
};

class BasketChangesTest : public testing::Test {
protected:
    BasketChangesTest() {
        for (const auto& [name, label] :
             {std::pair{GameEvents::BLOCKER_BLOWED_TASK, "task"}, std::pair{GameEvents::BLOCKER_BLOWED, "blown"}}) {
            // These entries carry the chip's type but no time; their place among the view's
            // entries shows when they were sent.
            context().bus().addEventListener(name, callback([this, label](const Value& data) {
                                                 log.push_back(std::string(label) + " " + data["type"].toString());
                                             }));
        }
    }

    // The order of these members matters. The context must exist before it is put in use, and the
    // constructor's body needs it for the bus. The log and the timeline come before the hands,
    // which keep references to both.
    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    std::vector<std::string> log;
    OrderedCalls timeline;
    Hands hands{log, timeline};
};

TEST_F(BasketChangesTest, AChangeOfStateTellsTheGoalsAsItsCopySetsOffAndTheFieldOnceTheNextStands_AFullNextIsHit) {
    const Chip basket{.position = {2, 2}, .type = std::string(ChipKinds::BASKET_ALLMOST_FULL)};
    // Filling from 3 reaches FULL, so the next basket is put down as hit; emptying from 3 gives 2,
    // which is not. In both, the goals and the task event come before the next basket, and the
    // blown event after it.
    Baskets::change(basket, 3, true, hands);
    Baskets::change(basket, 3, false, hands);
    // An empty basket empties no further.
    Baskets::change(basket, Baskets::EMPTY, false, hands);
    const std::string type(ChipKinds::BASKET_ALLMOST_FULL);
    EXPECT_THAT(log, ElementsAre("fills to 4 at 0.000000", "to goals at 0.000000", "task " + type,
                                 "next, hit at 0.000000", "blown " + type, "empties to 2 at 0.000000",
                                 "to goals at 0.000000", "task " + type, "next at 0.000000", "blown " + type));
}

TEST_F(BasketChangesTest, AFullBasketHoldsTheFieldWhileItsBurstShowsAndThenGoes_UnlessItHasBlownOrWasDestroyed) {
    Chip full{.position = {2, 2}, .type = std::string(ChipKinds::BASKET_FULL)};
    // The first burst starts at 0 and ends at 0.95 with the basket going. The later calls
    // therefore log times from 0.95 on.
    Baskets::blowFull(full, timeline, hands);
    timeline.run();
    full.isTaskAvailable = true;
    // A basket that has already blown adds nothing to the log.
    full.blowed = true;
    Baskets::blowFull(full, timeline, hands);
    // As its task is already available, this basket bursts without the fill sound that the first
    // one made.
    Chip counted{.position = {3, 2}, .type = std::string(ChipKinds::BASKET_FULL), .isTaskAvailable = true};
    Baskets::blowFull(counted, timeline, hands);
    // Destroyed after the burst began but before it ended, so neither "idle" nor "goes" follows.
    counted.destroyed = true;
    timeline.run();
    EXPECT_THAT(log, ElementsAre("fill sound at 0.000000", "busy at 0.000000", "burst at 0.000000", "idle at 0.950000",
                                 "goes at 0.950000", "busy at 0.950000", "burst at 0.950000"));
}

TEST_F(BasketChangesTest, AnIdleMoveIsCountedAMomentAfterASpentMoveEnds_ShakingTheBasketAndThenEmptyingIt) {
    Chip basket{.position = {2, 2}, .type = std::string(ChipKinds::BASKET_ALLMOST_FULL)};
    Baskets::IdleMoves idle(1);
    const auto moveEnds = [&] {
        Baskets::afterMove(basket, 3, idle, timeline, hands);
        timeline.run();
    };
    // A move that was not spent, or whose spent move a feeding took, counts nothing.
    moveEnds();
    EXPECT_TRUE(log.empty());
    Baskets::ofLevel().spent = true;
    Baskets::afterMove(basket, 3, idle, timeline, hands);
    // The idle move is counted only when the timeline runs, 0.1 later, and not within afterMove().
    EXPECT_TRUE(log.empty());
    timeline.run();
    // Counting takes the spent move, so the flag must be set again before each further move is to
    // count.
    EXPECT_FALSE(Baskets::ofLevel().spent);
    Baskets::ofLevel().spent = true;
    moveEnds();
    // One that no longer stands on its cell by then, or was destroyed, counts nothing, but takes the spent move.
    const std::function<void()> goneAways[] = {[&] { hands.stands = false; },
                                               [&] {
                                                   hands.stands = true;
                                                   basket.destroyed = true;
                                               }};
    for (const auto& gone : goneAways) {
        Baskets::ofLevel().spent = true;
        Baskets::afterMove(basket, 3, idle, timeline, hands);
        // The basket goes after the count was scheduled and before it is due, so the check has to
        // be made at the later moment. With an interval of 1 and the shake already past, a counted
        // move would have added another emptying to the log.
        gone();
        timeline.run();
        EXPECT_FALSE(Baskets::ofLevel().spent);
    }
    const std::string type(ChipKinds::BASKET_ALLMOST_FULL);
    EXPECT_THAT(log, ElementsAre("shakes at 0.100000", "empties to 2 at 0.200000", "to goals at 0.200000",
                                 "task " + type, "next at 0.200000", "blown " + type));
}

} // namespace
} // namespace skyrowan
