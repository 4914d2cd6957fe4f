#include "game/board/Markers.h"

#include "OrderedCalls.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/QueueEvent.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using Jump = Markers::Jump;

TEST(MarkersTest, MarkersJumpOnEveryRunAfterTheirInterval) {
    struct Case {
        int interval;
        std::vector<bool> runs;
    };
    const Case cases[] = {
        {2, {false, false, true, false, false, true}},
        {0, {true, true, true}},
    };
    for (const Case& each : cases) {
        Markers::Countdown countdown(each.interval);
        std::vector<bool> seen;
        for (std::size_t run = 0; run < each.runs.size(); ++run) {
            seen.push_back(Markers::jumpsNow(countdown));
        }
        EXPECT_EQ(seen, each.runs) << "every " << each.interval;
    }
}

TEST(MarkersTest, MarkersTakeTheFreeCarriersWithTheMostChargesInTurn) {
    std::deque<Chip> held;
    Grid<Chip*> blockers(3);
    const auto place = [&](std::string_view type, GridPoint cell, int charges) {
        Chip& chip = held.emplace_back(Chip{.position = cell, .type = std::string(type), .charges = charges});
        blockers.set(cell, &chip);
        return &chip;
    };
    const Chip* first = place(ChipKinds::WRAPPER, {0, 0}, 5);
    Chip* gone = place(ChipKinds::WRAPPER_CLONE, {0, 1}, 1);
    const Chip* third = place(ChipKinds::WRAPPER, {2, 1}, 4);
    place(ChipKinds::WRAPPER_CLONE, {1, 0}, 2);
    place(ChipKinds::WRAPPER, {1, 2}, 3);
    place(ChipKinds::WRAPPER, {2, 0}, 2);
    place(ChipKinds::NET, {2, 2}, 4);
    // The second marker rides a carrier that has been blown, and the fourth stands on its own.
    gone->blowed = true;
    const auto jumps = Markers::jumps({first, gone, third, nullptr}, blockers);
    // The carriers that none rides, most charges first and in the board's order among equals: (1,2), (1,0), (2,0).
    // The second marker stays and leaves (1,0) free; the fourth comes after the last of them.
    EXPECT_EQ(jumps, (std::vector<Jump>{{0, {1, 2}}, {2, {2, 0}}}));
    EXPECT_TRUE(Markers::jumps({}, blockers).empty());
}

/// Notes the cells that the board moves a riding marker into.
class RideHands final : public Markers::RideHands {
public:
    void takeCarrierCell(GridPoint cell) override { cells.push_back(cell); }

    std::vector<GridPoint> cells;
};

TEST(MarkersTest, ARiderTakesNoHitAndTakesOnlyItsOwnCarriersCellAsTheCarrierGoes) {
    Chip marker{.position = {1, 1}};
    const Chip carrier{.chipId = 7, .position = {2, 3}};
    const Chip other{.chipId = 8, .position = {0, 3}};
    EXPECT_TRUE(Markers::takesHit(marker));
    RideHands hands;
    EXPECT_FALSE(Markers::carrierLeaves(marker, carrier, hands)) << "a marker that stands alone rides nothing";
    Markers::ride(marker, &carrier);
    EXPECT_FALSE(Markers::takesHit(marker));
    EXPECT_FALSE(Markers::carrierLeaves(marker, other, hands));
    EXPECT_TRUE(Markers::carrierLeaves(marker, carrier, hands));
    EXPECT_EQ(hands.cells, std::vector<GridPoint>{carrier.position});
    EXPECT_FALSE(Markers::takesHit(marker)) << "it rides on in the cell until the field has fallen";
    Markers::ride(marker, nullptr);
    EXPECT_TRUE(Markers::takesHit(marker));
}

/// Notes each jump that the board tells, and the step's answer, with the time on the board's clock.
class JumpLog final : public Markers::JumpHands {
public:
    explicit JumpLog(OrderedCalls& clock) : _clock(clock) {
        context().bus().addEventListener(QueueEvent::ACTION_COMPLETE, callback([this] { note("answered"); }));
    }
    void jump(const Jump& jump) override {
        note("marker " + std::to_string(jump.marker) + " onto " + std::to_string(jump.onto.x) + "," +
             std::to_string(jump.onto.y));
    }
    void note(const std::string& what) { log.push_back(std::to_string(_clock.now()).substr(0, 3) + " " + what); }

    std::vector<std::string> log;

private:
    OrderedCalls& _clock;
};

TEST(MarkersTest, TheMarkersJumpInTurnAndTheirStepIsAnsweredOnceTheJumpIsOverAlsoWhereNoneJumped) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    OrderedCalls clock;
    JumpLog hands{clock};
    Markers::carryOut({{1, {2, 3}}, {0, {4, 4}}}, clock, hands);
    EXPECT_THAT(hands.log, testing::ElementsAre("0.0 marker 1 onto 2,3", "0.0 marker 0 onto 4,4"));
    clock.run();
    EXPECT_THAT(hands.log.back(), "0.7 answered");
    EXPECT_EQ(Markers::JUMP_SECONDS, 0.7);

    hands.log.clear();
    Markers::carryOut({}, clock, hands);
    clock.runUntil(1.0);
    EXPECT_TRUE(hands.log.empty());
    clock.run();
    EXPECT_THAT(hands.log, testing::ElementsAre("1.4 answered"));
    // The level's end cancels an answer still to come.
    clock.cancel(Markers::carryOut({}, clock, hands));
    clock.run();
    EXPECT_EQ(hands.log.size(), 1U);
}

} // namespace
} // namespace skyrowan
