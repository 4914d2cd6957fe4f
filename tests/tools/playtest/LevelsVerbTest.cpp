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

TEST(LevelsVerbTest, CopiesOfALaunchedGamePlayAsFreshLaunchesWithTheirOwnSeeds) {
    // Winning level 6 ends its episode and moves the save on, so a copy that met what the one before it left would
    // start elsewhere. The seeds lie far apart, and so do the running times that they start the host at.
    const ValueList levels = LevelsVerb::readLevels("", "6", {});
    const std::uint32_t seeds[] = {5, 77'000'123, 31};
    constexpr int PER_LEVEL = std::size(seeds);
    const auto playOf = [&](int index) {
        return LevelsVerb::Play{.seed = seeds[index % PER_LEVEL], .how = {.boosters = index % 2 * 2}};
    };
    const DriverOptions options{.boot = Boot::Nothing};
    std::vector<std::string> copied;
    LevelsVerb::playLevels(levels, PER_LEVEL, 1, options, playOf,
                           [&](int, const ChildProcess::Outcome& outcome) { copied.push_back(gameOf(outcome)); });
    std::vector<std::string> launched;
    ChildProcess::runAll(
        PER_LEVEL, 3,
        [&](int index) {
            DriverOptions own = options;
            own.seed = playOf(index).seed;
            return LevelsVerb::play(levels[index / PER_LEVEL], own, playOf(index).how);
        },
        [&](int, const ChildProcess::Outcome& outcome) { launched.push_back(gameOf(outcome)); });
    ASSERT_EQ(launched.size(), PER_LEVEL);
    EXPECT_THAT(launched[0], testing::HasSubstr("\"outcome\":\"won\""));
    EXPECT_EQ(copied, launched);
}

} // namespace
} // namespace skyrowan
