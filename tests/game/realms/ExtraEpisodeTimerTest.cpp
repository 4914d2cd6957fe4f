/*
 * Runs a countdown against a dispatcher of its own and compares the ordered log of what it sends
 * with what its duration implies. The fixture's helper subscribes the log before it activates and
 * starts the timer, so the first tick is in it. The tests then let time pass and read both the log
 * and the count that the timer still holds.
 */
#include "game/realms/ExtraEpisodeTimer.h"

#include "game/realms/ExtraEpisodeTimerEvent.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// What a countdown sent, in order.
struct Heard : Object {
    std::vector<std::string> events;

    void onEvent(Event& event) {
        // The cast is unchecked: it holds because this handler is subscribed to the two
        // ExtraEpisodeTimerEvent names and to nothing else.
        const auto& timer = static_cast<ExtraEpisodeTimerEvent&>(event);
        events.push_back(std::string(event.name().text()) + ":" + std::to_string(int(timer.timeRemainSec())));
    }
};

class ExtraEpisodeTimerTest : public HarnessTest {
protected:
    Ref<ExtraEpisodeTimer> started(double minutes, bool loop) {
        auto timer = make<ExtraEpisodeTimer>("EE1", minutes, loop);
        for (const EventName name : {ExtraEpisodeTimerEvent::TICK, ExtraEpisodeTimerEvent::COMPLETE}) {
            dispatcher->addEventListener(name, callback(heard.get(), &Heard::onEvent));
        }
        timer->activate(dispatcher);
        timer->start();
        return timer;
    }

    Ref<EventDispatcher> dispatcher = make<EventDispatcher>();
    Ref<Heard> heard = make<Heard>();
};

TEST_F(ExtraEpisodeTimerTest, OneMinuteTicksDownToZeroAndCompletesOnce) {
    const auto timer = started(1, false);
    wait(0.5);
    EXPECT_EQ(timer->getRemainTimeSec(), 60);
    wait(65);
    // Sixty ticks, from 59 down to 0, and one completion make 61 entries, so index 59 is the last
    // tick.
    ASSERT_EQ(heard->events.size(), 61u);
    EXPECT_EQ(heard->events.front(), "tick:59");
    EXPECT_EQ(heard->events[59], "tick:0");
    EXPECT_EQ(heard->events.back(), "complete:0");
    EXPECT_EQ(timer->getRemainTimeSec(), 0);
}

TEST_F(ExtraEpisodeTimerTest, ALoopStartsAgainAfterEachEnd) {
    const auto timer = started(0.05, true);
    wait(7.5);
    // Three seconds a round: 2, 1, 0, complete, then 2 again.
    const std::vector<std::string> round{"tick:2", "tick:1", "tick:0", "complete:0"};
    // 7.5 seconds hold seven ticks and the ends of two rounds, at seconds 3 and 6: nine entries.
    ASSERT_GE(heard->events.size(), 9u);
    EXPECT_EQ(std::vector(heard->events.begin(), heard->events.begin() + 4), round);
    EXPECT_EQ(std::vector(heard->events.begin() + 4, heard->events.begin() + 8), round);
    EXPECT_EQ(heard->events[8], "tick:2");
}

TEST_F(ExtraEpisodeTimerTest, DurationsUnderASecondMakeNoCountdown) {
    // 0.01 minutes is 0.6 seconds. NaN compares false with everything, so a plain "less than one
    // second" test would let it through.
    for (const double minutes : {0.0, NOT_A_NUMBER, 0.01, -2.0}) {
        const auto timer = started(minutes, true);
        EXPECT_EQ(timer->dispatcher(), nullptr) << minutes;
        EXPECT_EQ(timer->getRemainTimeSec(), 0) << minutes;
    }
    wait(3);
    EXPECT_TRUE(heard->events.empty());
}

TEST_F(ExtraEpisodeTimerTest, StopKeepsTheCountAndDisableSilencesIt) {
    const auto timer = started(1, false);
    wait(10.5);
    timer->stop();
    wait(5);
    EXPECT_EQ(timer->getRemainTimeSec(), 50);
    timer->start();
    timer->disable();
    const auto heardBefore = heard->events.size();
    wait(5);
    EXPECT_EQ(heard->events.size(), heardBefore);
    // Disabled, the timer still counts: 50 less the five silent seconds.
    EXPECT_EQ(timer->getRemainTimeSec(), 45);
    timer->reset();
    EXPECT_EQ(timer->getRemainTimeSec(), 60);
}

TEST_F(ExtraEpisodeTimerTest, ALoopStoppedByItsOwnCompleteStaysStopped) {
    const auto timer = started(0.05, true);
    dispatcher->addEventListener(ExtraEpisodeTimerEvent::COMPLETE, callback(timer.get(), [&timer] {
                                     timer->stop();
                                     timer->disable();
                                 }));
    wait(10);
    EXPECT_EQ(heard->events.back(), "complete:0");
    // Three ticks and one completion. A loop that started its next round after the listeners
    // returned would add more within the ten seconds.
    EXPECT_EQ(heard->events.size(), 4u);
}

} // namespace
} // namespace skyrowan
