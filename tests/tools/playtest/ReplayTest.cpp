#include "playtest/replay/Replay.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "playtest/Playtest.h"
#include "playtest/driver/TemporaryFolder.h"
#include "playtest/verbs/Verbs.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace skyrowan {
namespace {

using testing::HasSubstr;

struct Ran {
    int status;
    std::string printed;
};

Ran playtest(const std::vector<std::string>& words) {
    std::ostringstream printed;
    const int status = runPlaytest(allVerbs(), words, {printed, printed});
    return {status, printed.str()};
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(ReplayTest, ReadsBackWhatItWrites) {
    Replay replay;
    replay.start = {
        .levelFile = "levels/android/levelsBlockers.json", .levelId = 7, .seed = 12, .bot = "random", .boosters = 2};
    replay.inputs = {
        {.step = 100, .input = {.kind = DriverInput::Kind::Press, .point = {104.12000000000002, 0.1}}, .mark = "a1"},
        {.step = 101, .input = {.kind = DriverInput::Kind::Move, .point = {1.0 / 3, 560.36}}, .mark = "a2"},
        {.step = 102, .input = {.kind = DriverInput::Kind::Release, .point = {1.0 / 3, 560.36}}, .mark = "a3"},
        {.step = 140, .input = {.kind = DriverInput::Kind::Key, .keyCode = 27, .character = U'é'}, .mark = "a4"},
        {.step = 150, .input = {.kind = DriverInput::Kind::Minimise}, .mark = "a5"},
        {.step = 150, .input = {.kind = DriverInput::Kind::Restore}, .mark = "a6"},
    };
    replay.end = {.step = 900, .outcome = "won", .score = 12345, .hash = "0123456789ab"};
    const Replay read = Replay::parse(replay.text());
    EXPECT_EQ(read.text(), replay.text());
    ASSERT_EQ(read.inputs.size(), replay.inputs.size());
    EXPECT_EQ(read.inputs[1].input.point.x, 1.0 / 3) << "a point must read back as the very same number";
    EXPECT_EQ(read.inputs[3].input.character, U'é');
    EXPECT_EQ(read.start.boosters, 2);
    EXPECT_EQ(read.end.hash, "0123456789ab");
}

TEST(ReplayTest, RefusesATextThatIsNoReplayNamingTheLine) {
    const std::string start = "level levels/android/levels.json 1\nseed 1\n";
    const std::string end = "end 10 won 100 abc\n";
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {start + "tap 5 1 2 ab\n" + end, "Line 3 of a replay begins with \"tap\""},
        {start + "press 5 1 x ab\n" + end, "Line 3 of a replay has \"x\" where a number belongs"},
        {start + "press 5 1 2\n" + end, "Line 3 of a replay has too few words"},
        {start + "minimise 5 ab cd\n" + end, "Line 3 of a replay should have 3 words"},
        {start + "press 9 1 2 ab\nrelease 8 1 2 cd\n" + end, "Line 4 of a replay goes back in time"},
        {start + end + "press 11 1 2 ab\n", "Line 4 of a replay follows the end"},
        {start, "a replay lacks its end line"},
        {"seed 1\n" + end, "a replay lacks its level line"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Replay::parse(text);
            ADD_FAILURE() << "took " << text;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

// A play is recorded, played again to the same hash, then changed by one touch: the replay fails at the next input,
// and recording it anew brings the same play back.
TEST(ReplayTest, PlaysARecordAgainAndFailsWhereAChangedOneGoesAnotherWay) {
    const TemporaryFolder folder;
    const Ran recorded = playtest({"levels", "--levels", "1", "--json", "--record", folder.path().string()});
    ASSERT_EQ(recorded.status, 0) << recorded.printed;
    const auto file = folder / "levels-1-1.replay";
    const std::string original = contentsOf(file);
    std::smatch hash;
    ASSERT_TRUE(std::regex_search(recorded.printed, hash, std::regex("\"replayHash\":\"([0-9a-f]+)\"")));

    const Ran replayed = playtest({"replay", file.string()});
    EXPECT_EQ(replayed.status, 0) << replayed.printed;
    EXPECT_THAT(replayed.printed, HasSubstr("hash " + hash[1].str()));

    // The first swap's drag ends where it began, so the chips stay.
    const std::regex firstSwap("(press \\d+ (\\S+ \\S+) \\w+\nmove \\d+ )\\S+ \\S+( \\w+\nrelease (\\d+))");
    std::smatch swap;
    ASSERT_TRUE(std::regex_search(original, swap, firstSwap));
    const std::string changed =
        std::regex_replace(original, firstSwap, "$1$2$3", std::regex_constants::format_first_only);
    std::ofstream(file) << changed;
    const Ran diverged = playtest({"replay", file.string()});
    EXPECT_EQ(diverged.status, 1);
    EXPECT_THAT(diverged.printed, HasSubstr(fmt::format("went another way at step {} ", swap.str(4))));

    const Ran rerecorded = playtest({"replay", "--rerecord", "--json", file.string()});
    EXPECT_EQ(rerecorded.status, 0) << rerecorded.printed;
    EXPECT_THAT(rerecorded.printed, HasSubstr("\"changed\":true"));
    EXPECT_EQ(contentsOf(file), original);
}

// On a jigsaw, which has no field of chips, a piece dragged elsewhere is found at the next input, not at the end.
TEST(ReplayTest, AJigsawsReplayFailsAtTheInputAfterAPieceWentElsewhere) {
    const TemporaryFolder folder;
    const Ran recorded = playtest({"levels", "--levels", "19", "--json", "--record", folder.path().string()});
    ASSERT_EQ(recorded.status, 0) << recorded.printed;
    ASSERT_THAT(recorded.printed, HasSubstr("\"goal 16384\""));
    const auto file = folder / "levels-19-1.replay";
    const std::string original = contentsOf(file);

    const std::regex firstMove("(move \\d+ )(\\S+)( \\S+ \\w+\n\\w+ (\\d+))");
    std::smatch move;
    ASSERT_TRUE(std::regex_search(original, move, firstMove));
    std::ofstream(file) << move.prefix() << move.str(1) << parseNumber(move.str(2)) + 40 << move.str(3)
                        << move.suffix();
    const Ran diverged = playtest({"replay", file.string()});
    EXPECT_EQ(diverged.status, 1);
    EXPECT_THAT(diverged.printed, HasSubstr(fmt::format("went another way at step {} ", move.str(4))));
}

} // namespace
} // namespace skyrowan
