#include "playtest/Playtest.h"
#include "playtest/driver/TemporaryFolder.h"
#include "playtest/verbs/Verbs.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace skyrowan {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What the verb printed; any fault fails the test.
std::string play(const std::vector<std::string>& words) {
    std::ostringstream printed;
    EXPECT_EQ(runPlaytest(allVerbs(), words, {printed, printed}), 0) << printed.str();
    return printed.str();
}

TEST(BotTest, LetsTheFieldReshuffleWhenNoSwapThatItSeesCanCount) {
    // This map soon leaves no move but swaps of chips that do not pair, such as a drop item beside a line destroyer.
    // A swap that comes back holds off the reshuffle, so a bot that kept trying one would never see the field move.
    const std::string printed =
        play({"levels", "--random", "300", "--seed", "7", "--levels", "1035", "--bot", "random"});
    EXPECT_THAT(printed, HasSubstr("outcome lost"));
    EXPECT_THAT(printed, Not(HasSubstr("stall")));
}

TEST(BotTest, WaitsForTheEndOfAWonLevelAsLongAsItsChipsKeepFalling) {
    // With three colours nearly every fall makes a line, and the striped chips of the unused moves go on for a minute
    // and more.
    const TemporaryFolder folder;
    std::ofstream(folder / "glass.json") << R"([{"id": 20, "T": 2, "m": 26, "g": 30, "bC": 3, "c": "111111111",
        "s": [21000, 69500, 73000], "M": "I;b0;b0;b0;b0;b0;b0;b0;I|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0,d;b0,d;b0,d;b0;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0;b0,d;b0,d;b0,d;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|I;b0;b0;b0;b0;b0;b0;b0;I"}])";
    EXPECT_THAT(play({"levels", "--file", (folder / "glass.json").string(), "--seed", "3"}),
                testing::ContainsRegex("outcome won  moves [0-9]+ .* gameSeconds ([7-9][0-9]|[1-9][0-9][0-9])\\."));
}

} // namespace
} // namespace skyrowan
