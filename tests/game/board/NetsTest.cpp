#include "game/board/Nets.h"

#include "OrderedCalls.h"
#include "game/board/Chip.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// Notes what the board asks of the net's view, with the timeline's time.
class Hands final : public Nets::Hands {
public:
    Hands(std::vector<std::string>& log, const OrderedCalls& timeline) : _log(log), _timeline(timeline) {}
    void showHit() override { note("shown"); }
    void go() override { note("goes"); }

private:
    void note(const std::string& what) { _log.push_back(what + " at " + std::to_string(_timeline.now())); }

    std::vector<std::string>& _log;
    const OrderedCalls& _timeline;
};

TEST(NetsTest, EachHitIsShownAtOnceAndTheNetsBlowFollowsItsWaitAfterIt) {
    std::vector<std::string> log;
    OrderedCalls timeline;
    Hands hands{log, timeline};
    Nets::hit(timeline, hands);
    // A second hit while the first one's picture fades, as from a blast that follows the match.
    timeline.after(
        0.1, [&] { Nets::hit(timeline, hands); }, 0);
    timeline.run();
    EXPECT_THAT(log, ElementsAre("shown at 0.000000", "shown at 0.100000", "goes at 0.200000", "goes at 0.300000"));
}

TEST(NetsTest, ANetLeavesTheCountOfThoseStandingOnceHoweverOftenItIsDestroyed) {
    Nets::Standing standing;
    Chip first;
    Chip second;
    standing.joins();
    standing.joins();
    standing.leaves(first);
    standing.leaves(first);
    EXPECT_EQ(standing.count(), 1);
    EXPECT_TRUE(first.destroyed);
    standing.leaves(second);
    // A net left over from a board that has given way takes nothing from the next one's count.
    Chip leftOver;
    standing.leaves(leftOver);
    EXPECT_EQ(standing.count(), 0);
}

} // namespace
} // namespace skyrowan
