/*
 * Gives a fixed schedule and chosen moments to the realm schedule's functions and compares the
 * blocks and runs they return. The game is not launched and no clock is read: time is an argument,
 * in milliseconds. Runs are a JSON list that startRun and endRun hand back, to be passed on to the
 * next call or to blocksAt, and a null result means that the request was refused.
 */
#include "game/player/save/RealmSchedule.h"

#include "engine/core/Json.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

constexpr Milliseconds DAY = 86'400'000;
// Has to equal the "epoch" in the schedule below, as the expected moments are counted from it.
constexpr Milliseconds EPOCH = 1'768'435'200'000;

const Value& schedule() {
    // In days: a cycle lasts 14; EES1 opens on day 0 with 2 of display and 3 of duration; STEES1
    // opens on day 9 for half a day.
    static const Value shipped = Json::parse(R"({"epoch": 1768435200000, "cycle": 1209600000, "realms": [
        {"key": "EES1", "kind": "extraServerEpisodes", "open": 0, "display": 172800000, "duration": 259200000,
         "levels": [14, 16], "checkPoints": [3, 6], "rewards": [300]},
        {"key": "STEES1", "kind": "singleTimerServerEpisodes", "open": 777600000, "duration": 43200000,
         "levels": [30, 32], "rewards": [200]}]})");
    return shipped;
}

// Lists the offers at a moment as "block:key", in the order of BLOCKS, for a player without runs.
std::vector<std::string> offered(Milliseconds now) {
    std::vector<std::string> keys;
    const Value blocks = RealmSchedule::blocksAt(schedule(), now);
    for (const char* block : RealmSchedule::BLOCKS) {
        for (const Value& slot : blocks[block].items()) {
            keys.push_back(std::string(block) + ":" + slot["data"][0]["d"]["k"].toString());
        }
    }
    return keys;
}

// The opening moment is included and the end is not. EES1 has 2 + 3 = 5 days, so it is there one
// millisecond before day 5 and gone at day 5; STEES1 is there at day 9.25 and gone at 9.5.
TEST(RealmSchedule, EachRealmIsOfferedFromItsOpeningForItsDisplayAndDurationInEveryCycle) {
    const struct {
        Milliseconds now;
        std::vector<std::string> expected;
    } cases[] = {
        {EPOCH - 1, {}},
        {EPOCH, {"questConditions:EES1"}},
        {EPOCH + 5 * DAY - 1, {"questConditions:EES1"}},
        {EPOCH + 5 * DAY, {}},
        {EPOCH + 9 * DAY + DAY / 4, {"singleTimerQuestConditions:STEES1"}},
        {EPOCH + 9 * DAY + DAY / 2, {}},
        {EPOCH + 14 * DAY + DAY, {"questConditions:EES1"}},
    };
    for (const auto& [now, expected] : cases) {
        EXPECT_EQ(offered(now), expected) << (now - EPOCH) / double(DAY);
    }
}

TEST(RealmSchedule, ARunCarriesItsOwnTimesAndASingleTimerStartsWhenItOpens) {
    // Day 15 is day 1 of the second cycle. The start "s" is 0 because no run was passed in.
    const Value extra = RealmSchedule::blocksAt(schedule(), EPOCH + 15 * DAY)["questConditions"][0]["data"][0]["d"];
    EXPECT_EQ(extra["ds"].toNumber(), double(EPOCH + 14 * DAY)) << "the second cycle opens 14 days later";
    EXPECT_EQ(extra["s"].toNumber(), 0);
    EXPECT_EQ(extra["dst"].toNumber(), 172800000);
    EXPECT_EQ(Json::write(extra["p"]), "[3,6]");
    const Value single =
        RealmSchedule::blocksAt(schedule(), EPOCH + 9 * DAY + 1)["singleTimerQuestConditions"][0]["data"][0]["d"];
    EXPECT_EQ(single["s"].toNumber(), double(EPOCH + 9 * DAY));
}

TEST(RealmSchedule, ARunBeginsOnceEndsForGoodAndComesBackInTheNextCycle) {
    const Milliseconds now = EPOCH + DAY;
    const Value started = RealmSchedule::startRun(schedule(), Value::list(), "EES1", now);
    // The entry keeps the key, the opening of its cycle, the start one day later (1768435200000 +
    // 86400000) and whether it has ended.
    ASSERT_EQ(Json::write(started), R"([{"k":"EES1","o":1768435200000,"s":1768521600000,"e":false}])");
    const Value again = RealmSchedule::startRun(schedule(), started, "EES1", now + DAY);
    EXPECT_EQ(Json::write(again), Json::write(started)) << "a begun countdown keeps its start";
    EXPECT_EQ(RealmSchedule::blocksAt(schedule(), now, started)["questConditions"][0]["data"][0]["d"]["s"].toNumber(),
              double(now));

    const Value ended = RealmSchedule::endRun(schedule(), started, "EES1", now + DAY);
    // Without the runs the realm is still on offer at this moment, so its absence in the next
    // check comes from the ended run and not from the time.
    EXPECT_EQ(offered(now + DAY).size(), 1U);
    EXPECT_EQ(RealmSchedule::blocksAt(schedule(), now + DAY, ended)["questConditions"].size(), 0U);
    EXPECT_TRUE(RealmSchedule::startRun(schedule(), ended, "EES1", now + DAY).isNull()) << "an ended run stays so";
    // The ended entry carries the opening of the first cycle, so it does not block the realm on
    // day 15, in the second.
    EXPECT_EQ(RealmSchedule::blocksAt(schedule(), now + 14 * DAY, ended)["questConditions"].size(), 1U);

    // Day 29 is in the third cycle, two after the ended run, so that entry goes and the new one
    // stands alone.
    const Value later = RealmSchedule::startRun(schedule(), ended, "EES1", now + 28 * DAY);
    EXPECT_EQ(later.size(), 1U) << "the entries of cycles before the last are dropped";
}

TEST(RealmSchedule, RunsThatDoNotHoldAreRefusedAndASingleTimerCountsFromItsOpening) {
    const Value none = Value::list();
    // Day 6 is past the five days of EES1; the next check asks a millisecond before the first
    // cycle.
    EXPECT_TRUE(RealmSchedule::startRun(schedule(), none, "EES1", EPOCH + 6 * DAY).isNull());
    EXPECT_TRUE(RealmSchedule::endRun(schedule(), none, "EES1", EPOCH - 1).isNull());
    EXPECT_TRUE(RealmSchedule::startRun(schedule(), none, "AES1", EPOCH + DAY).isNull()) << "not in this schedule";
    EXPECT_FALSE(RealmSchedule::isScheduled(schedule(), "AES1"));
    const Value single = RealmSchedule::startRun(schedule(), none, "STEES1", EPOCH + 9 * DAY + 7);
    // Begun 7 milliseconds late, the run still counts from the opening, so a late start gains no
    // time.
    EXPECT_EQ(single[0]["s"].toNumber(), double(EPOCH + 9 * DAY));
}

} // namespace
} // namespace skyrowan
