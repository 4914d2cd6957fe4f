/*
 * Checks how level records are read into traits, and how those traits are judged by level, by
 * episode and over a whole campaign. For the rule tests a board is made in memory: row and single
 * cells fill a sparse map, levelOf writes it out as a record, LevelTraits::of reads that, and
 * CampaignRules returns misses and measures to compare. Levels go to judge in the order of their
 * ids; those up to 120 stand here for the first sky, and 121 onwards for what lies past it. The
 * last test instead holds the package's own tutorial steps against its own levels.
 */
#include "playtest/design/CampaignRules.h"
#include "engine/core/Json.h"
#include "foundation/utils/StringUtils.h"
#include "playtest/driver/PackagedEpisodes.h"
#include "playtest/verbs/LevelsVerb.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>

namespace skyrowan {
namespace {

using testing::HasSubstr;

constexpr int SIZE = 9;

/// A level record whose board is plain chips but for the cells given, by column and row from the bottom.
Value levelOf(int id, int episode, const std::string& record, const std::map<std::pair<int, int>, std::string>& cells) {
    std::string map;
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            // The test of y must come first: a cell above the bottom takes ";", the bottom cell of
            // a later column "|", and the very first cell nothing. Columns run left to right and
            // cells bottom up, so {0, 1} is the second entry of the text.
            map += y > 0 ? ";" : x > 0 ? "|" : "";
            const auto found = cells.find({x, y});
            map += found == cells.end() ? "b0" : found->second;
        }
    }
    const Value level = Json::parse(record);
    // These are put in after the parse, so a record passed in needs to give only what a test
    // varies, such as its moves and goals.
    level.set("id", id);
    level.set("e", episode);
    level.set("M", map);
    return level;
}

// Gives the cells of columns 0 to count - 1 at height y. A count of 0 gives an empty map, which
// leaves a board unchanged when it is laid over it.
std::map<std::pair<int, int>, std::string> row(int y, int count, const std::string& cell) {
    std::map<std::pair<int, int>, std::string> cells;
    for (int x = 0; x < count; ++x) {
        cells[{x, y}] = cell;
    }
    return cells;
}

// Joins the misses with a line break after each, so that a searched phrase cannot match across the
// end of one miss and the start of the next. An episode without misses gives an empty text.
std::string missesOf(const CampaignRules::Episode& episode) {
    std::string text;
    for (const std::string& miss : episode.misses) {
        text += miss + "\n";
    }
    return text;
}

TEST(CampaignRulesTest, ALevelsGoalsObstaclesAndStacksAreReadFromItsRecord) {
    auto cells = row(0, 3, "b0,d");
    cells[{4, 4}] = "mb0,f";        // a marked sweet under thick glass: two kinds in one cell
    cells[{5, 5}] = "b3";           // a plain chip of a colour is no obstacle
    cells[{6, 6}] = "L,bmm";        // a wandering star on its box is one thing
    cells[{7, 7}] = "b0,sp1,sr0,9"; // treasure under a net
    cells[{8, 8}] = "b0,Z";         // a portal is no obstacle
    const LevelTraits traits = LevelTraits::of(levelOf(
        130, 13, R"({"T": 98, "m": 20, "g": 3, "cM": {"b2": 20, "b4": 5}, "lC": {"tbmm": 1}, "h": {"id": "3"}})",
        cells));
    // The comparison is of vectors, so the order of the goals counts as well as their names.
    EXPECT_EQ(traits.goals, (std::vector<std::string>{"colors", "glass", "tbmm"}));
    EXPECT_TRUE(traits.isMultiGoal());
    // Three cells of glass in the bottom row, and one each at {4, 4}, {6, 6} and {7, 7}, make 6;
    // the chip at {5, 5} and the portal at {8, 8} add nothing.
    EXPECT_EQ(traits.obstacleCells, 6);
    // Only {4, 4} and {7, 7} count. The star on its box has two symbols in its cell but is no
    // stack.
    EXPECT_EQ(traits.stackedCells, 2);
    EXPECT_EQ(traits.stacks, (std::set<std::string>{"markedSweets+thickGlass", "nets+treasure"}));
    for (const char* mechanic : {"glass", "thickGlass", "markedSweets", "wanderingStars", "boxes", "treasure", "nets",
                                 "portals", "yellowDragon"}) {
        EXPECT_TRUE(traits.mechanics.contains(mechanic)) << mechanic;
    }
    EXPECT_FALSE(traits.isBare());

    const LevelTraits bare = LevelTraits::of(levelOf(131, 13, R"({"T": 64, "m": 20, "cM": {"b1": 20}})", {}));
    EXPECT_TRUE(bare.isBare());
    EXPECT_EQ(bare.goals, (std::vector<std::string>{"colors"}));
    // A record that names no colours, glass or listed goals still has one goal, the score, so its
    // goals are not empty.
    const LevelTraits score = LevelTraits::of(levelOf(132, 13, R"({"T": 1, "m": 20})", {}));
    EXPECT_EQ(score.goals, (std::vector<std::string>{"score"}));
}

TEST(CampaignRulesTest, BoardsOfOneGoalThatDifferInFiveCellsOrFewerWithColoursFoldedAreOneLevelTwice) {
    const auto glassOf = [](int id, int cellsOfGlass, const std::string& record = R"({"T": 2, "m": 20, "g": 9})") {
        auto cells = row(0, SIZE, "b0,d");
        for (const auto& [cell, symbol] : row(1, cellsOfGlass, "b0,d")) {
            cells[cell] = symbol;
        }
        // An even id gets another colour here than an odd one. Levels 130 and 131 thus differ in
        // this cell too, and the 5 expected below for five cells of glass would be 6 if colours
        // were not folded.
        cells[{3, 3}] = id % 2 == 0 ? "b1" : "b5";
        return LevelTraits::of(levelOf(id, 13, record, cells));
    };
    EXPECT_EQ(CampaignRules::cellsApart(glassOf(130, 0), glassOf(131, 5)), 5);
    EXPECT_EQ(CampaignRules::cellsApart(glassOf(130, 0), glassOf(131, 6)), 6);
    // Another goal on the same board is another level.
    EXPECT_EQ(CampaignRules::cellsApart(glassOf(130, 0), glassOf(131, 0, R"({"T": 64, "m": 20, "cM": {"b1": 9}})")),
              std::nullopt);
    const auto misses = CampaignRules::levelMisses(glassOf(131, 5), {glassOf(130, 0)}, false);
    // Exactly one miss is expected, so this level must also keep every other rule that levelMisses
    // applies to it.
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_THAT(misses[0], HasSubstr("differs from level 130's in 5 cells"));
    EXPECT_TRUE(CampaignRules::levelMisses(glassOf(131, 6), {glassOf(130, 0)}, false).empty());
}

TEST(CampaignRulesTest, EachEpisodeIsJudgedByEveryRuleThatHoldsForIt) {
    // Episode 1 brings four mechanics, one beside another on its first meeting; episode 2, past the first sky, has
    // a bare board of one goal, six moves and a jigsaw that the random bot always wins; episode 3, the last, deep
    // boards with two goals and stacks, a new stack, and its last level the wizard's hardest fight.
    std::vector<Value> levels{
        levelOf(117, 1, R"({"T": 32, "m": 20, "lC": {"tc": 9}})", row(2, 9, "K")),
        levelOf(118, 1, R"({"T": 32, "m": 20, "lC": {"tl": 9}})", row(2, 9, "k")),
        levelOf(119, 1, R"({"T": 32, "m": 20, "lC": {"tn": 9, "tcr": 2}})",
                [] {
                    // Nets and cream both appear here for the first time, which is why nets is not
                    // met alone. With K from level 117 and k from level 118 they make the four new
                    // mechanics of the episode.
                    auto cells = row(2, 9, "b0,9");
                    cells[{0, 5}] = "C1";
                    cells[{1, 5}] = "C2";
                    return cells;
                }()),
        levelOf(120, 1, R"({"T": 32, "m": 20, "lC": {"tc": 9, "tl": 9}})",
                [] {
                    // Both K and k were met at the two levels before the last, so their standing
                    // together here is no first meeting.
                    auto cells = row(2, 9, "K");
                    for (const auto& [cell, symbol] : row(3, 9, "k")) {
                        cells[cell] = symbol;
                    }
                    return cells;
                }()),
        levelOf(121, 2, R"({"T": 64, "m": 6, "cM": {"b1": 20}})", {}),
        levelOf(122, 2, R"({"T": 16384, "m": 1, "jP": {"r": 4, "c": 3, "pic": "episode_2"}})", {}),
        levelOf(123, 3, R"({"T": 34, "m": 30, "g": 9, "lC": {"tc": 9}})",
                [] {
                    // Nine stacked cells in the bottom row and 27 single ones in rows 1 to 3 make
                    // 36 obstacle cells. Level 124 has the same count with nets in those rows, so
                    // the episode's mean is 36 as well.
                    auto cells = row(0, 9, "K,d");
                    for (int y = 1; y < 4; ++y) {
                        for (const auto& [cell, symbol] : row(y, 9, "k")) {
                            cells[cell] = symbol;
                        }
                    }
                    return cells;
                }()),
        levelOf(124, 3, R"({"T": 1936, "m": 30, "BI": 1, "B": 100, "lC": {"tl": 9}})",
                [] {
                    auto cells = row(0, 9, "K,d");
                    for (int y = 1; y < 4; ++y) {
                        for (const auto& [cell, symbol] : row(y, 9, "b0,9")) {
                            cells[cell] = symbol;
                        }
                    }
                    return cells;
                }()),
    };
    std::vector<LevelTraits> traits;
    for (const Value& level : levels) {
        traits.push_back(LevelTraits::of(level));
    }
    // The first number of each pair is the one that an episode's goalRate averages. In episode 3
    // it falls from 0.6 to 0.5, which makes the last level the hardest.
    const std::map<int, CampaignRules::Rates> rates{{117, {0.9, 0.1}}, {118, {0.9, 0.1}}, {119, {0.9, 0.1}},
                                                    {120, {0.8, 0.1}}, {121, {0.7, 0.2}}, {122, {1.0, 1.0}},
                                                    {123, {0.6, 0.1}}, {124, {0.5, 0.1}}};
    const auto episodes = CampaignRules::judge(traits, rates);
    ASSERT_EQ(episodes.size(), 3u);

    const std::string first = missesOf(episodes[0]);
    EXPECT_THAT(first, HasSubstr("4 mechanics met anew, more than 3"));
    EXPECT_THAT(first, HasSubstr("nets is met first at level 119 beside cream, not alone"));
    EXPECT_THAT(first, testing::Not(HasSubstr("boxes is met first")));
    // The first sky is held to no depth.
    EXPECT_THAT(first, testing::Not(HasSubstr("two goals")));

    const std::string second = missesOf(episodes[1]);
    EXPECT_THAT(second, HasSubstr("0% of its boards with two goals or more"));
    // Level 122 has a board of plain chips too, yet the count is 1: a jigsaw is not taken for a
    // bare board.
    EXPECT_THAT(second, HasSubstr("1 bare boards"));
    EXPECT_THAT(second, HasSubstr("a level of 6 moves, fewer than 10"));
    EXPECT_THAT(second, HasSubstr("a jigsaw that the random bot wins in 100%"));
    EXPECT_EQ(episodes[1].novelty, "met anew: jigsaw (122)");

    const CampaignRules::Episode& last = episodes[2];
    EXPECT_DOUBLE_EQ(last.multiGoalShare, 1);
    EXPECT_DOUBLE_EQ(last.stackedShare, 1);
    EXPECT_DOUBLE_EQ(last.obstacleCells, 36);
    EXPECT_THAT(last.novelty, HasSubstr("wizard (124)"));
    const std::string lastMisses = missesOf(last);
    EXPECT_THAT(lastMisses, testing::Not(HasSubstr("finale")));
    EXPECT_THAT(lastMisses, testing::Not(HasSubstr("not the hardest")));
    EXPECT_THAT(lastMisses, testing::Not(HasSubstr("obstacle cells a board")));

    // The campaign's own: its last first meeting far too early, and too many levels outside the band of moves.
    const auto campaign = CampaignRules::campaignMisses(episodes);
    ASSERT_EQ(campaign.size(), 1u);
    EXPECT_THAT(campaign[0], HasSubstr("met first in episode 3, before episode 20"));
}

TEST(CampaignRulesTest, PastTheFirstSkyANewOutlineAloneIsNothingNewButABoardInPartsOrWithStoppingHolesIs) {
    const auto glassOn = [](int id, int episode, const std::map<std::pair<int, int>, std::string>& shape) {
        auto cells = row(0, SIZE, "b0,d");
        // The shape is laid over the row of glass and replaces it where they meet, as the split
        // does at {4, 0}.
        for (const auto& [cell, symbol] : shape) {
            cells[cell] = symbol;
        }
        return LevelTraits::of(levelOf(id, episode, R"({"T": 2, "m": 20, "g": 9})", cells));
    };
    std::map<std::pair<int, int>, std::string> corners{{{0, 8}, "I"}, {{8, 8}, "I"}, {{0, 7}, "I"}, {{8, 7}, "I"}};
    std::map<std::pair<int, int>, std::string> split;
    for (int y = 0; y < SIZE; ++y) {
        // Taking out the whole of column 4 leaves columns 0 to 3 and 5 to 8 with no cell between
        // them, hence the 2 parts. The corners above change the outline but leave the board in one
        // piece.
        split[{4, y}] = "I";
    }
    const std::map<std::pair<int, int>, std::string> holes{{{3, 4}, "H"}, {{5, 4}, "H"}};
    // Each level is an episode of its own, so episodes[n] speaks of one board only. No rates are
    // given, and judge has to work without them.
    const auto episodes = CampaignRules::judge({glassOn(117, 1, {}), glassOn(118, 2, corners), glassOn(121, 3, corners),
                                                glassOn(122, 4, split), glassOn(123, 5, holes)},
                                               {});
    ASSERT_EQ(episodes.size(), 5u);
    // The first sky's episode that practises what the last one met brings nothing new and misses nothing for it.
    EXPECT_EQ(episodes[1].novelty, "");
    EXPECT_THAT(missesOf(episodes[1]), testing::Not(HasSubstr("nothing new")));
    EXPECT_EQ(episodes[2].novelty, "");
    EXPECT_THAT(missesOf(episodes[2]), HasSubstr("nothing new"));
    EXPECT_EQ(episodes[3].novelty, "a board whose shape sets the puzzle, in 2 parts (level 122)");
    EXPECT_EQ(episodes[4].novelty, "a board whose shape sets the puzzle, with stopping holes (level 123)");
}

TEST(CampaignRulesTest, TheRisesRunFromTheFirstEpisodePastTheFirstSkyToTheLastFive) {
    EXPECT_DOUBLE_EQ(CampaignRules::obstacleTargetOf(12, 13, 45), 0);
    EXPECT_DOUBLE_EQ(CampaignRules::obstacleTargetOf(13, 13, 45), 12);
    // The rise spans episodes 13 to 41, the first of the last five. Episode 27 is 14 of those 28
    // steps along, so the target is 12 + 13 / 2 = 18.5; from 41 on it stays at 25.
    EXPECT_DOUBLE_EQ(CampaignRules::obstacleTargetOf(27, 13, 45), 18.5);
    EXPECT_DOUBLE_EQ(CampaignRules::obstacleTargetOf(41, 13, 45), 25);
    EXPECT_DOUBLE_EQ(CampaignRules::obstacleTargetOf(45, 13, 45), 25);
    EXPECT_EQ(CampaignRules::rateTargetOf(12, 13, 45), std::nullopt);
    EXPECT_DOUBLE_EQ(*CampaignRules::rateTargetOf(13, 13, 45), 0.7);
    // The rate falls where the obstacles rise, from 0.7 to 0.55. Episode 44 is among the last five
    // and so already has the final value.
    EXPECT_DOUBLE_EQ(*CampaignRules::rateTargetOf(44, 13, 45), 0.55);
}

TEST(CampaignRulesTest, AnEpisodesMeanIsJudgedOnlyWithTheRatesOfAllItsLevels) {
    // Two glass levels of an island past the first sky, the campaign's last, whose mean should come near 55%: a hard
    // level and a breather. The hard one measured alone, as a tune of that one line measures it, is no mean.
    const auto glassOf = [](int id) {
        auto cells = row(0, SIZE, "b0,d");
        // The ids 121 and 122 put this cell in columns 4 and 5. The boards are still only two
        // cells apart, so the checks below look for the miss about the long rise alone and not for
        // an empty list.
        cells[{id % SIZE, 4}] = "k";
        return LevelTraits::of(levelOf(id, 13, R"({"T": 2, "m": 20, "g": 9})", cells));
    };
    const std::vector<LevelTraits> island{glassOf(121), glassOf(122)};
    const auto judged = [&](const std::map<int, CampaignRules::Rates>& rates) {
        // The lambda returns the episode by value, so the result outlives the vector that judge
        // gave.
        return CampaignRules::judge(island, rates).back();
    };
    const CampaignRules::Episode alone = judged({{122, {0.3, 0.05}}});
    EXPECT_EQ(alone.goalRate, std::nullopt);
    EXPECT_THAT(missesOf(alone), testing::Not(HasSubstr("long rise")));

    struct Case {
        double breather;
        bool misses;
    };
    // With 0.8 the mean is (0.8 + 0.3) / 2 = 0.55, right on the target; with 1.0 it is 0.65, ten
    // points off, and must be reported.
    for (const Case& with : {Case{0.8, false}, Case{1.0, true}}) {
        const CampaignRules::Episode both = judged({{121, {with.breather, 0.2}}, {122, {0.3, 0.05}}});
        ASSERT_TRUE(both.goalRate.has_value());
        EXPECT_DOUBLE_EQ(*both.goalRate, (with.breather + 0.3) / 2);
        EXPECT_EQ(missesOf(both).find("lies off the long rise's 55%") != std::string::npos, with.misses)
            << missesOf(both);
    }
}

TEST(CampaignRulesTest, EveryShippedTutorialHintPastTheFirstSkyDarkensAllButCellsThatHoldWhatItShows) {
    // A deep island's board made again moves what a mechanic's first level holds: its hint must move with it, or it
    // lights plain chips and hides what it is about.
    const Value steps = readPackagedJson({}, "configs/android/gameConfigs/tutorialConfig.json")["steps"];
    std::map<int, std::string> maps;
    for (const Value& level : LevelsVerb::readLevels("", "", {})) {
        // A level whose map is not a text is entered with an empty one, so the check for the id
        // below fails only for a level that does not exist.
        maps[level["id"].toInt()] = level["M"].isString() ? level["M"].toString() : "";
    }
    int checked = 0;
    for (const auto& [name, step] : steps.members()) {
        const int id = step["levelId"].toInt();
        if (step["type"].toString() != "field" || id <= CampaignRules::LAST_FIRST_SKY_LEVEL || !step["mask"].isList()) {
            continue;
        }
        ASSERT_TRUE(maps.contains(id)) << name;
        // The split follows the layout that levelOf writes: columns first, then cells from the
        // bottom, so x picks the column and y the cell in it.
        const std::vector<std::string> columns = StringUtils::split(maps[id], "|");
        for (const Value& cell : step["mask"].items()) {
            // A negative coordinate turns into a huge unsigned number here, so the one upper bound
            // below catches it as well.
            const auto x = static_cast<std::size_t>(cell["x"].toInt());
            const auto y = static_cast<std::size_t>(cell["y"].toInt());
            ASSERT_LT(x, columns.size()) << name;
            const std::vector<std::string> cells = StringUtils::split(columns[x], ";");
            ASSERT_LT(y, cells.size()) << name;
            // The whole cell is compared, so "b0" fails while "b0,d", a chip with glass, passes.
            EXPECT_NE(cells[y], "b0") << name << " of level " << id << " lights a plain chip at " << x << "," << y;
            EXPECT_NE(cells[y], "I") << name << " of level " << id << " lights no cell at " << x << "," << y;
            ++checked;
        }
    }
    // Without this the test would pass with nothing compared if no step got through the filter
    // above.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace skyrowan
