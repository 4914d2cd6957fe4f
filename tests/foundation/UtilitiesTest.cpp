/*
 * Checks helpers for logging, random numbers, text, arrays, key lookups, versions, JSON layout and
 * Base64 against exact results. Several tests run a table in which the rows hold edge cases, so a
 * changed rule shows up as one failing row. The shuffle tests seed the shared Chance, and the test
 * of the zero seed relaunches SystemTime, so neither depends on what ran before it.
 */
#include "engine/core/Json.h"
#include "engine/time/Chance.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "foundation/MathRandom.h"
#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/Base64.h"
#include "foundation/utils/Mathf.h"
#include "foundation/utils/ObjectUtils.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/VersionUtil.h"
#include "foundation/utils/formatJSON.h"

#include <gmock/gmock.h>
#include <optional>

namespace skyrowan {
namespace {

using testing::ElementsAre;

TEST(Log, JoinsArgumentsAndNamesLevelAndChannel) {
    std::vector<std::string> lines;
    const Log::Observer observer([&](auto message, auto level, auto channel) {
        lines.push_back(fmt::format("{}|{}|{}", level, channel, message));
    });
    Log::log("Bank", std::string("x"), 3);
    // The null argument is joined as an empty text but keeps its separators, hence the two spaces
    // between a and b in the expected line.
    Log::error("a", nullptr, "b");
    Log::chwarning(Log::CH_OBB);
    Log::audio(0.5, true);
    Log::logTemp();
    EXPECT_THAT(lines,
                ElementsAre("log||Bank x 3", "error||a  b", "warn|Obb|", "info|Audio|0.5 true", "info||[TEMP] "));
}

TEST(Log, AnObserverHearsWhileItLastsEvenWhenAnotherEndsAsItHears) {
    std::vector<std::string> heard;
    // Declared outside the block because the ending observer resets it from within a message, and
    // because it must be empty by then without the block's help.
    std::optional<Log::Observer> first;
    {
        const Log::Observer second(
            [&](auto message, auto, auto) { heard.push_back("second " + std::string(message)); });
        first.emplace([&](auto message, auto, auto) { heard.push_back("first " + std::string(message)); });
        // Registered last, so it hears "a" after the other two: first has already noted "a" when
        // it is reset and misses "b". Ending an observer during delivery must not disturb the
        // round that is running.
        const Log::Observer ending([&](auto, auto, auto) { first.reset(); });
        Log::log("a");
        Log::log("b");
    }
    // The observers of the block are gone here, so "c" must reach nobody.
    Log::log("c");
    EXPECT_THAT(heard, ElementsAre("second a", "first a", "second b"));
}

TEST(MathRandom, FollowsThePublishedSequence) {
    const auto random = make<MathRandom>(5489);
    // nextInt drops the top bit of the 32-bit draw before it takes the remainder, so the first
    // draw 3499211612 gives 1351727964.
    EXPECT_EQ(random->nextInt(1u << 31), 3499211612u - (1u << 31));
    // A limit of 0 answers 0 instead of dividing by it, yet still uses up the second draw: the
    // next line expects the third number of the sequence, 3890346734, which gives 86.
    EXPECT_EQ(random->nextInt(0), 0);
    EXPECT_EQ(random->nextInt(1000), (3890346734u - (1u << 31)) % 1000);
    // nextDouble keeps the low 24 bits of one draw and divides them by 2^24, so the result stays
    // below 1.
    EXPECT_EQ(random->nextDouble(), (3586334585u & 0xFFFFFF) / 16777216.0);

    // getSeed still returns 5489 after the draws, so this restarts the sequence. The loop then
    // takes 9999 draws, one for each nextFloat, and the last check reads the 10000th.
    random->setSeed(random->getSeed());
    for (int draw = 1; draw < 10000; ++draw) {
        random->nextFloat();
    }
    EXPECT_EQ(random->nextInt(1u << 31), 4123659995u - (1u << 31));
}

TEST(MathRandom, OnlyTheFirstSeedOfZeroMeansTheRunningTime) {
    // From a launch of its own, whatever running time the tests before it have reached.
    SystemTime::launch();
    SystemTime::advanceTo(777);
    const auto random = make<MathRandom>();
    EXPECT_EQ(random->getSeed(), 777u);
    // Here 0 is a seed like another; only the constructor's default was replaced by the running
    // time of 777.
    random->setSeed(0);
    EXPECT_EQ(random->nextInt(1u << 31), 2357136044u - (1u << 31));
}

TEST(StringUtils, Formats) {
    // The rows pin down the edges. A minus sign does not count towards the width and longer
    // numbers are not cut. 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and only the
    // first SS is filled in. Without HH the minutes take in the hours, so 7265 gives 121:05. A
    // replacement that contains the search text is not replaced again.
    const std::pair<std::string, const char*> cases[] = {
        {StringUtils::dividePerGrade("1234567"), "1 234 567"},
        {StringUtils::dividePerGrade("123456", ","), "123,456"},
        {StringUtils::dividePerGrade(""), ""},
        {StringUtils::int2String(-5, 3), "-005"},
        {StringUtils::int2String(123, 2), "123"},
        {StringUtils::getTimeString(90061, "dd HH:MM:SS SS"), "1 01:01:01 SS"},
        {StringUtils::getTimeString(7265, "MM:SS"), "121:05"},
        {StringUtils::trim(" a , b,\tc "), "a,b,\tc"},
        {StringUtils::replaceAll("{p}/{P}/{p}", "{p}", "{p}x"), "{p}x/{P}/{p}x"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(ArrayUtils, ShufflesKeepEveryElement) {
    const std::vector<int> sorted = {1, 2, 3, 4, 5, 6, 7, 8};
    Chance::seed(1);
    auto first = sorted;
    auto second = sorted;
    ArrayUtils::shuffle(first);
    ArrayUtils::shuffleVector(second);
    for (const auto& shuffled : {first, second}) {
        // Holds for the seed set above; another seed could by chance leave the order as it was.
        EXPECT_NE(shuffled, sorted);
        EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
    }
    EXPECT_EQ(ArrayUtils::shuffle(Value::list()).size(), 0u);
}

// The shuffles as they were first written, moving the elements themselves: a shuffle must keep every draw and every
// resulting order, since bot plays and replays are compared by them.
std::vector<std::string> movedOneByOne(std::vector<std::string> list, bool toTheEnd) {
    // Relies on Chance::random() staying below 1, since an index equal to the size would lie past
    // the last element.
    const auto position = [&] { return static_cast<std::size_t>(Chance::random() * static_cast<double>(list.size())); };
    // The target counts in the list after the removal. It is drawn from the full size, so its
    // highest value, size - 1, means appending.
    const auto move = [&](std::size_t source, std::size_t target) {
        std::string element = std::move(list[source]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(source));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(target), std::move(element));
    };
    // Moving to the end takes one draw a round, even for a single element; the other way takes two
    // draws a round and none for a list shorter than two.
    for (std::size_t round = 0; (toTheEnd || list.size() > 1) && round < list.size(); ++round) {
        // The source is drawn in a statement of its own, so it always comes before the target's
        // draw.
        const std::size_t source = position();
        move(source, toTheEnd ? list.size() - 1 : position());
    }
    return list;
}

TEST(ArrayUtils, ShufflesDrawAndOrderAsMovingEachElementWould) {
    for (const std::size_t size : {0u, 1u, 2u, 5u, 40u}) {
        std::vector<std::string> sorted;
        for (std::size_t i = 0; i < size; ++i) {
            sorted.push_back("element " + std::to_string(i));
        }
        for (const bool toTheEnd : {true, false}) {
            for (const unsigned seed : {1u, 7u, 12345u}) {
                Chance::seed(seed);
                const auto expected = movedOneByOne(sorted, toTheEnd);
                // One more draw after the shuffle shows how far the generator has moved; the same
                // number below proves that both took equally many draws.
                const double nextExpected = Chance::random();
                Chance::seed(seed);
                auto shuffled = sorted;
                if (toTheEnd) {
                    ArrayUtils::shuffle(shuffled);
                } else {
                    ArrayUtils::shuffleVector(shuffled);
                }
                EXPECT_EQ(shuffled, expected) << size << " " << toTheEnd << " " << seed;
                EXPECT_EQ(Chance::random(), nextExpected) << size << " " << toTheEnd << " " << seed;
            }
        }
    }
}

TEST(ArrayUtils, SortsOnFields) {
    const ValueList results = Json::parse(R"([{"l": 10, "n": "b"}, {"l": 9, "n": "C"}, {"l": 10, "n": "a"}])").items();
    const auto order = [&](const std::vector<std::string>& fields, unsigned options) {
        std::string names;
        for (const Value& result : ArrayUtils::sortOnVector(results, fields, options)) {
            names += result["n"].toString();
        }
        return names;
    };
    // 9 comes before 10 as a number, and the two records with 10 keep their given order, b before
    // a. As text, in the next check, "10" comes before "9".
    EXPECT_EQ(order({"l"}, ArrayUtils::NUMERIC), "Cba");
    EXPECT_EQ(order({"l", "n"}, 0), "abC");
    EXPECT_EQ(order({"n"}, ArrayUtils::CASEINSENSITIVE | ArrayUtils::DESCENDING), "Cba");
}

TEST(ObjectUtils, ReadsAndSwapsByKey) {
    const Value a = Json::parse(R"({"x": 1, "y": 2, "z": null})");
    const Value b = Json::parse(R"({"x": 3, "y": 4})");
    // The values are const, yet the swap shows in both: a Value is a handle to a shared map, and
    // const protects only the handle.
    ObjectUtils::swapObjectsProperties(a, b, {"x"});
    EXPECT_EQ(Json::write(Value::list({a, b})), R"([{"x":3,"y":2,"z":null},{"x":1,"y":4}])");
    EXPECT_TRUE(ObjectUtils::getValueByKey(a, "missing") == 0);
    EXPECT_TRUE(ObjectUtils::getValueByKey(a, "z").isNull());
    EXPECT_FALSE(ObjectUtils::objectToDictionary(a) == a);
}

TEST(Mathf, ClampsByTheMaximumFirstAndRoundsRandomNumbers) {
    EXPECT_EQ(Mathf::clamp(0, 9, 1), 1);
    // The maximum is the second argument and is tested first. With crossed bounds 5 exceeds 2 and
    // 2 is returned, without being raised to the minimum of 7.
    EXPECT_EQ(Mathf::clamp(5, 2, 7), 2);
    EXPECT_TRUE(Mathf::isOdd(-3));
    std::set<double> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        // The last argument is the number of decimals. 200 draws leave practically no chance of
        // missing one of the three values.
        drawn.insert(Mathf::randRange(1, 1.2, 1));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 1.1, 1.2));
}

TEST(VersionUtil, ComparesNumberByNumber) {
    // Parts compare as numbers, so 10 beats 4.4 and 01 equals 1. When the shared parts are equal
    // the longer version is greater, unless zeroExtend fills the shorter with zeros. A part that
    // is no number gives no answer, which isCurrentVersionGOE reports as false.
    const std::tuple<const char*, const char*, std::optional<int>> cases[] = {
        {"10", "4.4", 1}, {"4.4", "4.4.0", -1}, {"1.0", "1", 1}, {"01.2", "1.2", 0}, {"4.x", "4", {}}, {"4", "", {}},
    };
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(VersionUtil::versionCompare(first, second), expected) << first << " against " << second;
    }
    EXPECT_EQ(VersionUtil::versionCompare("4.4", "4.4.0", {.zeroExtend = true}), 0);
    EXPECT_TRUE(VersionUtil::isCurrentVersionGOE("4", "4"));
    EXPECT_FALSE(VersionUtil::isCurrentVersionGOE("4.x", "4"));
}

TEST(FormatJSON, IndentsAllButTextsEmptyContainersAndListsOfWholeNumbers) {
    EXPECT_EQ(formatJSON(R"({"a":[1,2],"b":{}})"), "{\n\t\"a\": [1,2],\n\t\"b\": {}\n}");
    // With false the indent is two spaces instead of a tab. The outer list is broken up since it
    // holds more than whole numbers, and the brackets and commas inside the text stay untouched.
    EXPECT_EQ(formatJSON(R"([[],-1,"\"{,}: [ ]"])", false), "[\n  [],\n  -1,\n  \"\\\"{,}: [ ]\"\n]");
}

TEST(Base64, DecodesLeniently) {
    EXPECT_EQ(Base64::encode("ab"), "YWI=");
    // Line breaks and spaces are skipped, decoding stops at a complete padding, a "=" that comes
    // too early is ignored, and a single leftover character, too short for a byte, is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"YW\n Jj", "abc"}, {"YQ==YWJj", "a"}, {"=Y=WI=", "ab"}, {"YWJjY", "abc"}, {"!", ""},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Base64::decode(text), bytes) << text;
    }
}

} // namespace
} // namespace skyrowan
