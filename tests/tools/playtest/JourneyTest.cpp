#include "playtest/Playtest.h"
#include "playtest/verbs/Verbs.h"

#include <gmock/gmock.h>

#include <sstream>

namespace skyrowan {
namespace {

using testing::ContainsRegex;

/// What the verb printed. Any fault of the game fails the test.
std::string play(const std::vector<std::string>& words) {
    std::ostringstream printed;
    EXPECT_EQ(runPlaytest(allVerbs(), words, {printed, printed}), 0) << printed.str();
    return printed.str();
}

TEST(JourneyTest, ANewPlayerGetsFromTheFirstLevelOverTheMapToTheSecond) {
    EXPECT_THAT(play({"journey", "--to-level", "2"}), ContainsRegex("level 1  outcome won.*level 2  outcome won"));
}

TEST(JourneyTest, TheGameBearsAMinuteOfRandomTouches) {
    EXPECT_THAT(play({"monkey", "--minutes", "1"}), ContainsRegex("touches [1-9][0-9]+  faults 0"));
}

} // namespace
} // namespace skyrowan
