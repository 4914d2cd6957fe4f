#include "game/board/Teleports.h"

#include "OrderedCalls.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// Notes what the board asks of the points and the field, and what the bus tells, with the time on the board's clock.
class Told final : public Teleports::Hands {
public:
    explicit Told(const OrderedCalls& clock) : _clock(clock) {
        context().bus().addEventListener(GameEvents::BALL_REMOVED, callback([this] { note("settles"); }));
    }
    void jump(GridPoint point) override { note(fmt::format("jumps {},{}", point.x, point.y)); }
    void passRound(const std::vector<GridPoint>& cells) override {
        note(fmt::format("passes round {}", cells.size()));
        passed = cells;
    }
    void answer(bool moved) override { note(moved ? "answered" : "answered at once"); }
    void note(const std::string& what) { heard.push_back(fmt::format("{} at {:.1f}", what, _clock.now())); }

    std::vector<std::string> heard;
    std::vector<GridPoint> passed;

private:
    const OrderedCalls& _clock;
};

TEST(TeleportsTest, TheFreePointsJumpAndPassTheirChipsRoundAMomentLater_FewerThanTwoAnswerAtOnce) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    OrderedCalls clock;
    Told told{clock};
    Teleports::step({{1, 1}}, clock, told);
    clock.run();
    EXPECT_THAT(told.heard, ElementsAre("answered at once at 0.0"));

    told.heard.clear();
    const std::vector<GridPoint> free = {{0, 0}, {3, 0}, {5, 5}};
    Teleports::step(free, clock, told);
    EXPECT_EQ(told.heard.size(), 3U) << "each point jumps at once, and nothing moves yet";
    clock.run();
    EXPECT_THAT(std::vector(told.heard.end() - 3, told.heard.end()),
                ElementsAre("passes round 3 at 0.1", "settles at 0.1", "answered at 0.1"));
    // The chips pass round in the order that the points jumped, a shuffle of the free points.
    EXPECT_THAT(told.passed, testing::UnorderedElementsAreArray(free));
    for (std::size_t index = 0; index < free.size(); ++index) {
        EXPECT_EQ(told.heard[index], fmt::format("jumps {},{} at 0.0", told.passed[index].x, told.passed[index].y));
    }
}

} // namespace
} // namespace skyrowan
