/*
 * Drives Creams::hit on a lone Chip record, with a timeline that the test runs by hand and a view
 * that writes down each call. The number returned by blowAnimation sets the wait: the closing
 * calls (going, idle, goes) come that many seconds after the blow. Every log entry also tells
 * whether the record was marked blowed at that moment, so the order of marking and view calls is
 * checked along with the times.
 */
#include "game/board/Creams.h"

#include "OrderedCalls.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// Notes what the board asks of the blocker's view, with the timeline's time and whether the blocker is held.
class Hands final : public Creams::Hands {
public:
    Hands(const Chip& blocker, const OrderedCalls& timeline, double blowSeconds)
        : _blocker(blocker), _timeline(timeline), _blowSeconds(blowSeconds) {}
    void setBusyState() override { note("busy"); }
    double blowAnimation() override {
        note("blow");
        return _blowSeconds;
    }
    void animateRemove() override { note("going"); }
    void setIdleState() override { note("idle"); }
    void go() override { note("goes"); }
    std::vector<std::string> log;

private:
    void note(const std::string& what) {
        // The flag is read as the call comes in. "busy, held" therefore shows that the record is
        // marked before the view is first asked, and the closing entries show the mark already
        // taken off.
        log.push_back(what + (_blocker.blowed ? ", held" : "") + " at " + std::to_string(_timeline.now()));
    }

    const Chip& _blocker;
    const OrderedCalls& _timeline;
    double _blowSeconds;
};

TEST(CreamsTest, AHitHoldsTheBlockerAndTheFieldWhileItsBlowShows_AndThenItGoes) {
    Chip target{.position = {2, 2}, .type = std::string(ChipKinds::TARGET)};
    OrderedCalls timeline;
    Hands hands{target, timeline, 0.6};
    Creams::hit(target, timeline, hands);
    // A second match beside it while its blow shows takes nothing.
    timeline.after(
        0.3, [&] { Creams::hit(target, timeline, hands); }, 0);
    timeline.run();
    EXPECT_THAT(hands.log, ElementsAre("busy, held at 0.000000", "blow, held at 0.000000", "going at 0.600000",
                                       "idle at 0.600000", "goes at 0.600000"));
}

TEST(CreamsTest, ABlockerWithoutABlowToPlayGoesAtOnce_AndOneDestroyedMeanwhileGoesNoSecondTime) {
    Chip cream{.position = {2, 2}, .colorId = 3, .type = std::string(ChipKinds::CREAM)};
    OrderedCalls timeline;
    Hands still{cream, timeline, 0};
    // No timeline.run() stands before the check: a blow of 0 seconds has to bring the closing
    // calls within hit itself.
    Creams::hit(cream, timeline, still);
    EXPECT_THAT(still.log, ElementsAre("busy, held at 0.000000", "blow, held at 0.000000", "going at 0.000000",
                                       "idle at 0.000000", "goes at 0.000000"));

    Chip other{.position = {3, 2}, .colorId = 3, .type = std::string(ChipKinds::CREAM)};
    Hands playing{other, timeline, 0.5};
    Creams::hit(other, timeline, playing);
    // Set while the 0.5 second wait is still pending, so the log has to end with the blow.
    other.destroyed = true;
    timeline.run();
    EXPECT_THAT(playing.log, ElementsAre("busy, held at 0.000000", "blow, held at 0.000000"));
}

} // namespace
} // namespace skyrowan
