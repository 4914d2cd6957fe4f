/*
 * Checks how an ember reaches a ball that may move or leave while the ember is in the air.
 * carryOut compares the ball's cell with the one it set off for when a jump's time is up, and then
 * lands, jumps again, draws a free ball or comes back. flyIn makes a single flight and reads the
 * ball's cell at its end. The stages keep the target record, which the tests change in mid-flight
 * through the timeline, and write down what they are told with the time.
 */
#include "game/board/EmberJumps.h"
#include "game/board/Chip.h"
#include "game/board/OrderedCalls.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using ::testing::ElementsAreArray;

constexpr double SECONDS = 0.6;
constexpr GridPoint EMBER{4, 4};
constexpr GridPoint AIMED{1, 2};

/// Aims at one ball, whose record a case changes while the first jump is in the air, and writes down what it is told.
class Told : public EmberJumps::Stage {
public:
    Told(const Timeline& timeline, std::optional<Chip> freeBall) : _timeline(timeline), _freeBall(freeBall) {}

    // Gives a reference to the stage's own record, so a change made during a jump, or a newly
    // drawn ball, is seen the next time it is read.
    const Chip& target() const override { return _target; }
    bool aimAtFreeBall() override {
        note("draw");
        if (!_freeBall) {
            return false;
        }
        // Takes the free ball out and leaves nothing behind, so a second draw would answer false.
        _target = *std::exchange(_freeBall, std::nullopt);
        return true;
    }
    void setOff(double seconds, bool first) override {
        note(fmt::format("{} for {:.2f} to {},{}", first ? "jump" : "again", seconds, _target.position.x,
                         _target.position.y));
    }
    void land(GridPoint cell) override { note(fmt::format("land {},{}", cell.x, cell.y)); }

    Chip& ball() { return _target; }
    std::vector<std::string> heard;

private:
    void note(const std::string& what) { heard.push_back(fmt::format("{} at {:.2f}", what, _timeline.now())); }

    const Timeline& _timeline;
    Chip _target{.position = AIMED};
    std::optional<Chip> _freeBall;
};

TEST(EmberJumpsTest, AJumpLandsWhereItsBallStandsWhenItsTimeIsUp) {
    const Chip freeBall{.position = {6, 0}};
    const struct {
        const char* what;
        std::function<void(Chip&)> meanwhile;
        std::optional<Chip> freeBall;
        std::vector<std::string> heard;
    } cases[] = {
        {"a ball that stays is landed on",
         [](Chip&) {},
         freeBall,
         {"jump for 0.60 to 1,2 at 0.00", "land 1,2 at 0.60"}},
        {"a ball whose removal has begun on its cell gives up its cell all the same",
         [](Chip& ball) { ball.removed = ball.destroyed = true; },
         freeBall,
         {"jump for 0.60 to 1,2 at 0.00", "land 1,2 at 0.60"}},
        {"a ball that moved on is followed to its new cell",
         [](Chip& ball) {
             // The ball stays on the board and just its cell changes, so the ember follows it
             // without a draw. The second jump takes the full 0.60 again, which puts the landing
             // at 1.20.
             ball.position = {1, 5};
         },
         freeBall,
         {"jump for 0.60 to 1,2 at 0.00", "again for 0.60 to 1,5 at 0.60", "land 1,5 at 1.20"}},
        {"a ball that moved and left the board gives way to a free ball",
         [](Chip& ball) {
             // Both changes are needed for a draw. In the case above where the ball is destroyed
             // but still has the cell {1, 2}, the ember lands there, so the cell counts before the
             // destroyed mark does.
             ball.position = {1, 5};
             ball.destroyed = true;
         },
         freeBall,
         {"jump for 0.60 to 1,2 at 0.00", "draw at 0.60", "again for 0.60 to 6,0 at 0.60", "land 6,0 at 1.20"}},
        {"with no free ball left the ember comes back to its own cell",
         [](Chip& ball) {
             // The draw fails, so the ember lands on EMBER, {4, 4}, at the same moment of 0.60 and
             // without a further jump.
             ball.position = {1, 5};
             ball.destroyed = true;
         },
         std::nullopt,
         {"jump for 0.60 to 1,2 at 0.00", "draw at 0.60", "land 4,4 at 0.60"}},
    };
    for (const auto& [what, meanwhile, free, heard] : cases) {
        SCOPED_TRACE(what);
        OrderedCalls timeline;
        Told stage(timeline, free);
        // Sets off at once, towards the cell the ball has now. The change is put on the timeline
        // for 0.3, halfway through the first jump, so it is found at 0.6.
        EmberJumps::carryOut(EMBER, SECONDS, timeline, stage);
        timeline.after(
            SECONDS / 2, [&stage, &meanwhile] { meanwhile(stage.ball()); }, 0);
        timeline.run();
        EXPECT_THAT(stage.heard, ElementsAreArray(heard));
    }
}

TEST(EmberJumpsTest, AnEmberKeepsAfterABallThatGoesOnMovingUntilItStandsStill) {
    OrderedCalls timeline;
    // No free ball is needed: the ball keeps moving but is not destroyed, so no draw is asked for.
    Told stage(timeline, std::nullopt);
    EmberJumps::carryOut(EMBER, SECONDS, timeline, stage);
    // It moves once in each of the first two jumps, and the third finds it where it was sent.
    timeline.after(
        SECONDS / 2,
        [&stage] {
            stage.ball().position = {1, 3};
        },
        0);
    // 0.6 * 1.5 is 0.9, the middle of the second jump, which lasts from 0.6 to 1.2. The third jump
    // ends at 1.8 with the ball still on {1, 4}, and there the ember lands.
    timeline.after(
        SECONDS * 1.5,
        [&stage] {
            stage.ball().position = {1, 4};
        },
        0);
    timeline.run();
    EXPECT_THAT(stage.heard, ElementsAreArray({"jump for 0.60 to 1,2 at 0.00", "again for 0.60 to 1,3 at 0.60",
                                               "again for 0.60 to 1,4 at 1.20", "land 1,4 at 1.80"}));
}

/// A new ember's flight as the board tells it, over a ball that moves on while the picture flies.
class Flown final : public EmberJumps::FlyIn {
public:
    Flown(const Timeline& timeline, double fieldsFlight) : _timeline(timeline), _fieldsFlight(fieldsFlight) {}

    const Chip& target() const override { return ball; }
    double flyPicture(double seconds) override {
        // A length of 0 asks for the stage's own flight time. The comparison is exact because the
        // test passes a literal 0.0.
        const double flight = seconds == 0 ? _fieldsFlight : seconds;
        heard.push_back(fmt::format("fly for {:.2f} at {:.2f}", flight, _timeline.now()));
        // The arrival has to wait for this returned length and not for the one passed in: with 0
        // passed, the ember arrives at 1.2 and not at once.
        return flight;
    }
    void arrive(GridPoint cell) override {
        heard.push_back(fmt::format("arrive {},{} at {:.2f}", cell.x, cell.y, _timeline.now()));
    }

    Chip ball{.position = AIMED};
    std::vector<std::string> heard;

private:
    const Timeline& _timeline;
    double _fieldsFlight = 0;
};

TEST(EmberJumpsTest, ANewEmberArrivesOnceItsPicturesFlightIsOverWhereItsBallStandsThen) {
    for (const double seconds : {SECONDS, 0.0}) {
        SCOPED_TRACE(seconds);
        OrderedCalls timeline;
        Flown stage{timeline, 1.2};
        EmberJumps::flyIn(seconds, timeline, stage);
        // 0.5 lies before the end of either flight, 0.6 or 1.2, so the ball moves while the
        // picture is still in the air. Arriving at {1, 1} and not at {1, 2} shows that the cell is
        // read at the end of the flight.
        timeline.runUntil(0.5);
        stage.ball.position = {1, 1};
        timeline.run();
        const double flight = seconds == 0 ? 1.2 : seconds;
        EXPECT_THAT(stage.heard, ElementsAreArray({"fly for " + fmt::format("{:.2f}", flight) + " at 0.00",
                                                   "arrive 1,1 at " + fmt::format("{:.2f}", flight)}));
    }
}

} // namespace
} // namespace skyrowan
