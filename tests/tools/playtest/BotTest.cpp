#include "engine/core/Json.h"
#include "playtest/Playtest.h"
#include "playtest/driver/TemporaryFolder.h"
#include "playtest/verbs/Verbs.h"

#include <gmock/gmock.h>

#include <algorithm>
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

TEST(BotTest, RandomMapsThatOnceStalledArePlayedToTheirEnd) {
    const struct {
        const char* maps;
        const char* seed;
        const char* level;
        const char* why;
    } cases[] = {
        // Soon no move is left but swaps of chips that do not pair, such as a drop item beside a line destroyer. A
        // swap that comes back holds off the reshuffle, so a bot that kept trying one never saw the field move.
        {"300", "7", "1035", "a bot that tries swaps in vain"},
        // An ember lands when the turn has already gone idle, and nothing changed state to bring the next turn.
        {"2000", "7", "2720", "an ember that lands on an idle field"},
        // A mould takes in a ball after a reshuffle while a striped chip and a wrapped one are swapped; they fall
        // apart, and the pairing that the next pass finds gave the striped chip a blast more in every pass.
        {"1600", "35", "1423", "a mould beside three booster generators"},
    };
    for (const auto& [maps, seed, level, why] : cases) {
        const std::string printed =
            play({"levels", "--random", maps, "--seed", seed, "--levels", level, "--bot", "random"});
        EXPECT_THAT(printed, HasSubstr("outcome lost")) << why;
        EXPECT_THAT(printed, Not(HasSubstr("stall"))) << why;
    }
}

TEST(BotTest, RandomMapsArePlayedToTheirEndWithoutAFaultOrALeak) {
    const std::string printed = play({"levels", "--random", "36", "--seed", "11", "--jobs", "6", "--bot", "random"});
    EXPECT_THAT(printed, Not(HasSubstr("fault")));
    EXPECT_THAT(printed, testing::ContainsRegex("level 1035  seed 11  outcome (won|lost)"));
}

TEST(BotTest, WaitsForTheEndOfAWonLevelAsLongAsItsChipsKeepFalling) {
    // With three colours nearly every fall makes a line, and the striped chips of the unused moves go on for more than
    // the minute after which a bot that waits for a turn would call it a stall.
    const TemporaryFolder folder;
    std::ofstream(folder / "glass.json") << R"([{"id": 20, "T": 2, "m": 26, "g": 30, "bC": 3, "c": "111111111",
        "s": [21000, 69500, 73000], "M": "I;b0;b0;b0;b0;b0;b0;b0;I|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0,d;b0,d;b0,d;b0;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0;b0,d;b0,d;b0,d;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|I;b0;b0;b0;b0;b0;b0;b0;I"}])";
    EXPECT_THAT(
        play({"levels", "--file", (folder / "glass.json").string(), "--seed", "3"}),
        testing::ContainsRegex("outcome won  moves [0-9]+ .* gameSeconds (6[1-9]|[7-9][0-9]|[1-9][0-9][0-9])\\."));
}

TEST(BotTest, SkipsATutorialStepWhoseSwapTheBoardDoesNotTake) {
    // Level 2 has the striped chip's step, which shows a swap on a board of its own; here that swap matches nothing.
    const TemporaryFolder folder;
    // Columns from the left, each from the bottom: no line anywhere, and the step's swap makes none.
    std::ofstream(folder / "other.json")
        << R"([{"id": 2, "T": 1, "m": 6, "bC": 6, "c": "111111111", "s": [100, 200, 300],
        "M": "b1;b3;b5;b1;b3;b5;b1;b3;b5|b2;b4;b6;b2;b4;b6;b2;b4;b6|b3;b5;b1;b3;b5;b1;b3;b5;b1|b4;b6;b2;b4;b6;b2;b4;b6;b2|b5;b1;b3;b5;b1;b3;b5;b1;b3|b6;b2;b4;b6;b2;b4;b6;b2;b4|b1;b3;b5;b1;b3;b5;b1;b3;b5|b2;b4;b6;b2;b4;b6;b2;b4;b6|b3;b5;b1;b3;b5;b1;b3;b5;b1"}])";
    EXPECT_THAT(play({"levels", "--file", (folder / "other.json").string(), "--seed", "1"}),
                testing::ContainsRegex("level 2  seed 1  outcome (won|lost)"));
}

TEST(BotTest, CountsTheStarsOfAnEpisodesLastLevelAgainstItsOwnThresholds) {
    // Winning level 6 opens the next episode and moves the game on to level 7, whose thresholds are far lower. This
    // play scores between the second and the third threshold of level 6 (23000, 49500, 54000): two stars.
    const std::string printed = play({"levels", "--levels", "6", "--seed", "1", "--json"});
    const Value result = Json::parse(printed.substr(0, printed.find('\n')));
    ASSERT_EQ(result["outcome"].toString(), "won") << printed;
    ASSERT_LT(result["score"].toInt(), 54000) << "the case needs a score below the third threshold";
    const int expected = (result["score"].toInt() > 23000) + (result["score"].toInt() > 49500);
    EXPECT_EQ(result["stars"].toInt(), expected) << printed;
}

TEST(BotTest, TheVioletDragonChargesAgainFromTheColoursOfHerFirstLevel) {
    // After each action the dragon charges from her own colour, violet, so her level must have violet chips and room
    // enough to collect them: in some of these plays she acts twice.
    std::istringstream lines(play({"levels", "--levels", "61", "--plays", "6", "--json"}));
    int most = 0;
    for (std::string line; std::getline(lines, line);) {
        most = std::max(most, Json::parse(line)["helpers"].toInt());
    }
    EXPECT_GE(most, 2);
}

} // namespace
} // namespace skyrowan
