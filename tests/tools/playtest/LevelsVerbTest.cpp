#include "playtest/verbs/LevelsVerb.h"
#include "engine/core/Json.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Driver.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

/// What a play's line tells of the game, without the CPU time that it took.
std::string gameOf(const ChildProcess::Outcome& outcome) {
    const Value line = Json::parse(Json::write(outcome.result));
    line.erase("cpuSeconds");
    return Json::write(line) + Json::write(Value(outcome.faults));
}

using PlayOf = std::function<LevelsVerb::Play(int index)>;

std::vector<std::string> sharedPlays(const ValueList& levels, int perLevel, const PlayOf& playOf) {
    std::vector<std::string> lines;
    LevelsVerb::playLevels(levels, perLevel, 1, {.boot = Boot::Nothing}, playOf,
                           [&](int, const ChildProcess::Outcome& outcome) { lines.push_back(gameOf(outcome)); });
    return lines;
}

std::vector<std::string> freshLaunches(const ValueList& levels, int perLevel, const PlayOf& playOf) {
    std::vector<std::string> lines;
    ChildProcess::runAll(
        std::ssize(levels) * perLevel, 3,
        [&](int index) {
            const DriverOptions options{.boot = Boot::Nothing, .seed = playOf(index).seed};
            return LevelsVerb::play(levels[index / perLevel], options, playOf(index).how);
        },
        [&](int, const ChildProcess::Outcome& outcome) { lines.push_back(gameOf(outcome)); });
    return lines;
}

TEST(LevelsVerbTest, GamesThatShareALaunchPlayAsFreshLaunchesWithTheirOwnSavesAndSeeds) {
    // The levels share the launch as far as the save is read, and each level's plays share the rest of it. Winning
    // level 6 ends its episode and moves the save on, so a level or a play that met what the one before it left would
    // start elsewhere. The seeds lie far apart, and so do the running times that they start the host at; the second
    // level's first seed is not the one that the launch was made with.
    const ValueList levels = LevelsVerb::readLevels("", "6-7", {});
    const std::uint32_t seeds[] = {5, 77'000'123, 31};
    constexpr int PER_LEVEL = std::size(seeds);
    for (const int perLevel : {PER_LEVEL, 1}) {
        SCOPED_TRACE(perLevel);
        const PlayOf playOf = [&](int index) {
            return LevelsVerb::Play{.seed = seeds[(index + index / perLevel) % PER_LEVEL],
                                    .how = {.boosters = index % 2 * 2}};
        };
        const std::vector<std::string> launched = freshLaunches(levels, perLevel, playOf);
        ASSERT_EQ(launched.size(), levels.size() * perLevel);
        EXPECT_THAT(launched[0], testing::HasSubstr("\"outcome\":\"won\""));
        EXPECT_EQ(sharedPlays(levels, perLevel, playOf), launched);
    }
}

TEST(LevelsVerbTest, EachPlayOfASharedLaunchTellsOnlyOfItsOwnFaults) {
    // Every chip that comes into the second level is red, so after the first swap it goes on matching by itself. It
    // is the last of its launch's group, so its play runs in the process that made the copies for the others.
    ValueList levels = LevelsVerb::readLevels("", "6", {});
    levels.push_back(Json::parse(R"({"id": 7, "T": 1, "m": 10, "bC": 3, "c": "111111111",
        "cP": {"b1": 100, "d": {"P": {"b1": 1}}}, "s": [1000, 2000, 3000],
        "M": "b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0"})"));
    for (const int perLevel : {1, 2}) {
        SCOPED_TRACE(perLevel);
        std::vector<ChildProcess::Outcome> outcomes;
        LevelsVerb::playLevels(
            levels, perLevel, 1, {.boot = Boot::Nothing},
            [](int index) { return LevelsVerb::Play{.seed = static_cast<std::uint32_t>(index + 1)}; },
            [&](int, const ChildProcess::Outcome& outcome) { outcomes.push_back(outcome); });
        ASSERT_EQ(outcomes.size(), 2 * perLevel);
        for (int play = 0; play < 2 * perLevel; ++play) {
            const bool isRed = play >= perLevel;
            EXPECT_EQ(outcomes[play].result["outcome"].toString() == "fault", isRed) << play;
            const testing::Matcher<std::vector<std::string>> faults =
                isRed ? testing::Matcher<std::vector<std::string>>(
                            testing::ElementsAre(testing::StartsWith("endless cascade:")))
                      : testing::IsEmpty();
            EXPECT_THAT(outcomes[play].faults, faults) << play;
        }
    }
}

} // namespace
} // namespace skyrowan
