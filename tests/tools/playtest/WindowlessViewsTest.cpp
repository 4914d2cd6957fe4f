#include "engine/core/Counted.h"
#include "engine/core/Json.h"
#include "game/level/PlainLevel.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Driver.h"
#include "playtest/verbs/LevelsVerb.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using Counts = std::map<std::string, std::size_t>;

/// Of the classes named, how many more live than before.
Counts madeSince(const Counts& before, const Counts& named) {
    Counts made;
    for (const auto& [name, count] : Counted::liveCountByClass()) {
        const auto was = before.find(name);
        const std::size_t more = count - (was == before.end() ? 0 : was->second);
        if (named.contains(name) && more > 0) {
            made[name] = more;
        }
    }
    return made;
}

/// The views of the board's classes that a play of a square of 9 by 9 plain balls has made by its first turn.
Counts boardViewsAtFirstTurn(bool unseen) {
    const Counts named{{"FieldMobile", 1},        {"CellMobile", 1}, {"BallMobile", 1},
                       {"CreationCellMobile", 1}, {"FieldFrame", 1}, {"FieldFrameSegment", 1}};
    Harness game({.boot = Boot::Nothing, .unseen = unseen});
    // A turn first, at whose end the objects that the game before this one left are freed.
    game.step();
    const Counts before = Counted::liveCountByClass();
    game.launchIntoLevel(50, plainLevel(50));
    EXPECT_TRUE(game.awaitTurn());
    return madeSince(before, named);
}

// What a windowless play still builds of the board, where the model alone would build none: the field, a view for
// each cell and for each ball on it, and one for each spawn point of its top row. The frame about the field, which
// only shows, is left out; a window shows it, its 108 segments along the square's outline.
// A step that spares a kind of view in windowless play takes it out of this count.
TEST(WindowlessViewsTest, AnUnseenPlayBuildsOnlyTheViewsThatHoldARule) {
    EXPECT_EQ(boardViewsAtFirstTurn(true),
              (Counts{{"FieldMobile", 1}, {"CellMobile", 81}, {"BallMobile", 81}, {"CreationCellMobile", 9}}));
    EXPECT_EQ(boardViewsAtFirstTurn(false), (Counts{{"FieldMobile", 1},
                                                    {"CellMobile", 81},
                                                    {"BallMobile", 81},
                                                    {"CreationCellMobile", 9},
                                                    {"FieldFrame", 1},
                                                    {"FieldFrameSegment", 108}}));
}

/// Levels of the campaign whose first plays by the goal bot (seed 1, no boosters) meet, together, every goal kind,
/// kind of chip, obstacle, map symbol, pairing of special chips and helper that the first plays of all its levels meet,
/// as `levels --record` tells what each met.
constexpr int OF_EVERY_KIND[] = {8,   19,  22,  37,  53,  108, 163, 210, 242, 373,  378,  393,
                                 424, 455, 535, 552, 716, 845, 890, 944, 993, 1070, 1099, 1106};

/// The lines that the plays of the levels tell, without the processor's time, in the levels' order: each a launch of
/// its own, which a bot plays as `levels` does, seen or not.
std::vector<std::string> playsOf(const ValueList& levels, bool unseen) {
    std::vector<std::string> lines(levels.size());
    ChildProcess::runAll(
        std::ssize(levels), 3,
        [&](int index) { return LevelsVerb::play(levels[index], {.boot = Boot::Nothing, .unseen = unseen}, {}); },
        [&](int index, const ChildProcess::Outcome& outcome) {
            Value line = Json::parse(Json::write(outcome.result));
            line.erase("cpuSeconds");
            lines[index] = Json::write(line) + Json::write(Value(outcome.faults));
        });
    return lines;
}

// A play that nobody sees leaves out the views that hold no rule, and must end as the whole game does: the same moves,
// score, outcome and hash, on levels that play every kind of the campaign's rules.
TEST(WindowlessViewsTest, AnUnseenPlayEndsAsTheWholeGameDoesOnEveryKindOfLevel) {
    const ValueList campaign = LevelsVerb::readLevels("", "", {});
    ValueList levels;
    for (const int id : OF_EVERY_KIND) {
        const auto level = std::ranges::find_if(campaign, [&](const Value& each) { return each["id"].toInt() == id; });
        ASSERT_NE(level, campaign.end()) << id;
        levels.push_back(*level);
    }
    const std::vector<std::string> seen = playsOf(levels, false);
    for (const std::string& line : seen) {
        // Ended, with no fault, and with a hash of what it met, the jigsaw's too.
        EXPECT_THAT(line, testing::ContainsRegex("\"outcome\":\"(won|lost)\".*\"hash\":\"[0-9a-f]{12}\".*\\[\\]$"));
    }
    EXPECT_EQ(playsOf(levels, true), seen);
}

} // namespace
} // namespace skyrowan
