/*
 * Exercises timers, calls that wait for the foreground, and seeded random draws, by moving the
 * engine's clock by hand. Callbacks append letters to a log shared by the case, pass() pushes the
 * running time forward, and the log then shows which ticks came and in what order. Clock, timers
 * and random sources are static and outlive a case, so deadlines are reckoned from the current
 * running time and each random case sets its own seed.
 */
#include "engine/time/Timer.h"

#include "engine/time/Activity.h"
#include "engine/time/Chance.h"
#include "engine/time/SystemTime.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

class TimerTest : public testing::Test {
protected:
    auto note(char letter) {
        return callback([this, letter] { log += letter; });
    }

    static void pass(Milliseconds time, int turns = 1) {
        for (int i = 0; i < turns; ++i) {
            // Each turn is one jump: pass(50, 10) gives timers ten chances to tick, pass(500) only
            // one for the same span.
            SystemTime::advanceTo(SystemTime::runningTime() + time);
            Counted::collect();
        }
    }

    // Running timers are kept alive between cases: what one leaves running would tick into the next.
    void TearDown() override {
        work.cancel();
        EXPECT_FALSE(Timer::nextDue()) << "a timer was left running";
    }

    std::string log;
    Scope work;
};

TEST_F(TimerTest, CountsItsTicksCompletesAndIsThenFreed) {
    const Weak<Timer> timer = make<Timer>(100, 3);
    timer->addEventListener(Timer::TIMER, callback([&] { log += std::to_string(timer->currentCount()); }));
    timer->addEventListener(Timer::TIMER_COMPLETE, note('c'));
    timer->start();
    EXPECT_EQ(Timer::nextDue(), SystemTime::runningTime() + 100);
    pass(50, 10);
    EXPECT_EQ(log, "123c");
    EXPECT_FALSE(timer);
    EXPECT_FALSE(Timer::nextDue());
}

TEST_F(TimerTest, KeepsItsBeatButMakesUpForNoMissedTicks) {
    const Ref timer = &work.hold(Timer::every(100, {}));
    // 1000 steps of 17 make 17,000, hence 170 ticks. A timer that counted each interval from its
    // late tick would tick every six steps, at 102, and reach only 166.
    pass(17, 1000);
    EXPECT_EQ(timer->currentCount(), 170);
    // A jump over 600 intervals yields a single tick, and the next is due a full 100 later, so 99
    // more add nothing.
    pass(60'000);
    pass(99);
    EXPECT_EQ(timer->currentCount(), 171);
}

TEST_F(TimerTest, TicksTheEarliestFirstAndSkipsOneStoppedMeanwhile) {
    Timer::after(30, note('c'));
    const Weak stopped = &Timer::after(20, note('x'));
    Timer::after(10, note('a'));
    // Runs at 10, before the 20 of the stopped timer, though one jump covers both. The timer it
    // starts with no delay waits for the next pass, or d would already stand in the first log.
    Timer::after(10, callback([&] { stopped->cancel(), Timer::after(0, note('d')); }));
    Timer::after(10, note('b'));
    pass(100);
    EXPECT_EQ(log, "abc");
    pass(0);
    EXPECT_EQ(log, "abcd");
}

TEST_F(TimerTest, IgnoresAJumpOfTheCalendar) {
    work.hold(Timer::after(1000, note('a')));
    SystemTime::setCalendar(5'000'000);
    pass(999);
    EXPECT_EQ(log, "");
    EXPECT_EQ(SystemTime::now(), 5'000'999);
}

TEST_F(TimerTest, AShiftOfTheRunningTimeMovesEveryTickWithItAndKeepsTheCalendar) {
    SystemTime::setCalendar(5'000'000);
    const Milliseconds start = SystemTime::runningTime();
    Timer::after(100, note('a'));
    work.hold(Timer::every(50, note('b')));
    SystemTime::shift(1000);
    EXPECT_EQ(SystemTime::runningTime(), start + 1000);
    EXPECT_EQ(SystemTime::now(), 5'000'000);
    EXPECT_EQ(Timer::nextDue(), start + 1050);
    pass(49);
    EXPECT_EQ(log, "");
    pass(1);
    EXPECT_EQ(log, "b");
    pass(50);
    EXPECT_EQ(log, "bab");
    // The next b was due at start + 1150 and moves to start + 1120, which is 50 from the shifted
    // time.
    SystemTime::shift(-30);
    EXPECT_EQ(SystemTime::runningTime(), start + 1070);
    pass(49);
    EXPECT_EQ(log, "bab");
    pass(1);
    EXPECT_EQ(log, "babb");
}

TEST_F(TimerTest, CallsWaitForTheForeground) {
    Activity::whenActive(note('a'));
    Activity::setActive(false);
    Activity::whenActive(note('b'));
    Activity::whenActive(note('c'));
    EXPECT_EQ(log, "a");
    Activity::setActive(true);
    // Repeating the state must not run b and c again.
    Activity::setActive(true);
    EXPECT_EQ(log, "abc");
}

TEST(ChanceTest, RepeatsWithItsSeedAndCoversItsRange) {
    Chance::seed(7);
    const double first = Chance::random();
    double sum = 0;
    for (int i = 0; i < 10'000; ++i) {
        sum += Chance::between(2, 4);
    }
    EXPECT_NEAR(sum / 10'000, 3, 0.03);
    Chance::seed(7);
    EXPECT_EQ(Chance::random(), first);
}

TEST(ChanceTest, ASeedThatSkipsGoesOnWhereAsManyDrawsWouldHaveLeftIt) {
    Chance::seed(9);
    for (int i = 0; i < 25; ++i) {
        Chance::random();
    }
    EXPECT_EQ(Chance::draws(), 25);
    const double next = Chance::random();
    // Another seed first, so that skipping 25 draws has to rebuild the state rather than find it
    // still there.
    Chance::seed(3);
    Chance::seed(9, 25);
    EXPECT_EQ(Chance::draws(), 25);
    EXPECT_EQ(Chance::random(), next);
    EXPECT_EQ(Chance::draws(), 26);
}

TEST(ChanceTest, WhatIsOnlyShownDrawsApartFromTheRules) {
    Chance::seed(5);
    ShowChance::seed(5);
    const double rules = Chance::random();
    const double shown = ShowChance::random();
    EXPECT_NE(rules, shown) << "one seed gives the two sources other numbers";

    // However much is shown in between, the rules' next number stays where it was, and the other way round.
    Chance::seed(5);
    ShowChance::seed(5);
    for (int i = 0; i < 40; ++i) {
        ShowChance::between(-1, 1);
    }
    EXPECT_EQ(Chance::random(), rules);
    EXPECT_EQ(Chance::draws(), 1);
    EXPECT_EQ(ShowChance::draws(), 40);
    ShowChance::seed(5, 1);
    Chance::random();
    EXPECT_NE(ShowChance::random(), shown) << "a seed that skips goes on after the skipped";
    ShowChance::seed(5);
    EXPECT_EQ(ShowChance::random(), shown);
}

} // namespace
} // namespace skyrowan
