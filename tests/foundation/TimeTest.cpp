/*
 * Checks durations, calendar days, ISO dates and the countdown timer against a clock set by hand.
 * SystemTime::setCalendar() fixes the current moment and the local offset, so the date tests call
 * it before anything that depends on either. The timer tests move the running time instead and
 * record the timer's events as texts, in the order in which they arrive.
 */
#include "engine/time/SystemTime.h"
#include "foundation/time/ExtendedTimer.h"
#include "foundation/time/ISODateUtil.h"
#include "foundation/time/TimeUtil.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

using testing::ElementsAre;

constexpr Milliseconds HOUR = 3'600'000;
/// 5 March 2019, 00:00 UTC.
constexpr Milliseconds MARCH_5 = 1'551'744'000'000;

// 3725 is 1 * 3600 + 2 * 60 + 5. Without hours the rest is not carried into the minutes, hours may
// grow past two digits, and fractions are cut off. The second argument of numberToString() is a
// least width, filled with zeros.
TEST(TimeUtil, WritesDurations) {
    EXPECT_EQ(TimeUtil::secondsToTimecode(3725), "01:02:05");
    EXPECT_EQ(TimeUtil::secondsToTimecode(3725, TimeUtil::MMSS), "02:05");
    EXPECT_EQ(TimeUtil::secondsToTimecode(360000), "100:00:00");
    EXPECT_EQ(TimeUtil::secondsToTimecode(59.9), "00:00:59");
    EXPECT_EQ(ISODateUtil::numberToString(7, 1), "7");
    EXPECT_EQ(ISODateUtil::numberToString(7, 3), "007");
    EXPECT_EQ(ISODateUtil::numberToString(50, 3), "050");
}

TEST(TimeUtil, TodayIsTheLocalDay) {
    SystemTime::setCalendar(MARCH_5 + HOUR + 1, -5 * HOUR);
    // At an offset of -5 hours, 01:00 UTC on 5 March is still 20:00 on the 4th. That local day
    // began at 05:00 UTC on the 4th, 19 hours before MARCH_5. The extra millisecond shows that the
    // current timestamp is rounded up to a full second.
    const double localMidnight = (MARCH_5 - 19 * HOUR) / 1000.0;
    EXPECT_EQ(TimeUtil::getCurrentTimestampSec(), (MARCH_5 + HOUR) / 1000 + 1);
    EXPECT_TRUE(TimeUtil::isToday({}, localMidnight));
    EXPECT_FALSE(TimeUtil::isToday({}, localMidnight - 1));
    EXPECT_FALSE(TimeUtil::isToday(Date(MARCH_5 + 5 * HOUR), localMidnight));
    EXPECT_FALSE(TimeUtil::isToday({}));
}

TEST(ISODateUtil, WritesAndReadsLocalTime) {
    SystemTime::setCalendar(MARCH_5, 2 * HOUR);
    // 05:04:09.045 UTC, which is 07:04 at the offset of two hours. The text carries local time in
    // spite of its Z, and is read back the same way.
    const Milliseconds moment = MARCH_5 + 5 * HOUR + 249'045;
    EXPECT_EQ(ISODateUtil::dateToISODate(Date(moment)), "2019-03-05T07:04:09.045Z");
    EXPECT_EQ(ISODateUtil::ISODateToMilliseconds("2019-03-05T07:04:09.045Z"), moment);
    EXPECT_EQ(ISODateUtil::millisecondsToISODate(NOT_A_NUMBER), "1970-01-01T02:00:00.000Z");
    EXPECT_EQ(ISODateUtil::ISODateToMilliseconds(""), 0);

    // Fields out of range carry over: month 13 of 2019 is January 2020, its day 32 is 1 February,
    // and hour 25 leads to 01:00 on the 2nd. The x counts as 0, and ".5" means 5 milliseconds, not
    // half a second. Month 0 and day 0 count backwards in the same way.
    const std::pair<const char*, const char*> cases[] = {
        {"2019-03-05", "2019-03-05T00:00:00.000Z"},
        {"2019-13-32T25:x:30.5Z+1", "2020-02-02T01:00:30.005Z"},
        {"T10:20", "1970-01-01T10:20:00.000Z"},
        {"2020-00-00", "2019-11-30T00:00:00.000Z"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ISODateUtil::dateToISODate(ISODateUtil::ISODateToDate(text)), expected);
    }
    EXPECT_GT(ISODateUtil::ISODateToDate("2147483647-2147483647-2147483647T2147483647"), Date::now());
}

TEST(ISODateUtil, CountsDaysByTheServersClock) {
    SystemTime::setCalendar(MARCH_5, 0);
    constexpr double SERVER_NOW = MARCH_5 / 1000.0;
    // Only full days count: one second short of four days gives 3, and half a day ahead gives 0.
    // An empty date gives -1.
    EXPECT_EQ(ISODateUtil::getDaysAfterDate("2019-03-01T00:00:01.000Z", SERVER_NOW), 3);
    EXPECT_EQ(ISODateUtil::getDaysAfterDate("2019-03-05T12:00", SERVER_NOW), 0);
    EXPECT_EQ(ISODateUtil::getDaysAfterDate("", SERVER_NOW), -1);
}

class ExtendedTimerTest : public testing::Test {
protected:
    // A running timer outlives the test, and its listeners speak to this one.
    ~ExtendedTimerTest() override {
        if (timer) {
            timer->destroy();
        }
    }

    void start(int seconds, bool repeat = false) {
        timer = make<ExtendedTimer>(seconds, repeat);
        // The listeners are added before init(), so that no event of the countdown is lost.
        timer->addEventListener(ExtendedTimer::TIME_UPDATED,
                                callback([this] { events.push_back(std::to_string(timer->fullSecondsLeft())); }));
        timer->addEventListener(ExtendedTimer::TIME_EPLASED, callback([this] { events.push_back("end"); }));
        timer->init();
    }

    static void pass(Milliseconds duration) {
        for (Milliseconds passed = 0; passed < duration; passed += 100) {
            SystemTime::advanceTo(SystemTime::runningTime() + 100);
        }
    }

    Ref<ExtendedTimer> timer;
    std::vector<std::string> events;
};

// What is told is the full seconds left, so 2.9 already reads as 2 and the end comes once less
// than a second remains. The second init() must not make the events come twice.
TEST_F(ExtendedTimerTest, CountsDownOnceEvenWhenStartedTwice) {
    start(3);
    timer->init();
    pass(5000);
    EXPECT_THAT(events, ElementsAre("2", "1", "0", "end"));
}

// After its end a repeating timer tells "end" on each further tick, without another update, until
// it gets a new time.
TEST_F(ExtendedTimerTest, RepeatsItsEndUntilItIsSetAnew) {
    start(1, true);
    pass(200);
    timer->setSecondsTime(3726);
    pass(100);
    EXPECT_THAT(events, ElementsAre("0", "end", "end", "3725"));
    EXPECT_EQ(timer->getTimeString("HH:MM:SS"), "01:02:05");
    EXPECT_EQ(timer->getTimeString("MM:SS"), "02:05");
}

TEST_F(ExtendedTimerTest, PausedTimeDoesNotCountButMissedTicksDo) {
    start(60);
    timer->pause();
    pass(5000);
    timer->unpause();
    timer->addSecondsTime(10);
    // One jump of 20.5 seconds takes 60 + 10 down to 49.5. It is told once, as 49, and not once
    // for each second passed over.
    SystemTime::advanceTo(SystemTime::runningTime() + 20'500);
    timer->destroy();
    pass(2000);
    EXPECT_THAT(events, ElementsAre("49"));
}

TEST_F(ExtendedTimerTest, AListenerOfTheEndMayStartItAgain) {
    start(1);
    // Runs after the listener from start() has noted "end". The restart happens during that
    // dispatch, and the next tick finds 8.9 seconds left.
    timer->addEventListener(ExtendedTimer::TIME_EPLASED, callback([this] { timer->init(9); }));
    pass(200);
    EXPECT_THAT(events, ElementsAre("0", "end", "8"));
}

} // namespace
} // namespace skyrowan
