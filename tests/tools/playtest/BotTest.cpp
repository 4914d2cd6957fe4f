#include "engine/core/Json.h"
#include "engine/host/HostOptions.h"
#include "playtest/driver/TemporaryFolder.h"
#include "playtest/verbs/LevelsVerb.h"
#include "playtest/verbs/TuneVerb.h"
#include "support/PlaytestApart.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace skyrowan {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What the verb printed; any fault fails the test.
std::string play(const std::vector<std::string>& words) {
    const auto [status, printed] = runPlaytestApart(words);
    EXPECT_EQ(status, 0) << printed;
    return printed;
}

/// What the verb printed for a list of levels in a file of its own, with these words after the file.
std::string playFile(std::string_view levels, std::vector<std::string> words) {
    const TemporaryFolder folder;
    std::ofstream(folder / "levels.json") << levels;
    words.insert(words.begin(), {"levels", "--file", (folder / "levels.json").string()});
    return play(words);
}

/// Random maps on which the random bot once stalled, as the generator of random maps then made them.
constexpr auto ONCE_STALLED =
    R"([{"id": 1035, "e": 1, "T": 2084, "m": 25, "s": [2000, 4000, 6000], "bC": 4, "l": "default", "tB": 8, "tI": 2, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "lE": {"tpd": [1, 2, 3, 4]}, "c": "315111511", "lC": {"tct": 3, "tcb": 2, "tsr": 0},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "b0;b0;Kc;w1,sp3;b0;b2,sp1;g1;b0;b0,sp1,sr0|b0,r;I;b0;C4;b0;C6;b0;e;b0,sp1,sr0|b0,sb8;b0;st5;b0;km;cv5,9;b0;khp,f;b0,q|lp1,sb8,r;mt0;b0,Z;C6;b0;ge1;Lc;b5,bnm3;b0|b0,Q;b0;b0;b0;b0;b0;b0;b0;b0|b0,r;M;b0;b0;b;b0;gbL;7;b0,z|b0;h2;C0;I;b0;b0;b0;b0;b0|lp3;Lc;mb4;b0;b0;v0,sp1;gt3,eb1;g0;st4|b0;h4;ge2;b0;d2;b0;b0;b0;gbL"},
    {"id": 2720, "e": 1, "T": 2084, "m": 12, "s": [2000, 4000, 6000], "bC": 6, "l": "default", "tB": 13, "tI": 1, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "lE": {"tpd": [1, 2, 3, 4]}, "c": "111311131", "lC": {"tmb": 3, "tsr": 0},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "b0;Kt;v2;b0;b0;O;khp;Pd2;b0|h1,r;b0;cv5,bnm3;ch4;b0;L;b0,j1_0;Pd3;b0|m5;d2;b0,Z;Kt;h3;b0;b0,j1_1;b0;h1|b0,r;l;b0;l;mb5,d;b0;b0,j1_2;v0;b0|b0,r;b0;Lc;b0;H;b0;b0,j1_3;b0;b0|cv1,r;b0;b0;ch6;v3;b0;b0,j1_4;b0;b0|F5;ge3;C2;b0;st2;Kt;b0;b0;b0,z|cv0;S;Lc;m5;b0;b0;ch1;mt0,prt;mb1|8;S;b0;F4;b0;lp0;g2;b0;b0"},
    {"id": 1423, "e": 1, "T": 2084, "m": 14, "s": [2000, 4000, 6000], "bC": 5, "l": "default", "tB": 12, "tI": 2, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "lE": {"tpd": [1, 2, 3, 4]}, "c": "131141453", "lC": {"tg": 4, "tlp": 3, "tf": 4, "tsr": 1},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "b0,r;b0,Z;b0;C4;Pd1;S;H;b0;b0|C5;g6;b0;F3;mt0,sp3;b0;b0;gt2;b0,q|b0;st2;b0;st1;H;ch0,9;gt3;cv6,sb5;b0|b0,r;b0;H;b0,Q;lp1;b0;gbT;b4;b0|b0;b0,eb11;gt1;b0;g2,bnm3;S;h3,bnm3;b0;P6|b0;lp3;ch5;lp5;b0;b0;gt2,sb12;7;b0|gt3;w6;b0;m;C5;b0;I;b0;d1|lp5;Lc;b0;h2;g2;b0;b0;b0;ch5|C3;g6;ch4,f;v5,9;cv1;b0;b0;B,p;b0,z"}])";

TEST(BotTest, RandomMapsThatOnceStalledArePlayedToTheirEnd) {
    const struct {
        const char* level;
        const char* seed;
        const char* why;
    } cases[] = {
        // Soon no move is left but swaps of chips that do not pair, such as a drop item beside a line destroyer. A
        // swap that comes back holds off the reshuffle, so a bot that kept trying one never saw the field move.
        {"1035", "7", "a bot that tries swaps in vain"},
        // An ember lands when the turn has already gone idle, and nothing changed state to bring the next turn.
        {"2720", "7", "an ember that lands on an idle field"},
        // A mould takes in a ball after a reshuffle while a striped chip and a wrapped one are swapped; they fall
        // apart, and the pairing that the next pass finds gave the striped chip a blast more in every pass.
        {"1423", "35", "a mould beside three booster generators"},
    };
    for (const auto& [level, seed, why] : cases) {
        const std::string printed = playFile(ONCE_STALLED, {"--seed", seed, "--levels", level, "--bot", "random"});
        EXPECT_THAT(printed, HasSubstr("outcome lost")) << why;
        EXPECT_THAT(printed, Not(HasSubstr("stall"))) << why;
    }
}

/// Random maps whose portals lift chips to where they fall back onto the entrance, over and over as lines form.
constexpr auto LIFTED_ROUND =
    R"([{"id": 2764, "e": 1, "T": 2084, "m": 15, "s": [2000, 4000, 6000], "bC": 4, "l": "default", "tB": 6, "tI": 2, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "lE": {"tpd": [1, 2, 3, 4]}, "c": "114111311", "lC": {"tnl": 3, "tsr": 2},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "b0,Z,r;O;a;gbL;km;b0,j1_0;b0,9c2;H;b0|b0;b0;h3;h3;w1,eb15;b0,j1_1;v4,bnm1;b0,z;b0|C6,r;8;H;st3;b0;b0,j1_2;O,sb8;ch1,p;ch1|b0;b0;b0;b4,f;b0,sp2;b0,j1_3;Kc,eb15;Pd3;b0|mt2;C3;ch5;ch6;b0;b0,j1_4;b0;mb2;m,sp2|b0,r;P6;b0;b0,sb10;b0;b0;g2;st6;mt3|b0;b0;b0;b0;h2;b0;b0;b0;b0|I;ge1;g0;H;F5;b0;b0;b0;b0|lp5,r;emh;b0;F3;st1;b0;b0;a;mb0"},
    {"id": 6427, "e": 1, "T": 2084, "m": 19, "s": [2000, 4000, 6000], "bC": 3, "l": "default", "tB": 6, "tI": 1, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "lE": {"tpd": [1, 2, 3, 4]}, "c": "315131311", "lC": {"tn": 4, "tsr": 2},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "b0;b0,sb10;b0;b0;b0;b0;b0;b0;b0|b0,r;H;b0;lp2;baf;b0;st4;F0;b0|b0;b0;b0,Q;mt0;mt3,sp1,sb7;em;H;v2;b0,sp1,sr0|mt4;b0;b0;mt6,bnm2,eb13;b0;mt4;b0,q;b0,j1_0;b0,sp1,sr0|b0,r;w6,d;Pd1;b0;b0;b0,Z;ch0;v1,j1_1;bhf|H;b0;Lc;S;C5;b0;b0;b0,j1_2;Pd2|b0,r;lp4;b0,sb12;b0;S;b0;b6,eb10;b0,j1_3;b0|N;cv4,bnm1;khpp;Pd3,9c2;cv0;b0;H;b0;b0|b0,r;b0;h2;b0,z;b0,sb8;b0;b0;d3,p;F6"}])";

TEST(BotTest, ChipsThatAPortalLiftsRoundAndRoundAsLinesFormComeToRest) {
    const struct {
        const char* level;
        const char* seed;
        const char* bot;
    } cases[] = {{"2764", "100002", "random"}, {"6427", "200001", "goal"}};
    for (const auto& [level, seed, bot] : cases) {
        const std::string printed = playFile(LIFTED_ROUND, {"--seed", seed, "--levels", level, "--bot", bot});
        EXPECT_THAT(printed, testing::ContainsRegex("outcome (won|lost)")) << level;
        EXPECT_THAT(printed, Not(HasSubstr("FAULT"))) << level;
    }
}

/// A random map of three colours whose portals lift chips from low in one column to high in another.
constexpr auto LIFTING_THREE_COLOURS =
    R"([{"id": 2288, "e": 1, "T": 32, "m": 30, "s": [2000, 4000, 6000], "bC": 3, "l": "default", "tB": 6, "tI": 3, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "c": "111511531", "lC": {"tlp": 1},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "b0;b0;P5;b0;b0;b0;H;b0;b0|b0,eb4,r;b0;b0,prt;b0;b0;lp4;lp1;b0;b0|b0;b0;lp4;b0;b0,prt;b0;b0;b0;b0|b0;b0;b0;b0,Q;lp1;b0,j1_0;b0;b0;P5|b0,r;b0;b0;b0;P5;b0,j1_1;I;b0;b0|b0;b0;lp0;b0;b0;b0,j1_2;lp4;b0,q;b0|b0,r;b0;b0;b0;b0;b0,j1_3;b0;b0;P5|b0;b0;b0,Z;lp4;b0,prt;b0;b0;b0;P5|b0;b0;b0;P5;lp3;b0;b0;b0,z;b0"}])";

TEST(BotTest, AWinWhoseBonusWouldCascadeForEverComesToItsResult) {
    // The pet is freed at the third move; the bonus's every volley of special chips then cascaded into more of them,
    // to the end of the bot's quarter of an hour.
    const std::string printed = playFile(LIFTING_THREE_COLOURS, {"--seed", "200001", "--levels", "2288"});
    EXPECT_THAT(printed, HasSubstr("outcome won  moves 3"));
    EXPECT_THAT(printed, Not(HasSubstr("FAULT")));
}

TEST(BotTest, RandomMapsArePlayedToTheirEndWithoutAFaultOrALeak) {
    const std::string printed = play({"levels", "--random", "36", "--seed", "11", "--jobs", "6", "--bot", "random"});
    EXPECT_THAT(printed, Not(HasSubstr("fault")));
    EXPECT_THAT(printed, testing::ContainsRegex("level 1035  seed 11  outcome (won|lost)"));
    // Some ask only for what their map holds, so even a random player wins some and plays the sequence after a win.
    EXPECT_THAT(printed, HasSubstr("outcome won"));
}

TEST(BotTest, WaitsForTheEndOfAWonLevelAsLongAsItsChipsKeepFalling) {
    // With three colours nearly every fall makes a line, and the striped chips of the unused moves go on for more than
    // the minute after which a bot that waits for a turn would call it a stall.
    constexpr auto glass = R"([{"id": 20, "T": 2, "m": 26, "g": 30, "bC": 3, "c": "111111111",
        "s": [21000, 69500, 73000], "M": "I;b0;b0;b0;b0;b0;b0;b0;I|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0,d;b0,d;b0,d;b0;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0,d;b0,f;b0,f;b0,f;b0,d;b0;b0|b0;b0;b0;b0,d;b0,d;b0,d;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|I;b0;b0;b0;b0;b0;b0;b0;I"}])";
    EXPECT_THAT(
        playFile(glass, {"--seed", "2"}),
        testing::ContainsRegex("outcome won  moves [0-9]+ .* gameSeconds (6[1-9]|[7-9][0-9]|[1-9][0-9][0-9])\\."));
}

TEST(BotTest, CallsAFieldThatGoesOnMatchingByItselfAnEndlessCascade) {
    // Every chip that comes in is red, so after the first swap each column that closes up makes a line again. A level
    // is refused for fixed weights of one colour, but not for weights that follow the goals, which give red alone here.
    const TemporaryFolder folder;
    std::ofstream(folder / "red.json") << R"([{"id": 5, "T": 1, "m": 10, "bC": 3, "c": "111111111",
        "cP": {"b1": 100, "d": {"P": {"b1": 1}}},
        "s": [1000, 2000, 3000], "M": "b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0"}])";
    const auto [status, printed] =
        runPlaytestApart({"levels", "--file", (folder / "red.json").string(), "--seed", "1"});
    EXPECT_NE(status, 0);
    EXPECT_THAT(printed, HasSubstr("outcome fault"));
    EXPECT_THAT(printed,
                HasSubstr("FAULT endless cascade: the field went on matching by itself for 600 s after move 1"));
    EXPECT_THAT(printed, Not(HasSubstr("stall")));
}

TEST(BotTest, WaitsForACascadeThatComesToRestAfterMoreThanAMinute) {
    // With two colours nearly every chip that comes in completes a line: after the random bot's third move on this seed
    // the field falls by itself for more than a minute, then comes to rest, and the bot plays on and wins.
    constexpr auto two = R"([{"id": 5, "T": 1, "m": 10, "bC": 2, "c": "111111111",
        "s": [1000, 2000, 3000], "M": "b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0"}])";
    const std::string printed = playFile(two, {"--seed", "1", "--bot", "random"});
    EXPECT_THAT(printed, HasSubstr("outcome won  moves 10"));
    EXPECT_THAT(printed, Not(HasSubstr("FAULT")));
}

TEST(BotTest, AWrappedChipWaitingForItsSecondBlastMakesNoLineThatCouldNotTakeItAway) {
    // After the first move three wrapped chips, spent once and waiting for the field to come to rest, stood in the
    // bottom row in a line of four with a striped chip. Each pass before the rest found the line again: the striped
    // chip fired up its column and a new one took its place, the column fell anew, and the field never came to rest.
    constexpr auto wrapped =
        R"([{"id": 1240, "e": 1, "T": 2084, "m": 15, "s": [2000, 4000, 6000], "bC": 4, "l": "default", "tB": 7, "tI": 2, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "lE": {"tpd": [1, 2, 3, 4]}, "c": "351111555", "lC": {"tl": 3, "tsr": 2},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "b0,r;b0;b0;w6;b0;b0;b0;b0;h4|b0,r;b0;b0;w6;b0;b0;b0;b0;h4|b0,r;b0;w6;w0;b0;b0;b0;b0;b0|h4,r;b0;b0;b0;w6;b0;b0;b0;w6|w4,r;b0;b0;w1;h4;b0;b0;b0;b0|b0,r;b0;b0;b0;b0;b0;b0;b0;b0|w3;b0;b0;b0;b0;b0;h5;b0;b0|b0,r;b0;h5;b0;b0;b0;b0;b0;b0|h0;b0;b0;b0;b0;b0;b0;h4;b0"}])";
    const std::string printed = playFile(wrapped, {"--seed", "12004", "--bot", "random"});
    EXPECT_THAT(printed, HasSubstr("outcome lost  moves 15"));
}

TEST(BotTest, AColourBombThatWasClearedBeforeItWentOffHoldsNoOtherBack) {
    // Colour bombs on a board of three colours: the goal bot meets the goals with its second move, and as the win's
    // sequence sets the bombs off, one that a blast had already cleared went off on its way out. It counted as blowing
    // for good, every other bomb waited for it, and the win never came to its result.
    constexpr auto bombs =
        R"([{"id": 1340, "e": 1, "T": 32, "m": 30, "s": [2000, 4000, 6000], "bC": 3, "l": "default", "tB": 7, "tI": 1, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "c": "313111333", "lC": {"tcb": 3},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "m5,r;b0;b0;b0;b0,eb11;b0,prt;m5;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0;b0|b0,r;b0;b0;cv3;b0;b0;b0;b0;b0|m5,r;m5;b0;b0;b0;b0;b0;b0;b0|b0,r;b0;cv0;b0;b0;b0;b0,prt;b0,prt;cv2|m5,r;b0;b0;b0;b0;H;I;b0;b0|b0,sb1,r;b0;b0;b0;b0;b0;b0;b0;b0|b0,r;H;b0;b0;b0;b0;m5;b0;b0|b0;b0;b0;b0;m5;cv5;b0;b0;b0"}])";
    const std::string printed = playFile(bombs, {"--seed", "15001"});
    EXPECT_THAT(printed, HasSubstr("outcome won  moves 2"));
}

TEST(BotTest, ASpawnPointLeftOneColourFeedsNoLineForEver) {
    // The neighbours of the spawn point's entry at the top of the seventh column leave it a single colour, and after
    // the random bot's twelfth move its chips slid on to the ninth column, where they completed the same upright line
    // again and again: the field never came to rest.
    constexpr auto alone =
        R"([{"id": 1244, "e": 1, "T": 2084, "m": 21, "s": [2000, 4000, 6000], "bC": 3, "l": "default", "tB": 6, "tI": 1, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "lE": {"tpd": [1, 2, 3, 4]}, "c": "311351141", "lC": {"tmb": 1, "tsr": 0},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "F5,r;v4;B;b0;b3,sb15;st4;b0;b0;b0,z|b0,Q;mb6,9c1;b0;mb2,eb14;b0;F0;cv1;0,9c;Pd2|6,r;Kt;b0;b3;b0;a;emm;b0;mt4,9|w5,sb3;cv3;b0;ge2;b0;lp0;F1;b0;b0|b0,r;b0;b0;8;khp;b0;cv4;b0;w3,9|b0,r;S;emm;C1;k,sp2;mt4,9;b0;mt2;ge2|C0;b0;g0,prt;w5;0,eb6;d4;S;b0;b0,q|mb3,r;b0;cv6;b0,Z;F3;L,bmm,eb7;st4;mt4,bnm1;b0|b0;cv1;b0;C0;C3;Pd3;w2;b0;b0,sb5"}])";
    const std::string printed = playFile(alone, {"--seed", "14225", "--bot", "random"});
    EXPECT_THAT(printed, HasSubstr("outcome lost  moves 21"));
    EXPECT_THAT(printed, Not(HasSubstr("FAULT")));
}

TEST(BotTest, ASpawnPointWhoseEveryColourCameAgainInALineStillLetsTheFieldComeToRest) {
    // After the goal bot's third move on this map of three colours and two portals, lines of each colour in turn came
    // again through the spawn point of the fourth column, until all three colours were barred there. Its neighbours
    // then left it one colour, and each chip of it slid past a blocker and down through a gap to complete the same line
    // at the foot of the sixth column, for the rest of the bot's ten minutes.
    constexpr auto barred =
        R"([{"id": 10684, "T": 32, "m": 25, "s": [2000, 4000, 6000], "bC": 3, "tB": 11, "c": "313131111", "lC": {"tmb": 3, "tf": 1},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "ge1;w3,9c2;m;b0;b0;h1,f;b0;b0;b0|b0;Mc;ch3;b0;b0;kh;b0,z;b0;b0|b0;st5;mb6,9c2;b0;b0;b0;b0;b0;b0|b0;b0;w0;h1;b0;b0;khpp;b0;d3|b0,r;b0;g1,sp2;b0;b0;b0;b0;b0,eb9;b0|b0,Q;b0;b0;b0;I;ch5;st1;b0;b0|b0;b0;v2,sp1;w0,eb12;b0;v6,sp2;w2;st2;C1|ge2;b0;mt3;b0,q;mb2,eb15;st3;b0;ch3;lp5|cv5;b0;b0;H;F1;b0,Z;b0;b0;b0"}])";
    const std::string printed = playFile(barred, {"--seed", "200002"});
    EXPECT_THAT(printed, testing::ContainsRegex("outcome (won|lost)"));
    EXPECT_THAT(printed, Not(HasSubstr("FAULT")));
}

TEST(BotTest, ALevelWhoseLastBasketsGoAfterTheFieldWasJudgedEndsWithoutAnotherMove) {
    // After the random bot's first move two full baskets went at the end of their animation, while its next swap was
    // tried and taken back: the goals were met and the field stood ready for a turn that nothing judged again.
    constexpr auto baskets =
        R"([{"id": 1702, "e": 1, "T": 32, "m": 36, "s": [2000, 4000, 6000], "bC": 6, "l": "default", "tB": 12, "tI": 3, "sg": 2, "eT": 2, "bT": 3, "i": ["1", "1"], "c": "331111513", "lC": {"tb": 2},
        "S": {"ch": {"spawn": 2, "max": 2}, "cv": {"spawn": 2, "max": 2}, "k": {"spawn": 2, "max": 2}, "mb0": {"spawn": 2, "max": 2}, "B": {"spawn": 2, "max": 2}, "g_random": {"spawn": 2, "max": 2}, "d{0}": {"spawn": 2, "max": 2}, "em": {"spawn": 2, "max": 2}, "6": {"spawn": 2, "max": 2}},
        "M": "b0,r;baf;b0;b0;b0;I;b0;b0;b0|b0,r;b0;b0;b0;b0;b0;b0;b0;b0|b0,eb13;b0;b0;b0,Z;b0;b0;b0;b0,sb2;b0,prt|baf,r;b0;b0;b0;b0;b0;b0;b0;emm|b0,r;emm;b0;baf;b0;b0;b0;b0;b0|b0;baf;b0,prt;b0;b0;b0;b0;b0;b0,sb14|b0;b0;b0,sb4;b0;b0;b0;b0;b0;b0|emm,r;b0;b0;b0;b0,eb10;baf;baf;b0;b0,z|b0,r;b0;b0,eb1;b0;b0;b0;b0;b0;baf"}])";
    const std::string printed = playFile(baskets, {"--seed", "16008", "--bot", "random"});
    EXPECT_THAT(printed, HasSubstr("outcome won"));
    EXPECT_THAT(printed, Not(HasSubstr("FAULT")));
}

TEST(BotTest, SkipsATutorialStepWhoseSwapTheBoardDoesNotTake) {
    // Level 2 has the striped chip's step, which shows a swap on a board of its own; here that swap matches nothing.
    // Columns from the left, each from the bottom: no line anywhere, and the step's swap makes none.
    constexpr auto other = R"([{"id": 2, "T": 1, "m": 6, "bC": 6, "c": "111111111", "s": [100, 200, 300],
        "M": "b1;b3;b5;b1;b3;b5;b1;b3;b5|b2;b4;b6;b2;b4;b6;b2;b4;b6|b3;b5;b1;b3;b5;b1;b3;b5;b1|b4;b6;b2;b4;b6;b2;b4;b6;b2|b5;b1;b3;b5;b1;b3;b5;b1;b3|b6;b2;b4;b6;b2;b4;b6;b2;b4|b1;b3;b5;b1;b3;b5;b1;b3;b5|b2;b4;b6;b2;b4;b6;b2;b4;b6|b3;b5;b1;b3;b5;b1;b3;b5;b1"}])";
    EXPECT_THAT(playFile(other, {"--seed", "1"}), testing::ContainsRegex("level 2  seed 1  outcome (won|lost)"));
}

// A jigsaw is lost only by leaving it. The random hand guesses a free cell for each piece that it picks, and leaves a
// picture of sixteen pieces, as a player does, after four drags a piece; the goal hand lays one piece a drag.
TEST(BotTest, TheRandomHandLeavesAJigsawThatItCannotGuessAndTheGoalHandFinishesIt) {
    const std::string random = play({"levels", "--levels", "29", "--bot", "random", "--seed", "1001"});
    EXPECT_THAT(random, HasSubstr("outcome lost  moves 64"));
    EXPECT_THAT(random, Not(HasSubstr("stall")));
    const std::string goal = play({"levels", "--levels", "29", "--seed", "1001"});
    EXPECT_THAT(goal, testing::ContainsRegex("outcome won  moves 1[56] "));
}

TEST(BotTest, TheGoalHandShakesLooseAJigsawPieceThatGoesBackWheneverItIsLaid) {
    // On this seed a piece of level 54's jigsaw, dragged to its place, went back to the tray each time, between two
    // places there in turn, and the goal hand dragged it for ever.
    const std::string printed = play({"levels", "--levels", "54", "--seed", "1003"});
    EXPECT_THAT(printed, HasSubstr("outcome won"));
    EXPECT_THAT(printed, Not(HasSubstr("stall")));
    // On this one a group glided back from the picture while the hand took it up again, and the glide carried it
    // away from the finger each time.
    EXPECT_THAT(play({"levels", "--levels", "19", "--seed", "2006"}), HasSubstr("outcome won"));
}

TEST(BotTest, CountsTheStarsOfAnEpisodesLastLevelAgainstItsOwnThresholds) {
    // Winning level 6 opens the next episode and moves the game on to level 7, whose thresholds are far lower. This
    // play scores between the second and the third threshold of level 6, and above every threshold of level 7.
    HostOptions host;
    host.completeFromSystem();
    const ValueList levels = LevelsVerb::readLevels("", "6-7", host);
    const std::vector<int> own = levels.at(0)["s"].to<std::vector<int>>();
    const std::string printed = play({"levels", "--levels", "6", "--seed", "3", "--json"});
    const Value result = Json::parse(printed.substr(0, printed.find('\n')));
    ASSERT_EQ(result["outcome"].toString(), "won") << printed;
    ASSERT_LT(result["score"].toInt(), own.at(2)) << "the case needs a score below the third threshold";
    ASSERT_GT(result["score"].toInt(), levels.at(1)["s"][2].toInt()) << "and one that earns all of level 7's";
    const int expected = 1 + (result["score"].toInt() > own.at(1));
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

TEST(BotTest, TheGoalBotKeepsTheVioletDragonsOneStrikeForTheLastMoveOnABoardWithoutViolet) {
    // Targets in four colours, with the dragon charged by the fourth: once she has struck she charges from violet,
    // which never falls here. Spent at once she cleared a target or two that the moves would have met anyway, and the
    // random bot, which never taps her, won more of these boards than the goal bot did by her strike at the end.
    constexpr auto TARGETS = R"([{"id": 282, "e": 21, "bC": 4, "l": "default", "m": 8, "c": "111111111",
        "s": [1000, 2000, 3000], "h": {"id": "2", "hSC": 2, "t": {"b4": 6}, "hTP": {"tct": "100"}}, "lC": {"tct": 8},
        "T": 33, "M": "I;I;I;b0;b0,d,9;b0;b0;b0;b0|I;I;b0;b0;Kt;b0;b0;Kt;I|b0;b0;b0;b0,d,9;b0;b0;b0;b0;b0|Kt;Kt;k;k;b0;b0;b0;b0;I|b0;b0;b0;b0;b0,d;b0;k;b0;b0|Kt;Kt;k;k;b0;b0;b0;b0;I|b0;b0;b0;b0,d,9;b0;b0;b0;b0;b0|I;I;b0;b0;Kt;b0;b0;Kt;I|I;I;I;b0;b0,d,9;b0;b0;b0;b0"}])";
    std::istringstream lines(playFile(TARGETS, {"--plays", "6", "--seed", "3", "--jobs", "2", "--json"}));
    int wonEarly = 0;
    int wonByHerStrike = 0;
    for (std::string line; std::getline(lines, line);) {
        const Value play = Json::parse(line);
        const bool isWon = play["outcome"].toString() == "won";
        const bool tookAllMoves = play["moves"].toInt() == 8;
        // Kept while moves are left, she strikes once they are out, whether or not that wins.
        EXPECT_EQ(play["helpers"].toInt(), tookAllMoves ? 1 : 0) << line;
        wonEarly += isWon && !tookAllMoves;
        wonByHerStrike += isWon && tookAllMoves;
    }
    EXPECT_GE(wonEarly, 1);
    EXPECT_GE(wonByHerStrike, 1);
}

/// Each play of a file of levels as its seed, moves and hash, in the order of the seeds.
std::vector<std::string> playsOf(const std::filesystem::path& file, const char* bot, int plays) {
    std::istringstream lines(play({"levels", "--file", file.string(), "--seed", "3", "--plays", std::to_string(plays),
                                   "--jobs", "2", "--bot", bot, "--json"}));
    std::vector<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
        const Value result = Json::parse(line);
        seen.push_back(fmt::format("seed {} moves {} hash {}", result["seed"].toInt(), result["moves"].toInt(),
                                   result["hash"].toString()));
    }
    std::ranges::sort(seen);
    return seen;
}

TEST(BotTest, ALevelsStarsChangeNeitherTheChipsNorTheMovesOfAnyBot) {
    // The tuner and the report measure a level with stars of 1, 2 and 3, and set its stars from those plays. Stars
    // only decide what a play scores and whether a loss after the goals still counts, so every bot must meet the same
    // chips and take the same moves with the shipped stars as with those: nothing that a star shows may draw from
    // the game's random source. On these seeds the planning and the random bot met other chips when the item that the
    // heroine throws for a star was drawn from it.
    HostOptions host;
    host.completeFromSystem();
    const Value shipped = LevelsVerb::readLevels("", "320", host).at(0);
    ASSERT_FALSE(TuneVerb::forMeasuring(shipped)["s"].deepEquals(shipped["s"]));
    const TemporaryFolder folder;
    std::ofstream(folder / "shipped.json") << "[" << Json::write(shipped) << "]";
    std::ofstream(folder / "measured.json") << "[" << Json::write(TuneVerb::forMeasuring(shipped)) << "]";
    for (const char* bot : {"goal", "plan", "random"}) {
        const std::vector<std::string> measured = playsOf(folder / "measured.json", bot, 2);
        EXPECT_EQ(measured.size(), 2U) << bot;
        EXPECT_EQ(playsOf(folder / "shipped.json", bot, 2), measured) << bot;
    }
}

TEST(BotTest, EmbersThatBurnOutInOneFrameOpenTheirCellsInTheSameOrderWhateverTheStarsShowedBefore) {
    // A star reached draws from what is only shown, and so does the choice of the embers that crackle while they wait.
    // A crackle's end took the ember's view off the running animations and put it back last, so when one match put
    // out two embers, their bursts ended in the order that the show's draws had left: with the first star at 1 the
    // random bot met other chips about 25 s in, and played 25 moves where it had played 22.
    constexpr auto embers =
        R"([{"id": 998, "e": 42, "T": 64, "m": 25, "s": [6600, 10600, 14700], "bC": 4, "l": "default", "eT": 2, "c": "111111111",
        "S": {"em": {"spawn": 4, "max": 2}}, "cM": {"b4": 34},
        "M": "I;I;I;I;I;I;I;I;I|I;I;I;b0;b0;em;I;I;I|I;I;em;em;b0;b0;em;I;I|I;b0;b0;em;em;em;b0;b0;I|em;em;b0;I;I;em;b0;b0;b0|I;b0;b0;em;em;em;b0;b0;I|I;I;em;em;b0;b0;em;I;I|I;I;I;b0;b0;em;I;I;I|I;I;I;I;I;I;I;I;I"}])";
    const TemporaryFolder folder;
    std::ofstream(folder / "late.json") << embers;
    const Value early = Json::parse(embers).items().at(0);
    early.set("s", Value::list({Value(1), Value(2), Value(3)}));
    std::ofstream(folder / "early.json") << "[" << Json::write(early) << "]";
    const std::vector<std::string> late = playsOf(folder / "late.json", "random", 1);
    ASSERT_EQ(late.size(), 1U);
    EXPECT_EQ(playsOf(folder / "early.json", "random", 1), late);
}

} // namespace
} // namespace skyrowan
