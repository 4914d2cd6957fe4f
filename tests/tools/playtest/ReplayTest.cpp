#include "playtest/replay/Replay.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/PlaytestApart.h"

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
    const auto [status, printed] = runPlaytestApart(words);
    return {status, printed};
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
    using Kind = ReplayMove::Kind;
    using Target = TouchTarget::Kind;
    replay.steps = {
        {.step = 100, .move = {.kind = Kind::Swap, .target = {.cell = {3, 4}}, .to = {3, 5}}, .mark = "a1"},
        {.step = 103, .move = {.kind = Kind::Tap, .target = {.kind = Target::Booster, .id = 120}}, .mark = "a2"},
        {.step = 105, .move = {.kind = Kind::Tap, .target = {.cell = {0, 8}}}, .mark = "a2"},
        {.step = 110, .move = {.kind = Kind::Tap, .target = {.kind = Target::Helper, .id = 3}}, .mark = "a3"},
        {.step = 120,
         .move = {.kind = Kind::Tap, .target = {.kind = Target::Button, .path = "TutorialMobile.buttonNext"}},
         .mark = "a4"},
        {.step = 130,
         .move =
             {.kind = Kind::Drag, .target = {.kind = Target::Piece, .id = 4}, .place = {1.0 / 3, -0.25}, .moves = 9},
         .mark = "a5"},
        {.step = 141, .move = {.kind = Kind::Key, .keyCode = 27, .character = U'é'}, .mark = "a6"},
        {.step = 150, .move = {.kind = Kind::Minimise}, .mark = "a7"},
        {.step = 151, .move = {.kind = Kind::Restore}, .mark = "a8"},
    };
    replay.end = {.step = 900, .outcome = "won", .score = 12345, .hash = "0123456789ab"};
    const std::string text = replay.text();
    EXPECT_THAT(text, HasSubstr("\nswap 100 3,4 3,5 a1\ntap 103 booster 120 a2\ntap 105 cell 0,8 a2\n"
                                "tap 110 helper 3 a3\ntap 120 button TutorialMobile.buttonNext a4\n"));
    const Replay read = Replay::parse(text);
    EXPECT_EQ(read.text(), text);
    ASSERT_EQ(read.steps.size(), replay.steps.size());
    EXPECT_EQ(read.steps[5].move.place.x, 1.0 / 3) << "a place must read back as the very same number";
    EXPECT_EQ(read.steps[5].move.moves, 9);
    EXPECT_EQ(read.steps[4].move.target.path, "TutorialMobile.buttonNext");
    EXPECT_EQ(read.steps[6].move.character, U'é');
    EXPECT_FALSE(read.hasTouches());
    EXPECT_EQ(read.start.boosters, 2);
    EXPECT_EQ(read.end.hash, "0123456789ab");

    // The older form's touches, which `--convert` turns into moves.
    const Replay touches = Replay::parse(
        "level levels/android/levels.json 1\npress 5 104.12000000000002 0.1 ab\nrelease 6 104.12000000000002 0.1 "
        "cd\nend 10 won 100 abc\n");
    ASSERT_TRUE(touches.hasTouches());
    EXPECT_EQ(touches.steps[0].touch->point.x, 104.12000000000002);
    EXPECT_EQ(touches.steps[1].touch->kind, DriverInput::Kind::Release);
    EXPECT_EQ(Replay::parse(touches.text()).text(), touches.text());
}

TEST(ReplayTest, RefusesATextThatIsNoReplayNamingTheLine) {
    const std::string start = "level levels/android/levels.json 1\nseed 1\n";
    const std::string end = "end 10 won 100 abc\n";
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {start + "shake 5 1 2 ab\n" + end, "Line 3 of a replay begins with \"shake\""},
        {start + "swap 5 1,x 1,2 ab\n" + end, "Line 3 of a replay has \"x\" where a number belongs"},
        {start + "swap 5 1 1,2 ab\n" + end, "Line 3 of a replay has \"1\" where a cell belongs"},
        {start + "tap 5 chip 1 ab\n" + end, "Line 3 of a replay has \"chip\" where a cell, a booster"},
        {start + "tap 5 cell 1,2\n" + end, "Line 3 of a replay has too few words"},
        {start + "drag 5 cell 1,2 0,0 3 ab\n" + end, "Line 3 of a replay drags something other than a piece"},
        {start + "drag 5 piece 1 0,0 0 ab\n" + end, "Line 3 of a replay drags with no move of the finger"},
        {start + "minimise 5 ab cd\n" + end, "Line 3 of a replay should have 3 words"},
        {start + "swap 9 1,1 1,2 ab\ntap 8 cell 1,2 cd\n" + end, "Line 4 of a replay goes back in time"},
        {start + "swap 9 1,1 1,2 ab\ntap 11 cell 1,2 cd\n" + end,
         "Line 4 of a replay comes before the move above has ended"},
        {start + "press 9 1 2 ab\nrelease 8 1 2 cd\n" + end, "Line 4 of a replay goes back in time"},
        {start + end + "tap 11 cell 1,2 ab\n", "Line 4 of a replay follows the end"},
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

// A play is recorded, played again to the same hash, then changed by one move: the replay fails at the next move,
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

    // The first swap only taps its first cell, so the chips stay.
    const std::regex firstSwap("swap (\\d+) (\\S+) \\S+ (\\w+\n\\w+ (\\d+))");
    std::smatch swap;
    ASSERT_TRUE(std::regex_search(original, swap, firstSwap));
    const std::string changed =
        std::regex_replace(original, firstSwap, "tap $1 cell $2 $3", std::regex_constants::format_first_only);
    std::ofstream(file) << changed;
    const Ran diverged = playtest({"replay", file.string()});
    EXPECT_EQ(diverged.status, 1);
    EXPECT_THAT(diverged.printed, HasSubstr(fmt::format("went another way at step {} ", swap.str(4))));

    const Ran rerecorded = playtest({"replay", "--rerecord", "--json", file.string()});
    EXPECT_EQ(rerecorded.status, 0) << rerecorded.printed;
    EXPECT_THAT(rerecorded.printed, HasSubstr("\"changed\":true"));
    EXPECT_EQ(contentsOf(file), original);
}

// On a jigsaw, which has no field of chips, a piece dropped elsewhere than its cell is found at the next move, not
// at the end.
TEST(ReplayTest, AJigsawsReplayFailsAtTheMoveAfterAPieceWentElsewhere) {
    const TemporaryFolder folder;
    const Ran recorded = playtest({"levels", "--levels", "19", "--json", "--record", folder.path().string()});
    ASSERT_EQ(recorded.status, 0) << recorded.printed;
    ASSERT_THAT(recorded.printed, HasSubstr("\"goal 16384\""));
    const auto file = folder / "levels-19-1.replay";
    const std::string original = contentsOf(file);

    const std::regex firstDrag("(drag \\d+ piece \\d+ )(\\S+),(\\S+)( \\d+ \\w+\n\\w+ (\\d+))");
    std::smatch drag;
    ASSERT_TRUE(std::regex_search(original, drag, firstDrag));
    std::ofstream(file) << drag.prefix() << drag.str(1) << parseNumber(drag.str(2)) + 0.5 << ','
                        << parseNumber(drag.str(3)) + 0.5 << drag.str(4) << drag.suffix();
    const Ran diverged = playtest({"replay", file.string()});
    EXPECT_EQ(diverged.status, 1);
    EXPECT_THAT(diverged.printed, HasSubstr(fmt::format("went another way at step {} ", drag.str(5))));
}

// Moves name cells, boosters, helpers and buttons, not points of the screen: a play recorded on the screen of 540 by
// 960 that the host has by default, with a booster, a helper, a button and swaps, passes on a larger screen in German
// with the same hash.
TEST(ReplayTest, ARecordPlaysTheSameOnAnotherScreenAndInAnotherLanguage) {
    const TemporaryFolder folder;
    const Ran recorded =
        playtest({"levels", "--levels", "61", "--boosters", "2", "--json", "--record", folder.path().string()});
    ASSERT_EQ(recorded.status, 0) << recorded.printed;
    const auto file = folder / "levels-61-1.replay";
    const std::string moves = contentsOf(file);
    for (const char* each : {"\nswap ", " booster ", " helper ", " button ", " cell "}) {
        EXPECT_THAT(moves, HasSubstr(each));
    }
    std::smatch hash;
    ASSERT_TRUE(std::regex_search(recorded.printed, hash, std::regex("\"replayHash\":\"([0-9a-f]+)\"")));
    const Ran elsewhere = playtest({"replay", "--size", "720x1280", "--language", "de", file.string()});
    EXPECT_EQ(elsewhere.status, 0) << elsewhere.printed;
    EXPECT_THAT(elsewhere.printed, HasSubstr("hash " + hash[1].str()));
}

// On level 448 the bot takes back a swap and, as it taps the chip that stays selected, the field finds no move and
// shuffles: its next press lands on a chip that rises and takes no touch. The finger is on a cell all the same, and
// the record names it so, and plays on the same way.
TEST(ReplayTest, ATouchOnAChipThatTakesNoneForTheMomentIsRecordedAsItsCell) {
    const TemporaryFolder folder;
    const Ran recorded = playtest({"levels", "--levels", "448", "--json", "--record", folder.path().string()});
    ASSERT_EQ(recorded.status, 0) << recorded.printed;
    std::smatch hash;
    ASSERT_TRUE(std::regex_search(recorded.printed, hash, std::regex("\"replayHash\":\"([0-9a-f]+)\"")));
    const Ran elsewhere =
        playtest({"replay", "--size", "720x1280", "--language", "de", (folder / "levels-448-1.replay").string()});
    EXPECT_EQ(elsewhere.status, 0) << elsewhere.printed;
    EXPECT_THAT(elsewhere.printed, HasSubstr("hash " + hash[1].str()));
}

// `--convert` plays a replay while a recorder names what each touch lands on: played from moves, it names the same
// moves again, at any size, and so writes the same file.
TEST(ReplayTest, ConvertingAReplayOfMovesWritesItAgainAsItWas) {
    const TemporaryFolder folder;
    ASSERT_EQ(playtest({"levels", "--levels", "61", "--boosters", "2", "--record", folder.path().string()}).status, 0);
    const auto file = folder / "levels-61-1.replay";
    const std::string moves = contentsOf(file);
    const Ran converted = playtest({"replay", "--convert", "--size", "720x1280", file.string()});
    EXPECT_EQ(converted.status, 0) << converted.printed;
    EXPECT_EQ(contentsOf(file), moves);
}

} // namespace
} // namespace skyrowan
