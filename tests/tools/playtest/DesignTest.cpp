#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/Playtest.h"
#include "playtest/bots/Lookahead.h"
#include "playtest/design/BoardMaker.h"
#include "playtest/design/CampaignRules.h"
#include "playtest/design/LevelFile.h"
#include "playtest/design/PlayRates.h"
#include "playtest/driver/TemporaryFolder.h"
#include "playtest/verbs/TuneVerb.h"
#include "playtest/verbs/Verbs.h"
#include "support/PlaytestApart.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <regex>
#include <sstream>

namespace skyrowan {
namespace {

using testing::HasSubstr;

constexpr int SIZE = 9;

Brief briefOf(std::vector<LevelBrief> levels) {
    Brief brief{.episode = 13, .firstId = 121, .theme = "test"};
    brief.shapes = Json::parse(R"({"full": [".........", ".........", ".........", ".........", ".........",
        ".........", ".........", ".........", "........."], "bowl": [".........", ".........", ".........",
        ".........", ".........", "I.......I", "II.....II", "III...III", "IIII.IIII"]})");
    brief.levels = std::move(levels);
    return brief;
}

Grid<int> colorsOf(const std::vector<std::string>& rowsFromTheTop) {
    Grid<int> colors(SIZE);
    for (int row = 0; row < SIZE; ++row) {
        for (int x = 0; x < SIZE; ++x) {
            colors.set({x, SIZE - 1 - row}, rowsFromTheTop[row][x] - '0');
        }
    }
    return colors;
}

double worthAfter(
    const std::vector<std::string>& rows, GridPoint from, GridPoint to,
    const Lookahead::CellWorth& cellWorth = [](GridPoint) { return 0.0; }) {
    return Lookahead(colorsOf(rows), Grid<bool>(SIZE), cellWorth).worthAfter(from, to);
}

const std::vector<std::string> EMPTY_ROWS(SIZE - 2, "000000000");

std::vector<std::string> withFoot(std::vector<std::string> top, const std::string& second, const std::string& foot) {
    top.push_back(second);
    top.push_back(foot);
    return top;
}

TEST(DesignTest, TheLookaheadCountsCascadesAndASwapThatRemains) {
    // The swap of the foot's third and fourth chips lines up three 1s; the 3 2 2 above them comes down beside the
    // 2 that was swapped away, and clears as a cascade of three.
    const auto cascading = withFoot(EMPTY_ROWS, "322000000", "112100000");
    EXPECT_DOUBLE_EQ(worthAfter(cascading, {2, 0}, {3, 0}), 3);
    // Where the cascade clears counts as the goals there count.
    EXPECT_DOUBLE_EQ(worthAfter(cascading, {2, 0}, {3, 0}, [](GridPoint cell) { return cell.y == 0 ? 10.0 : 0.0; }),
                     3 * (1 + 10));
    // The swap's own line is the goal bot's to weigh, and with nothing above it there is nothing more.
    EXPECT_DOUBLE_EQ(worthAfter(withFoot(EMPTY_ROWS, "000000000", "112100000"), {2, 0}, {3, 0}), 0);
    // A swap of three that the field still offers afterwards counts for half, as the chips that come in may spoil it.
    std::vector<std::string> remaining = withFoot(EMPTY_ROWS, "000000000", "112100000");
    remaining[3] = "000000003";
    remaining[4] = "000000331";
    EXPECT_DOUBLE_EQ(worthAfter(remaining, {2, 0}, {3, 0}), 0.5 * 3);
}

TEST(DesignTest, AFixedCellHoldsWhatLiesAboveIt) {
    // Column 1 is held at its second cell, so its 2 stays up there and no cascade of 2s comes about.
    const Grid<int> colors = colorsOf(withFoot(EMPTY_ROWS, "322000000", "112100000"));
    Grid<bool> isFixed(SIZE);
    isFixed.set({1, 1}, true);
    EXPECT_DOUBLE_EQ(Lookahead(colors, isFixed, [](GridPoint) { return 0.0; }).worthAfter({2, 0}, {3, 0}), 0);
}

TEST(DesignTest, IllFormedBoardsAreRefusedWithTheirReason) {
    const Brief brief = briefOf({{.goal = "glass", .amount = 10}});
    const auto sound = BoardMaker(brief, 1).propose(0);
    ASSERT_TRUE(sound);
    EXPECT_FALSE(BoardMaker::problemOf(*sound));

    Candidate dropWithoutExit = *sound;
    dropWithoutExit.cells.set({4, 8}, "d1");
    EXPECT_THAT(BoardMaker::problemOf(dropWithoutExit).value_or(""), HasSubstr("no exit"));

    // Cells two by two in a corner, where no three stand in a line, which the game builds and no play can win.
    Candidate noLine = *sound;
    for (const GridPoint cell : noLine.cells.points()) {
        noLine.cells.set(cell, cell.x < 2 && cell.y < 2 ? "." : "I");
    }
    EXPECT_THAT(BoardMaker::problemOf(noLine).value_or(""), HasSubstr("no three cells"));

    Candidate tooMuchGlass = *sound;
    tooMuchGlass.level.set("g", 11);
    EXPECT_THAT(BoardMaker::problemOf(tooMuchGlass).value_or(""), HasSubstr("fewer"));

    Candidate refused = *sound;
    refused.level.set("bC", 1);
    EXPECT_TRUE(BoardMaker::problemOf(refused));
}

TEST(DesignTest, AnItemAboveAFountainHasNoExitAndABriefOfDropsBesideFountainsStillGetsSoundBoards) {
    const Brief brief = briefOf(
        {{.goal = "drops", .obstacles = {"fountains"}, .shape = "full", .symmetry = "mirror", .amount = 2},
         {.goal = "drops", .obstacles = {"stripedFountains"}, .shape = "full", .symmetry = "none", .amount = 3}});
    BoardMaker maker(brief, 3);
    for (int slot = 0; slot < 2; ++slot) {
        const auto sound = maker.propose(slot);
        ASSERT_TRUE(sound);
        EXPECT_FALSE(BoardMaker::problemOf(*sound));
        const auto points = sound->cells.points();
        const GridPoint item =
            *std::ranges::find_if(points, [&](GridPoint cell) { return sound->cells[cell] == "d1"; });
        // A fountain never goes, so an item that lies anywhere above one waits for ever.
        for (const std::string fountain : {"st2", "gb4x"}) {
            Candidate blocked = *sound;
            blocked.cells.set({item.x, item.y - 3}, fountain);
            EXPECT_THAT(BoardMaker::problemOf(blocked).value_or(""), HasSubstr("no exit")) << fountain;
        }
    }
}

TEST(DesignTest, AMouldIsRefusedWhereNoChipCanComeToRestAboveIt) {
    const Brief brief = briefOf({{.goal = "glass", .amount = 10}});
    const auto sound = BoardMaker(brief, 1).propose(0);
    ASSERT_TRUE(sound);
    // A mould goes only when a chip of its colour comes to rest on the cell above it.
    const auto points = sound->cells.points();
    const auto isPlain = [&](GridPoint cell) { return sound->cells[cell] == "."; };
    const GridPoint underPlain = *std::ranges::find_if(points, [&](GridPoint cell) {
        return cell.y + 1 < SIZE && isPlain(cell) && isPlain({cell.x, cell.y + 1});
    });
    Candidate mould = *sound;
    mould.cells.set(underPlain, "F1");
    EXPECT_FALSE(BoardMaker::problemOf(mould));
    Candidate mouldUnderNoCell = mould;
    mouldUnderNoCell.cells.set({underPlain.x, underPlain.y + 1}, "I");
    EXPECT_THAT(BoardMaker::problemOf(mouldUnderNoCell).value_or(""), HasSubstr("no cell above"));
    const GridPoint top =
        *std::ranges::find_if(points, [&](GridPoint cell) { return cell.y == SIZE - 1 && isPlain(cell); });
    Candidate mouldAtTheTop = *sound;
    mouldAtTheTop.cells.set(top, "F2");
    EXPECT_THAT(BoardMaker::problemOf(mouldAtTheTop).value_or(""), HasSubstr("no cell above"));
}

TEST(DesignTest, APuzzleIsRefusedWhereItsBoardCannotHoldAllFourPieces) {
    Brief brief = briefOf({{.goal = "puzzle", .shape = "full"}, {.goal = "puzzle", .shape = "peak"}});
    // Three cells in the top row, and room for no more than three pieces there.
    brief.shapes.set("peak", Json::parse(R"(["III...III", "II.....II", ".........", ".........", ".........",
        ".........", ".........", ".........", "........."])"));
    BoardMaker maker(brief, 2);
    const auto puzzle = maker.propose(0);
    ASSERT_TRUE(puzzle);
    EXPECT_FALSE(BoardMaker::problemOf(*puzzle));
    Candidate pieceMissing = *puzzle;
    for (const GridPoint cell : pieceMissing.cells.points()) {
        if (pieceMissing.cells[cell] == "Pd4") {
            pieceMissing.cells.set(cell, ".");
        }
    }
    EXPECT_THAT(BoardMaker::problemOf(pieceMissing).value_or(""),
                HasSubstr("asks for 4 pieces, and the board holds 3"));
    EXPECT_FALSE(maker.propose(1));
}

TEST(DesignTest, ABriefAskingForACountThatItsBoardCannotHoldIsRefusedWithTheLineAndWhatFits) {
    // Squares of four cells have no twin of their own across a mirror, and a bowl has nine columns to drop from.
    struct Case {
        LevelBrief level;
        std::string refusal;
    };
    const Case cases[] = {
        {{.goal = "treasure", .amount = 3, .note = "Three chests."},
         "Level 121, line 1 of the brief (\"Three chests.\"), asks for 3 treasure, but its full board (mirror) "
         "holds 2 at best: ask for 2"},
        {{.goal = "dishes", .amount = 8, .note = "One dish."},
         "asks for 8 dishes, but its full board (mirror) holds 16 at best: ask for 16"},
        {{.goal = "drops", .shape = "bowl", .symmetry = "none", .amount = 12}, "holds 9 at best: ask for 9"},
        {{.goal = "thickGlass", .amount = 25}, "asks for 25 thickGlass, but its full board (mirror) holds 24 at best"},
    };
    for (const Case& one : cases) {
        const Brief brief = briefOf({one.level});
        try {
            BoardMaker(brief, 3).propose(0);
            ADD_FAILURE() << one.level.goal << " " << one.level.amount << " was proposed";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(one.refusal));
        }
    }
    // What fits is proposed as asked, and obstacles that the goal counts too come on top of the amount.
    const Brief brief = briefOf({{.goal = "treasure", .amount = 2},
                                 {.goal = "drops", .shape = "bowl", .symmetry = "none", .amount = 9},
                                 {.goal = "boxes", .obstacles = {"thickBoxes"}, .amount = 12}});
    BoardMaker maker(brief, 3);
    const auto treasure = maker.propose(0);
    const auto drops = maker.propose(1);
    const auto boxes = maker.propose(2);
    ASSERT_TRUE(treasure && drops && boxes);
    EXPECT_EQ(treasure->level["lC"]["tsr"].toInt(), 2);
    EXPECT_EQ(drops->level["i"][0].toString(), "9");
    EXPECT_EQ(BoardMaker::amountOnBoard(brief.levels[2], boxes->cells), 12);
    EXPECT_GT(boxes->level["lC"]["tc"].toInt(), 12);
}

GridPoint at(int x, int y) {
    return {x, y};
}

GridPoint mirrored(GridPoint cell) {
    return {SIZE - 1 - cell.x, cell.y};
}

GridPoint turned(GridPoint cell) {
    return {SIZE - 1 - cell.x, SIZE - 1 - cell.y};
}

TEST(DesignTest, ProposedBoardsAnswerTheirBriefs) {
    const Brief brief = briefOf({
        {.goal = "nets", .obstacles = {"glass"}, .shape = "full", .symmetry = "mirror", .amount = 12},
        {.goal = "drops", .shape = "bowl", .symmetry = "none", .amount = 3},
        {.goal = "boxes", .shape = "full", .symmetry = "rotate", .amount = 10},
    });
    BoardMaker maker(brief, 5);
    const auto nets = maker.propose(0);
    const auto drops = maker.propose(1);
    const auto boxes = maker.propose(2);
    ASSERT_TRUE(nets && drops && boxes);
    EXPECT_EQ(nets->level["lC"]["tn"].toInt(), 12);
    EXPECT_EQ(nets->level["T"].toInt(), 32);
    for (const GridPoint cell : nets->cells.points()) {
        EXPECT_EQ(nets->cells[cell], nets->cells[mirrored(cell)]);
    }
    for (const GridPoint cell : boxes->cells.points()) {
        EXPECT_EQ(boxes->cells[cell], boxes->cells[turned(cell)]);
    }
    EXPECT_EQ(drops->level["i"][0].toString(), "3");
    // The bowl's foot is its middle column's lowest cell, and every column ends in an exit.
    EXPECT_EQ(drops->cells[at(4, 0)], "E");
    EXPECT_EQ(drops->cells[at(0, 4)], "E");
    EXPECT_EQ(drops->cells[at(0, 3)], "I");
    EXPECT_EQ(BoardMaker::gridRows(drops->cells).size(), static_cast<std::size_t>(SIZE));
}

TEST(DesignTest, ASecondGoalAStackAndTheObstaclesCountAreLaidAsTheBriefAsks) {
    LevelBrief deep{.goal = "glass", .obstacles = {"licorice"}, .shape = "full", .symmetry = "mirror", .amount = 12};
    deep.also = "nets";
    deep.alsoAmount = 8;
    deep.obstacleAmount = 14;
    deep.stack = {"glass"};
    deep.stacked = 8;
    LevelBrief colours{.goal = "colors", .obstacles = {"markedSweets"}, .shape = "full", .amount = 20};
    colours.also = "colors";
    colours.alsoAmount = 15;
    const Brief brief = briefOf({deep, colours});
    BoardMaker maker(brief, 7);
    const auto board = maker.propose(0);
    ASSERT_TRUE(board);
    const LevelTraits traits = LevelTraits::of(board->level);
    EXPECT_EQ(traits.goals, (std::vector<std::string>{"glass", "tn"}));
    EXPECT_EQ(board->level["T"].toInt(), 34);
    EXPECT_EQ(board->level["lC"]["tn"].toInt(), 8);
    // Twelve of glass, fourteen of licorice and eight nets, and glass laid over eight of the licorice and the nets,
    // each counted by the glass goal.
    EXPECT_EQ(traits.obstacleCells, 12 + 14 + 8);
    EXPECT_EQ(traits.stackedCells, 8);
    EXPECT_EQ(board->level["g"].toInt(), 12 + 8);
    for (const GridPoint cell : board->cells.points()) {
        EXPECT_EQ(board->cells[cell], board->cells[mirrored(cell)]);
    }
    const auto twoColours = maker.propose(1);
    ASSERT_TRUE(twoColours);
    EXPECT_EQ(twoColours->level["cM"].size(), 2u);

    // A line's boards follow from its own line: changing the second leaves the first's as it was.
    Brief changed = brief;
    changed.levels[1].amount = 30;
    BoardMaker again(changed, 7);
    EXPECT_EQ(BoardMaker::gridRows(again.propose(0)->cells), BoardMaker::gridRows(board->cells));

    for (const auto& [also, amount] : {std::pair{"glass", 8}, std::pair{"jam", 8}, std::pair{"nets", 0}}) {
        LevelBrief wrong = deep;
        wrong.also = also;
        wrong.alsoAmount = amount;
        EXPECT_THROW(BoardMaker(briefOf({wrong}), 1), Error) << also;
    }
    LevelBrief badStack = deep;
    badStack.stack = {"boxes"};
    EXPECT_THROW(BoardMaker(briefOf({badStack}), 1), Error);
}

TEST(DesignTest, EveryNameThatABriefMayGiveMakesASoundBoard) {
    const Value vocabulary = BoardMaker::vocabulary();
    std::vector<LevelBrief> levels;
    for (const Value& goal : vocabulary["goals"].items()) {
        // A dish counts eight parts, and a mirrored board lays two.
        const std::string name = goal.toString();
        levels.push_back({.goal = name, .amount = name == "drops" ? 3 : name == "dishes" ? 16 : 8});
    }
    for (const Value& obstacle : vocabulary["obstacles"].items()) {
        levels.push_back({.goal = "colors", .obstacles = {obstacle.toString()}, .amount = 20});
    }
    for (const Value& feature : vocabulary["features"].items()) {
        levels.push_back({.goal = "drops", .features = {feature.toString()}, .amount = 3});
    }
    for (const Value& helper : vocabulary["helpers"].items()) {
        levels.push_back({.goal = "glass", .helper = helper.toString(), .amount = 12});
    }
    for (const Value& thrown : vocabulary["throws"].items()) {
        levels.push_back({.goal = "boss", .throws = {thrown.toString()}, .amount = 60});
    }
    const Brief brief = briefOf(levels);
    BoardMaker maker(brief, 7);
    for (int slot = 0; slot < std::ssize(levels); ++slot) {
        const LevelBrief& level = levels[slot];
        const auto made = maker.propose(slot);
        ASSERT_TRUE(made) << level.goal << " " << (level.obstacles.empty() ? "" : level.obstacles[0])
                          << (level.features.empty() ? "" : level.features[0]) << level.helper;
        EXPECT_GT(made->level["T"].toInt(), 0) << level.goal;
        // A goal that counts things on the board asks for what the board holds, and no more.
        for (const auto& [key, count] : made->level["lC"].members()) {
            EXPECT_GT(count.toInt(), 0) << level.goal << " " << key;
        }
    }
}

TEST(DesignTest, TheFeaturesHelpersAndTheWizardShapeTheirLevels) {
    const Brief brief = briefOf({
        {.goal = "drops", .features = {"portals"}, .shape = "full", .amount = 3},
        {.goal = "colors", .features = {"conveyor"}, .shape = "full", .amount = 20},
        {.goal = "boxes", .helper = "yellow", .shape = "full", .amount = 10},
        {.goal = "boss", .throws = {"timeBombs", "embers"}, .shape = "full", .amount = 50},
        {.goal = "dishes", .shape = "full", .symmetry = "none", .amount = 16},
        {.goal = "jigsaw", .amount = 9},
    });
    BoardMaker maker(brief, 3);
    const auto portals = maker.propose(0);
    ASSERT_TRUE(portals);
    // What falls on the left comes out on the right, below a row of stopping holes.
    int holes = 0;
    for (const GridPoint cell : portals->cells.points()) {
        holes += portals->cells[cell] == "H";
    }
    EXPECT_EQ(holes, SIZE);
    // Without the portals the drop items above the holes would have no way down.
    Candidate stopped = *portals;
    for (const GridPoint cell : stopped.cells.points()) {
        if (stopped.cells[cell].starts_with("b0,") && stopped.cells[cell].size() == 4) {
            stopped.cells.set(cell, ".");
        }
    }
    EXPECT_THAT(BoardMaker::problemOf(stopped).value_or(""), HasSubstr("no exit"));

    const auto conveyor = maker.propose(1);
    ASSERT_TRUE(conveyor);
    EXPECT_EQ(conveyor->level["tI"].toInt(), 2);
    EXPECT_THAT(Json::write(conveyor->level["M"]), HasSubstr("j1_0"));

    const auto helped = maker.propose(2);
    ASSERT_TRUE(helped);
    EXPECT_EQ(helped->level["T"].toInt(), 33);
    EXPECT_EQ(helped->level["h"]["id"].toString(), "3");
    EXPECT_EQ(helped->level["h"]["hTP"]["tc"].toString(), "100");

    const auto boss = maker.propose(3);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->level["T"].toInt(), 16 | 1 | 256 | 512);
    EXPECT_EQ(boss->level["B"].toInt(), 50);
    EXPECT_TRUE(boss->level["S"]["B"].isMap() && boss->level["S"]["em"].isMap());

    // Two dishes of four cells, each worth eight parts.
    const auto dishes = maker.propose(4);
    ASSERT_TRUE(dishes);
    EXPECT_EQ(dishes->level["lC"]["td"].toInt(), 16);
    Candidate tooMuch = *dishes;
    tooMuch.level["lC"].set("td", 17);
    EXPECT_THAT(BoardMaker::problemOf(tooMuch).value_or(""), HasSubstr("fewer"));

    // A jigsaw of the episode's picture, no larger than seven rows, and no board of chips.
    const auto jigsaw = maker.propose(5);
    ASSERT_TRUE(jigsaw);
    EXPECT_TRUE(BoardMaker::isJigsaw(jigsaw->level));
    EXPECT_EQ(jigsaw->level["jP"]["r"].toInt(), 7);
    EXPECT_EQ(jigsaw->level["jP"]["c"].toInt(), 6);
    EXPECT_EQ(jigsaw->level["jP"]["pic"].toString(), "episode_13");
    EXPECT_FALSE(jigsaw->level["M"].isString());
}

TEST(DesignTest, TheLossCountFollowsTheGoalBotsWinsAndIsThreeInTheWizardsFights) {
    const Value glass = Json::parse(R"({"T": 2})");
    const Value wizard = Json::parse(R"({"T": 1041})");
    const struct {
        double rate;
        const Value& level;
        int losses;
    } cases[] = {{0.8, glass, 5},  {0.75, glass, 4}, {0.35, glass, 4}, {0.3, glass, 3},
                 {0.9, wizard, 3}, {0.5, wizard, 3}, {0.1, wizard, 3}};
    for (const auto& [rate, level, losses] : cases) {
        EXPECT_EQ(TuneVerb::lossCountOf(rate, level), losses) << rate << " " << Json::write(level);
    }
}

TEST(DesignTest, TheFirstStarOfAScoreLevelIsTakenOverThePlaysRealScores) {
    // Tuned again, a score level's plays below its old first star are lost, though they ran all their moves.
    ValueList lines;
    for (const int score : {12000, 11000, 10000, 9000, 8000, 7000, 6000, 4500, 4000, 3000}) {
        lines.push_back(Value::map({{"outcome", score >= 5000 ? "won" : "lost"}, {"score", score}}));
    }
    const struct {
        double aim;
        double firstStar;
    } cases[] = {{0.5, 8000}, {0.7, 6000}, {0.8, 4500}, {0.9, 4000}, {1.0, 3000}};
    for (const auto& [aim, firstStar] : cases) {
        EXPECT_EQ(TuneVerb::firstStarOf(lines, aim), firstStar) << aim;
        EXPECT_GE(PlayRates::shareReaching(lines, firstStar), aim) << aim;
    }
    EXPECT_DOUBLE_EQ(PlayRates::shareReaching(lines, 4000), 0.9);

    // A play that the game refused or that went wrong reaches nothing, whatever score it stopped at.
    lines.push_back(Value::map({{"outcome", "fault"}, {"score", 20000}}));
    EXPECT_EQ(TuneVerb::firstStarOf(lines, 0.1), 11000);
    EXPECT_DOUBLE_EQ(PlayRates::shareReaching(lines, 20000), 0);
}

TEST(DesignTest, TheThirdStarComesInOneToFourPlaysOfTwentyEvenWhereTheWinsScoreAlike) {
    const auto playsOf = [](std::initializer_list<int> wins) {
        ValueList lines;
        for (const int score : wins) {
            lines.push_back(Value::map({{"outcome", "won"}, {"score", score}}));
        }
        while (lines.size() < 20) {
            lines.push_back(Value::map({{"outcome", "lost"}, {"score", 30000}}));
        }
        return lines;
    };
    const Value glass = Json::parse(R"({"T": 2, "s": [1000, 2000, 3000]})");
    const struct {
        ValueList lines;
        std::vector<double> stars;
    } cases[] = {
        // Spread wide: one under the lowest win, two at the median, three under the best two of twenty.
        {playsOf({41000, 45500, 47200, 52100, 55900, 58800, 60400}), {41000, 52100, 58800}},
        // Seven wins within a hundred points, as a hard level's last-move wins are: finer steps part them.
        {playsOf({50480, 50470, 50455, 50450, 50440, 50430, 50420}), {50420, 50450, 50470}},
        {playsOf({50480}), {50460, 50470, 50480}},
        // Wide apart, but five wins just over one hundred: the third star at a round hundred would come in five.
        {playsOf({40000, 52150, 52120, 52110, 52105, 52190, 45000}), {40000, 52110, 52150}},
        // The best two share their score with three more wins: the third star goes above them, where the best is.
        {playsOf({50300, 50000, 50000, 50000, 50000, 48000}), {48000, 50000, 50010}},
    };
    for (const auto& [lines, expected] : cases) {
        const Value stars = TuneVerb::starsOf(lines, glass);
        ASSERT_EQ(stars.size(), 3u);
        for (std::size_t star = 0; star < 3; ++star) {
            EXPECT_EQ(stars[star].toNumber(), expected[star]) << Json::write(stars);
        }
        const int third = PlayRates::starsEarned(lines, stars)[3];
        EXPECT_TRUE(third >= 1 && third <= 4) << third << " of 20 earn the third star of " << Json::write(stars);
    }
}

TEST(DesignTest, AScoreLevelKeepsTheScoreThatWinsItAsItsFirstStar) {
    ValueList lines;
    for (const int score : {20500, 23000, 21000, 26000, 24000}) {
        lines.push_back(Value::map({{"outcome", "won"}, {"score", score}}));
    }
    while (lines.size() < 20) {
        lines.push_back(Value::map({{"outcome", "lost"}, {"score", 15000}}));
    }
    const Value score = Json::parse(R"({"T": 1, "s": [20000, 20100, 20200]})");
    EXPECT_EQ(Json::write(TuneVerb::starsOf(lines, score)), "[20000,23000,24000]");
    // No win leaves every level as it was.
    EXPECT_EQ(Json::write(TuneVerb::starsOf(ValueList(20, lines.back()), score)), "[20000,20100,20200]");
}

std::string read(const std::filesystem::path& file);

TEST(DesignTest, StarsSetIntoALevelFileChangeNothingElseAndAFileThatLacksALevelLeavesBothAsTheyWere) {
    TemporaryFolder folder;
    const Value rows = Json::parse(R"(["I . . . . . . . I"])");
    const auto levelOf = [&](int id, const char* stars, const char* note) {
        return Value::map(
            {{"note", note},
             {"grid", rows},
             {"level", Json::parse(fmt::format(R"({{"id": {}, "m": 20, "s": {}, "T": 2}})", id, stars))}});
    };
    const Value defaults = Json::parse(R"({"e": 13, "l": "default"})");
    const auto levels = folder / "levels.json";
    const auto easy = folder / "easy.json";
    LevelFile::write(
        levels, "An island.", defaults,
        {levelOf(121, "[1000,2000,3000]", "The first."), levelOf(1210, "[4000,5000,6000]", "Its id ends alike.")});
    LevelFile::write(easy, "Its easy variants.", defaults, {levelOf(121, "[1000,2000,3000]", "The first.")});
    const std::string before = read(levels);
    const std::string easyBefore = read(easy);

    // The easy file has no level 1210: neither file is written.
    EXPECT_THROW(LevelFile::setStars({levels, easy}, {{1210, Json::parse("[7000,8000,9000]")}}), Error);
    EXPECT_EQ(read(levels), before);
    EXPECT_THROW(LevelFile::setStars({levels}, {{12, Json::parse("[7000,8000,9000]")}}), Error);
    EXPECT_EQ(read(levels), before);

    LevelFile::setStars({levels, easy}, {{121, Json::parse("[1500,2500,3500]")}});
    std::string expected = before;
    expected.replace(expected.find("[1000,2000,3000]"), 16, "[1500,2500,3500]");
    EXPECT_EQ(read(levels), expected);
    EXPECT_THAT(read(easy), HasSubstr("// The first."));
    EXPECT_THAT(read(easy), HasSubstr("\"s\": [1500,2500,3500]"));
    EXPECT_EQ(read(easy).size(), easyBefore.size());

    // A level made by hand whose members run over two lines; the next record's stars are its own.
    const auto hand = folder / "hand.json";
    const std::string handMade = "{\"levels\": [\n"
                                 "    {\"id\": 33, \"m\": 17, \"S\": {\"ch\": {\"spawn\": 3}},\n"
                                 "     \"s\": [3000, 8500, 10000], \"grid\": [\"I . I\"]},\n"
                                 "    {\"id\": 34, \"m\": 9,\n"
                                 "     \"grid\": [\"I . I\"], \"s\": [1, 2, 3]}\n"
                                 "]}\n";
    std::ofstream(hand, std::ios::binary) << handMade;
    LevelFile::setStars({hand}, {{33, Json::parse("[3100,8600,10100]")}});
    std::string handExpected = handMade;
    const std::string shipped = "\"s\": [3000, 8500, 10000]";
    handExpected.replace(handExpected.find(shipped), shipped.size(), "\"s\": [3100,8600,10100]");
    EXPECT_EQ(read(hand), handExpected);
    // Stars that follow a level's board are its own as well.
    LevelFile::setStars({hand}, {{34, Json::parse("[4,5,6]")}});
    handExpected.replace(handExpected.find("[1, 2, 3]"), 9, "[4,5,6]");
    EXPECT_EQ(read(hand), handExpected);
}

TEST(DesignTest, StarsAreSetByTheMembersOfALevelsOwnRecordNotByWhatItsHelperOrANestedObjectHolds) {
    TemporaryFolder folder;
    const auto file = folder / "helpers.json";
    // A helper's block with an id of its own before the level's stars, a helper whose id is a level's, and a level
    // whose only stars are a nested object's.
    const std::string text =
        "// An island.\n"
        "{\"defaults\": {\"e\": 11}, \"levels\": [\n"
        "    // A helper before its stars.\n"
        "    {\"id\": 107, \"m\": 18, \"h\": {\"id\": \"3\", \"t\": {\"b3\": 10}}, "
        "\"s\": [5700,11700,18200], \"grid\": [\"I . I\"]},\n"
        "    {\"id\": 108, \"h\": {\"id\": 109, \"s\": [1, 2, 3]}, \"s\": [100, 200, 300], \"grid\": [\n"
        "      \"I . { I\"\n"
        "    ]},\n"
        "    {\"id\": 109, \"S\": {\"B\": {\"s\": [7, 8, 9]}}, \"grid\": [\"I . I\"]}\n"
        "  ]\n"
        "}\n";
    std::ofstream(file, std::ios::binary) << text;
    LevelFile::setStars({file}, {{107, Json::parse("[6000,12000,19000]")}, {108, Json::parse("[150,250,350]")}});
    std::string expected = text;
    expected.replace(expected.find("[5700,11700,18200]"), 18, "[6000,12000,19000]");
    expected.replace(expected.find("[100, 200, 300]"), 15, "[150,250,350]");
    EXPECT_EQ(read(file), expected);
    // Level 109's record gives no stars of its own, whatever its nested members and level 108's helper hold.
    EXPECT_THROW(LevelFile::setStars({file}, {{109, Json::parse("[4,5,6]")}}), Error);
    EXPECT_THROW(LevelFile::setStars({file}, {{3, Json::parse("[4,5,6]")}}), Error);
    EXPECT_EQ(read(file), expected);
}

TEST(DesignTest, ABriefWithANameThatTheGeneratorDoesNotKnowIsRefused) {
    const Brief brief = briefOf({{.goal = "glass", .obstacles = {"dragons"}}});
    EXPECT_THROW(BoardMaker(brief, 1), Error);
}

TEST(DesignTest, ALineThatNoBoardCouldAnswerIsRefusedWithWhatItAskedFor) {
    // Each of these was once made into some board all the same: a mirrored one for a symmetry of no name, a level
    // tuned towards the middle of a band upside down, a goal of nothing, and a field of two colours.
    const std::pair<LevelBrief, std::string> lines[] = {
        {{.goal = "nets", .symmetry = "sideways"}, "symmetry \"sideways\""},
        {{.goal = "nets", .bandLow = 0.9, .bandHigh = 0.2}, "band [0.9, 0.2]"},
        {{.goal = "nets", .bandLow = 0.5, .bandHigh = 1.5}, "band [0.5, 1.5]"},
        {{.goal = "nets", .amount = 0}, "asks for 0 nets"},
        {{.goal = "drops", .amount = -2}, "asks for -2 drops"},
        {{.goal = "colors", .colors = 2}, "2 colours"},
        {{.goal = "colors", .colors = 7}, "7 colours"},
    };
    for (const auto& [line, told] : lines) {
        try {
            BoardMaker maker(briefOf({line}), 1);
            ADD_FAILURE() << "accepted: " << told;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(told));
            EXPECT_THAT(error.what(), HasSubstr("Level 121"));
        }
    }
    // The edges of what a line may ask for are sound.
    EXPECT_NO_THROW(BoardMaker(briefOf({{.goal = "nets", .bandLow = 0, .bandHigh = 1, .amount = 1, .colors = 6},
                                        {.goal = "nets", .symmetry = "none", .amount = 4, .colors = 3}}),
                               1));
}

std::string read(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

const std::string FULL_SHAPE = R"({"full": [".........", ".........", ".........", ".........", ".........",
    ".........", ".........", ".........", "........."]})";

/// A brief and its library of shapes in a folder of their own, proposed and tuned from the command line as an island's
/// designer would, with all that the verbs print gathered in one place.
struct TunedBrief {
    TemporaryFolder folder;
    std::string brief = (folder / "brief.json").string();
    std::string candidates = (folder / "candidates.json").string();
    std::ostringstream printed;

    TunedBrief(const std::string& shapes, const std::string& levels) {
        std::ofstream(folder / "shapes.json") << shapes;
        std::ofstream(brief) << levels;
    }

    std::string file(const std::string& name) const { return (folder / name).string(); }

    /// The level of the one board proposed, given these moves, as the only level of a file baked for a report.
    std::string baked(int moves) const {
        const Value level = Json::parse(read(candidates))[0]["level"];
        level.set("m", moves);
        std::ofstream(file("baked.json")) << Json::write(Value::list({level}));
        return file("baked.json");
    }

    /// A test's brief is no island of the campaign, whose rules would ask more of its one or two lines than the
    /// behaviour that it shows; the tests of those rules ask for them.
    bool isOutsideCampaign = true;

    int propose(std::vector<std::string> more = {}) {
        return run({"propose", brief, "--out", candidates}, withOutside(std::move(more)));
    }

    int tune(std::vector<std::string> more) {
        return run({"tune", brief, "--candidates", candidates}, withOutside(std::move(more)));
    }

    std::vector<std::string> withOutside(std::vector<std::string> more) const {
        if (isOutsideCampaign) {
            more.emplace_back("--outside-campaign");
        }
        return more;
    }

    int run(std::vector<std::string> words, std::vector<std::string> more) {
        words.insert(words.end(), more.begin(), more.end());
        return runPlaytest(allVerbs(), words, {printed, printed});
    }
};

TEST(DesignTest, AnIslandsBoardsThatMissTheCampaignsRulesAreRefused) {
    // An island after the campaign's last, as a brief of one line, judged after every shipped level: a bare board of
    // one colour past the first sky is never proposed, and a board of glass and nets with one goal leaves the island
    // without two goals anywhere.
    TunedBrief bare(FULL_SHAPE, R"({"episode": 46, "firstId": 1141, "theme": "A test island.",
        "levels": [{"goal": "colors", "amount": 12, "band": [0.9, 1.0], "shape": "full", "note": "One colour."}]})");
    bare.isOutsideCampaign = false;
    EXPECT_NE(bare.propose(), 0);
    EXPECT_THAT(bare.printed.str(),
                HasSubstr("no sound board for level 1141: level 1141: a bare board after level 120"));

    TunedBrief oneGoal(FULL_SHAPE, R"({"episode": 46, "firstId": 1141, "theme": "A test island.",
        "levels": [{"goal": "glass", "amount": 30, "obstacles": ["nets"], "band": [0.6, 0.8], "shape": "full",
                    "note": "Glass and nets."}]})");
    oneGoal.isOutsideCampaign = false;
    EXPECT_NE(oneGoal.propose(), 0);
    EXPECT_THAT(oneGoal.printed.str(), HasSubstr("Nothing was written"));
    EXPECT_THAT(oneGoal.printed.str(), HasSubstr("episode 46: 0% of its boards with two goals or more"));
    EXPECT_FALSE(std::filesystem::exists(oneGoal.candidates));
    // Outside the campaign, the same line is proposed.
    oneGoal.isOutsideCampaign = true;
    EXPECT_EQ(oneGoal.propose(), 0) << oneGoal.printed.str();
}

TEST(DesignTest, AProposedBoardIsTunedIntoALevelFileWithItsEasyVariant) {
    TunedBrief tuned(FULL_SHAPE, R"({"episode": 13, "firstId": 121, "theme": "A test island.",
        "levels": [{"goal": "colors", "amount": 12, "band": [0.9, 1.0], "shape": "full", "note": "One colour."}]})");
    ASSERT_EQ(tuned.propose(), 0) << tuned.printed.str();
    ASSERT_EQ(tuned.tune({"--plays", "2", "--jobs", "2", "--levels", tuned.file("levels.json"), "--easy",
                          tuned.file("easy.json"), "--measures", tuned.file("measures.json")}),
              0)
        << tuned.printed.str();
    const Value measures = Json::parse(read(tuned.folder / "measures.json"));
    ASSERT_EQ(measures["levels"].size(), 1u);
    const Value& measured = measures["levels"][0];
    // Twelve of one colour take few moves: the tuner cuts the sixty that it played with down to what both plays need.
    EXPECT_LT(measured["moves"].toInt(), 30);
    EXPECT_DOUBLE_EQ(measured["goal"].toNumber(), 1);
    EXPECT_EQ(measures["useEaseCountLose"]["121"].toInt(), 5);
    const std::string levels = read(tuned.folder / "levels.json");
    EXPECT_THAT(levels, HasSubstr("// One colour."));
    EXPECT_THAT(levels, HasSubstr(fmt::format("\"m\": {}", measured["moves"].toInt())));
    const std::string easy = read(tuned.folder / "easy.json");
    EXPECT_THAT(easy, HasSubstr("\"cM\": {\"b"));
    EXPECT_THAT(easy, HasSubstr(":10}"));
}

TEST(DesignTest, AHelpersLevelIsTunedByItsPlaysAtTheMovesThatItGets) {
    // The dragon's one strike on a board without violet waits for the moves to run out, so a round of sixty moves
    // never shows it at fewer: on these seeds it read three wins of six within six moves where six moves win four.
    TunedBrief tuned(FULL_SHAPE, R"({"episode": 13, "firstId": 121, "theme": "A test island.",
        "levels": [{"goal": "targets", "amount": 8, "helper": "violet", "colors": 4, "band": [0.4, 0.6],
                    "shape": "full", "note": "Targets with a dragon."}]})");
    ASSERT_EQ(tuned.propose({"--candidates", "1"}), 0) << tuned.printed.str();
    ASSERT_EQ(tuned.tune({"--plays", "6", "--jobs", "2", "--seed", "1", "--levels", tuned.file("levels.json"),
                          "--measures", tuned.file("measures.json")}),
              0)
        << tuned.printed.str();
    const Value& measured = Json::parse(read(tuned.folder / "measures.json"))["levels"][0];
    // Played as a report plays it, with its moves on the seeds that chose them.
    const Value level = Json::parse(read(tuned.candidates))[0]["level"];
    level.set("m", measured["moves"]);
    std::ofstream(tuned.file("baked.json")) << Json::write(Value::list({TuneVerb::forMeasuring(level)}));
    const auto [status, printed] = runPlaytestApart(
        {"levels", "--file", tuned.file("baked.json"), "--plays", "6", "--jobs", "2", "--seed", "1", "--json"});
    ASSERT_EQ(status, 0) << printed;
    std::istringstream lines(printed);
    ValueList plays;
    for (std::string line; std::getline(lines, line);) {
        plays.push_back(Json::parse(line));
    }
    ASSERT_EQ(plays.size(), 6U) << printed;
    EXPECT_NEAR(measured["predicted"].toNumber(), PlayRates::winRate(plays), 0.01) << Json::write(measured);
    EXPECT_GE(measured["predicted"].toNumber(), 0.4) << Json::write(measured);
    EXPECT_LE(measured["predicted"].toNumber(), 0.6) << Json::write(measured);
}

TEST(DesignTest, ABoardTunedAgainWithItsStarsGetsThemFromWhatItsWinsReallyScored) {
    // A shipped level tuned again comes with its stars, and the game lifts every win to just above the first.
    TunedBrief tuned(FULL_SHAPE, R"({"episode": 13, "firstId": 121, "theme": "A test island.",
        "levels": [{"goal": "colors", "amount": 12, "band": [0.9, 1.0], "shape": "full", "note": "One colour."}]})");
    ASSERT_EQ(tuned.propose({"--candidates", "1"}), 0) << tuned.printed.str();
    const Value candidates = Json::parse(read(tuned.candidates));
    candidates[0]["level"].set("s", Json::parse("[90000, 95000, 99000]"));
    std::ofstream(tuned.candidates) << Json::write(candidates);
    ASSERT_EQ(tuned.tune({"--plays", "2", "--jobs", "2", "--measures", tuned.file("measures.json")}), 0)
        << tuned.printed.str();
    const Value& measured = Json::parse(read(tuned.folder / "measures.json"))["levels"][0];
    ASSERT_DOUBLE_EQ(measured["goal"].toNumber(), 1);
    // Twelve chips of one colour score a few thousand.
    EXPECT_LT(measured["stars"][2].toNumber(), 90000) << Json::write(measured);
    EXPECT_LT(measured["stars"][0].toNumber(), measured["stars"][2].toNumber()) << Json::write(measured);
}

TEST(DesignTest, AReportSetsTheStarsOfItsLevelsFromWhatTheGoalBotsWinsScoredIntoTheirFiles) {
    TunedBrief tuned(FULL_SHAPE, R"({"episode": 13, "firstId": 121, "theme": "A test island.",
        "levels": [{"goal": "colors", "amount": 12, "band": [0.9, 1.0], "shape": "full", "note": "One colour."}]})");
    ASSERT_EQ(tuned.propose({"--candidates", "1"}), 0) << tuned.printed.str();
    const Value candidate = Json::parse(read(tuned.candidates))[0];
    // Shipped with stars above anything that it scores, which played as they stand would lift every win to the first.
    const Value& level = candidate["level"];
    level.set("m", 30);
    level.set("s", Json::parse("[90000,95000,99000]"));
    std::ofstream(tuned.file("baked.json")) << Json::write(Value::list({level}));
    const Value defaults = Json::parse(R"({"e": 13, "l": "default"})");
    for (const char* file : {"levels.json", "easy.json"}) {
        LevelFile::write(tuned.file(file), "A test island.", defaults,
                         {Value::map({{"note", "One colour."}, {"grid", candidate["grid"]}, {"level", level}})});
    }
    // A file that lacks the level stops the report before anything is played.
    LevelFile::write(tuned.file("other.json"), "Another island.", defaults, {});
    EXPECT_NE(tuned.run({"report", tuned.file("refused"), "--file", tuned.file("baked.json"), "--set-stars",
                         tuned.file("levels.json"), "--easy", tuned.file("other.json")},
                        {}),
              0);
    EXPECT_THAT(tuned.printed.str(), HasSubstr("holds no level 121"));
    EXPECT_FALSE(std::filesystem::exists(tuned.folder / "refused/README.md"));
    tuned.printed.str("");
    // Its board pictures go where it is told, and the table links them only where they lie beside it.
    ASSERT_EQ(tuned.run({"report", tuned.file("report"), "--file", tuned.file("baked.json"), "--plays", "2", "--jobs",
                         "2", "--set-stars", tuned.file("levels.json"), "--easy", tuned.file("easy.json"), "--boards",
                         tuned.file("pictures")},
                        {}),
              0)
        << tuned.printed.str();
    EXPECT_TRUE(std::filesystem::exists(tuned.folder / "pictures/121.png"));
    EXPECT_FALSE(std::filesystem::exists(tuned.folder / "report/boards"));
    EXPECT_THAT(read(tuned.folder / "report/README.md"), testing::Not(HasSubstr("[board]")));
    const std::string printed = tuned.printed.str();
    ASSERT_THAT(printed, HasSubstr("shippedThirdStars 0"));
    // The plays ran with stars of their own, which the line and the table name.
    EXPECT_THAT(printed, HasSubstr("playedStars [1,2,3]"));
    EXPECT_THAT(read(tuned.folder / "report/README.md"), HasSubstr("played with stars of 1, 2 and 3"));
    const auto at = printed.find("stars [");
    ASSERT_NE(at, std::string::npos) << printed;
    const Value stars = Json::parse(printed.substr(at + 6, printed.find(']', at) - at - 5));
    // Twelve chips of one colour score a few thousand; one play of two earns the third star, or both.
    EXPECT_LT(stars[2].toNumber(), 90000);
    EXPECT_LT(stars[0].toNumber(), stars[2].toNumber());
    EXPECT_THAT(printed, testing::ContainsRegex("thirdStars [12]"));
    for (const char* file : {"levels.json", "easy.json"}) {
        EXPECT_THAT(read(tuned.folder / file), HasSubstr("\"s\": " + Json::write(stars))) << file;
        EXPECT_THAT(read(tuned.folder / file), HasSubstr("// One colour.")) << file;
    }
    // The report's table counts the stars that were set: both plays won, the best with all three.
    EXPECT_THAT(read(tuned.folder / "report/README.md"), testing::ContainsRegex(R"(\| [01] / [01] / [12] \|)"));
}

TEST(DesignTest, AReportPlaysALevelWhoseRhythmItsPlaysLeaveUndecidedMoreAndTheCampaignJudgesItOnThemAll) {
    TunedBrief tuned(FULL_SHAPE, R"({"episode": 13, "firstId": 121, "theme": "A test island.",
        "levels": [{"goal": "colors", "amount": 12, "band": [0.9, 1.0], "shape": "full", "note": "One colour."}]})");
    ASSERT_EQ(tuned.propose({"--candidates", "1"}), 0) << tuned.printed.str();
    const std::string baked = tuned.baked(30);
    // Two plays of each bot cannot tell a lead of a fifth over the random bot, whatever they win: each bot plays it
    // four times more, to its most.
    const auto episode = tuned.folder / "campaign/episode13";
    ASSERT_EQ(tuned.run({"report", episode.string(), "--file", baked, "--plays", "2", "--most-plays", "6", "--jobs",
                         "2", "--boards", tuned.file("pictures"), "--json"},
                        {}),
              0)
        << tuned.printed.str();
    const std::string page = read(episode / "README.md");
    EXPECT_THAT(page, HasSubstr("or each had played it 6 times"));
    std::smatch row;
    ASSERT_TRUE(
        std::regex_search(page, row, std::regex(R"(\| 121 \| (\d) of 6 \(\d+%\) \| \d of 6 \(\d+%\) \| ([^\n]*))")))
        << page;
    EXPECT_THAT(row[2].str(), HasSubstr("20% above the random bot: "));
    EXPECT_THAT(tuned.printed.str(), HasSubstr(R"("goalPlays":6,"randomWins")"));
    // The table above it keeps its two plays.
    EXPECT_THAT(page, testing::ContainsRegex(R"(\| 121 \| 13 \| 30 \| (0|50|100)% \|)"));

    // The campaign's page takes the goal bot's rate over all six plays.
    std::ofstream(episode / "measures.json") << R"({"episode": 13, "plays": 2, "levels": [{"level": 121, "goal": 1,
        "random": 0}]})";
    ASSERT_EQ(tuned.run({"campaign", (tuned.folder / "campaign").string(), "--file", baked}, {}), 0)
        << tuned.printed.str();
    const std::string index = read(tuned.folder / "campaign/campaign.md");
    EXPECT_THAT(index, HasSubstr(fmt::format("| [13](episode13/README.md) | 121–121 | {:.0f}% |",
                                             std::stoi(row[1].str()) * 100.0 / 6)))
        << index;
    EXPECT_THAT(index, HasSubstr("its report played it more"));
}

TEST(DesignTest, AReportWrittenAgainKeepsTheDesignersNotesBelowItsTableAndItsLevelsPlayedMore) {
    TunedBrief tuned(FULL_SHAPE, R"({"episode": 13, "firstId": 121, "theme": "A test island.",
        "levels": [{"goal": "colors", "amount": 12, "band": [0.9, 1.0], "shape": "full", "note": "One colour."}]})");
    ASSERT_EQ(tuned.propose({"--candidates", "1"}), 0) << tuned.printed.str();
    const std::string baked = tuned.baked(30);
    const auto episode = tuned.folder / "episode13";
    const std::vector<std::string> report{"report",   episode.string(),      "--file", baked,    "--plays",
                                          "2",        "--most-plays",        "4",      "--jobs", "2",
                                          "--boards", tuned.file("pictures")};
    ASSERT_EQ(tuned.run(report, {}), 0) << tuned.printed.str();
    const std::string written = read(episode / "README.md");
    ASSERT_THAT(written, HasSubstr("### Played more"));
    const std::string notes = "Made by hand after a look.\n\n- 121: its board kept.\n";
    std::ofstream(episode / "README.md", std::ios::binary) << written << "\n" << notes;
    // Played again on the same seeds, the table and the section of more plays come out as before, the notes after.
    ASSERT_EQ(tuned.run(report, {}), 0) << tuned.printed.str();
    EXPECT_EQ(read(episode / "README.md"), written + "\n" + notes);
}

TEST(DesignTest, TheTunerRefusesALineThatNoBotWinsAndWritesNothing) {
    // No bot gathers a thousand chips of one colour in sixty moves.
    TunedBrief tuned(FULL_SHAPE, R"({"episode": 13, "firstId": 121, "theme": "A test island.",
        "levels": [{"goal": "colors", "amount": 12, "band": [0.9, 1.0], "shape": "full", "note": "One colour."},
                   {"goal": "colors", "amount": 1000, "band": [0.3, 0.4], "shape": "full", "note": "Far too many."}]})");
    ASSERT_EQ(tuned.propose({"--candidates", "1"}), 0) << tuned.printed.str();
    EXPECT_NE(tuned.tune({"--plays", "2", "--jobs", "2", "--levels", tuned.file("levels.json"), "--measures",
                          tuned.file("measures.json")}),
              0);
    const std::string printed = tuned.printed.str();
    EXPECT_THAT(printed, HasSubstr("Nothing was written: the goal bot won none of its 2 plays"));
    EXPECT_THAT(printed, HasSubstr("level 122, line 2 of the brief (\"Far too many.\")"));
    EXPECT_THAT(printed, testing::Not(HasSubstr("level 121,")));
    EXPECT_FALSE(std::filesystem::exists(tuned.folder / "levels.json"));
    EXPECT_FALSE(std::filesystem::exists(tuned.folder / "measures.json"));
}

TEST(DesignTest, AShapeNamedTwiceInTheLibraryStopsTheBriefWithItsName) {
    // Two islands once named different boards "shell", and the library kept only the second.
    const TemporaryFolder folder;
    const auto path = folder.path();
    const std::string row = R"(".........")";
    const std::string board = fmt::format("[{0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}]", row);
    std::ofstream(path / "brief.json") << R"({"episode": 13, "firstId": 121, "levels": [{"shape": "full"}]})";
    std::ofstream(path / "shapes.json") << fmt::format(R"({{"full": {0}, "shell": {0}, "shell": {0}}})", board);
    try {
        Brief::read(path / "brief.json");
        ADD_FAILURE() << "a shape named twice was taken";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("the shape shell twice"));
    }
    std::ofstream(path / "shapes.json") << fmt::format(R"({{"full": {0}, "shell": {0}}})", board);
    EXPECT_EQ(Brief::read(path / "brief.json").levels.size(), 1);
}

TEST(DesignTest, TheTunerRefusesAJigsawWhosePictureThePackageLacksBeforeItPlays) {
    const auto jigsawOf = [](const std::string& picture) {
        return Value::list({Value::map(
            {{"level", Json::parse(fmt::format(R"({{"id": 121, "T": 16384, "jP": {{"r": 4, "c": 3, "pic": "{}"}}}})",
                                               picture))}})});
    };
    EXPECT_NO_THROW(TuneVerb::requirePictures(jigsawOf("episode_4").items(), {}));
    try {
        TuneVerb::requirePictures(jigsawOf("episode_99").items(), {});
        ADD_FAILURE() << "a jigsaw without its picture was taken";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("level 121 shows the picture episode_99"));
    }

    // From the command line, the brief of an island whose picture is not drawn yet stops the tuner.
    TunedBrief tuned(R"({"full": []})", R"({"episode": 99, "firstId": 121, "theme": "A test island.",
        "levels": [{"goal": "jigsaw", "amount": 4, "band": [0.9, 1.0], "shape": "full", "note": "A picture."}]})");
    ASSERT_EQ(tuned.propose(), 0) << tuned.printed.str();
    EXPECT_NE(tuned.tune({"--plays", "1"}), 0);
    EXPECT_THAT(tuned.printed.str(), HasSubstr("episode_99"));
}

TEST(DesignTest, MovesLeftAreCountedOverTheWinsOfAMatchLevelAndNotAtAllForAJigsaw) {
    const auto play = [](const std::string& outcome, int moves) {
        return Value::map({{"outcome", outcome}, {"moves", moves}});
    };
    // A jigsaw's pieces count as its moves, far more than the one it has.
    const ValueList lines{play("won", 30), play("won", 20), play("lost", 40)};
    EXPECT_EQ(PlayRates::averageMovesLeft(lines, Json::parse(R"({"id": 5, "T": 1, "m": 40})")), 15);
    EXPECT_EQ(PlayRates::averageMovesLeft(lines, Json::parse(R"({"id": 5, "T": 16384, "m": 1})")), std::nullopt);
}

TEST(DesignTest, TheCampaignPageTellsEveryMeasuredEpisodeInOrderWithItsHardestLevelAndTheOneAfter) {
    const TemporaryFolder folder;
    const auto path = folder.path();
    const auto measure = [&](int episode, int firstId, std::vector<double> goal) {
        const Value levels = Value::list();
        for (std::size_t index = 0; index < goal.size(); ++index) {
            levels.push(Value::map(
                {{"level", firstId + static_cast<int>(index)}, {"goal", goal[index]}, {"random", goal[index] / 4}}));
        }
        std::filesystem::create_directories(path / fmt::format("episode{}", episode));
        std::ofstream(path / fmt::format("episode{}", episode) / "measures.json")
            << Json::write(Value::map({{"episode", episode}, {"plays", 12}, {"levels", levels}}));
    };
    // Episodes come in the order of their numbers, not of their folders' names, by which 10 would come before 9.
    measure(10, 40, {0.9, 0.3, 1.0, 0.6});
    measure(9, 30, {0.8, 0.4, 0.7});
    std::filesystem::create_directories(path / "episode8");
    std::ostringstream printed;
    ASSERT_EQ(runPlaytest(allVerbs(), {"campaign", path.string(), "--episodes-a-row", "1"}, {printed, printed}), 0)
        << printed.str();
    const std::string index = read(path / "campaign.md");
    EXPECT_THAT(index,
                testing::ContainsRegex("\\| \\[9\\].* 30–32 \\| 63% \\| 16% \\| 31 \\(40%\\) \\| 32 \\(70%\\) \\|\n"
                                       "\\| \\[10\\].* 40–43 \\| 70% \\| 18% \\| 41 \\(30%\\) \\| 42 \\(100%\\) \\|"));
    EXPECT_THAT(index, testing::Not(HasSubstr("[8]")));
    // One band to an episode, as wide as the longer one needs.
    std::ifstream picture(path / "campaign.png", std::ios::binary);
    std::array<unsigned char, 24> header{};
    picture.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto bigEndian = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 2 * 24 + 3 * 6);
    EXPECT_EQ(bigEndian(20), 2 * (30 + 240));
}

/// A report's row of the shipped levels: the goal, planning and random bot's rates in percent, and the goal bot's
/// moves left over its wins, of thirty moves.
struct ReportedLevel {
    int level = 0;
    int goal = 0;
    int plan = 0;
    int random = 0;
    int movesLeft = 4;
};

/// Writes an episode's report and its measures as the report and the tuner would.
void writeReport(const std::filesystem::path& folder, int episode, const std::vector<ReportedLevel>& rows) {
    const auto own = folder / fmt::format("episode{}", episode);
    std::filesystem::create_directories(own);
    std::ofstream table(own / "README.md");
    table << "# Episode\n\nWin rates over 20 plays of each bot without boosters.\n\n"
             "| level | episode | moves | goal | plan | random | moves left | stars | board |\n"
             "|---|---|---|---|---|---|---|---|---|\n";
    const Value levels = Value::list();
    for (const ReportedLevel& row : rows) {
        table << fmt::format("| {} | {} | 30 | {}% | {}% | {}% | {}.0 | 5 / 5 / 2 | [board](boards/{}.png) |\n",
                             row.level, episode, row.goal, row.plan, row.random, row.movesLeft, row.level);
        levels.push(Value::map({{"level", row.level}, {"goal", row.goal / 100.0}, {"random", row.random / 100.0}}));
    }
    std::ofstream(own / "measures.json") << Json::write(
        Value::map({{"episode", episode}, {"plays", 20}, {"levels", levels}}));
}

/// Adds to an episode's report the section of the levels that it played more, each bot's wins of its plays.
void addPlayedMore(const std::filesystem::path& folder, int episode, int mostPlays,
                   const std::vector<std::array<int, 5>>& rows) {
    std::ofstream table(folder / fmt::format("episode{}", episode) / "README.md", std::ios::app);
    table << fmt::format("\n### Played more\n\nUntil each rule was sure or each had played it {} times. Over all "
                         "their plays:\n\n| level | goal bot | random bot | rules |\n|---|---|---|---|\n",
                         mostPlays);
    for (const auto& [level, goalWins, goalPlays, randomWins, randomPlays] : rows) {
        table << fmt::format("| {} | {} of {} (0%) | {} of {} (0%) | 20% above the random bot: met |\n", level,
                             goalWins, goalPlays, randomWins, randomPlays);
    }
}

/// Runs the campaign's page on the folder and gives the levels that it finds missing, in the order printed.
std::vector<int> missedLevels(const std::filesystem::path& folder, const std::filesystem::path& levels) {
    std::ostringstream printed;
    EXPECT_EQ(
        runPlaytest(allVerbs(), {"campaign", folder.string(), "--file", levels.string(), "--json"}, {printed, printed}),
        0)
        << printed.str();
    std::vector<int> missed;
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"misses\"") != std::string::npos) {
            missed.push_back(Json::parse(line)["level"].toInt());
        }
    }
    return missed;
}

TEST(DesignTest, TheCampaignPageNamesEveryShippedLevelThatItsReportFindsMissingTheCampaignsRules) {
    const TemporaryFolder folder;
    const auto path = folder.path();
    // Levels 2 and 4 are below what the first ten ask. The first episode's rhythm is told by its moves left: its
    // hardest, 4, leaves a fifth of its moves and the next episode's first a third, which by the rates alone (60%
    // and 70%) would be no breather.
    writeReport(path, 1, {{1, 100, 100, 100, 15}, {2, 85, 90, 60, 12}, {3, 100, 100, 95, 15}, {4, 60, 70, 10, 6}});
    // Level 21 is below what every level asks, the jigsaw 22 is won by every bot and 23 hardly less by the random
    // bot than by the goal bot.
    writeReport(path, 2, {{20, 70, 80, 10, 10}, {21, 15, 40, 0}, {22, 100, 100, 100}, {23, 100, 100, 90}});
    // Two hard levels in a row have their breather after the second.
    writeReport(path, 3, {{30, 90, 90, 10}, {31, 40, 50, 0}, {32, 40, 60, 5}, {33, 80, 90, 20}});
    const auto levels = path / "levels.json";
    std::ofstream(levels) << R"([{"id": 20, "T": 1}, {"id": 22, "T": 16384}, {"id": 23, "T": 1}])";
    EXPECT_EQ(missedLevels(path, levels), (std::vector<int>{2, 4, 21, 23})) << read(path / "campaign.md");
    const std::string index = read(path / "campaign.md");
    EXPECT_THAT(index, HasSubstr("| [2](episode2/README.md) | 20–23 | 71% | 80% | 50% | 21 (15%) | 22 (100%) |"));
    EXPECT_THAT(index, HasSubstr("| [1](episode1/README.md) | 1–4 | 86% | 90% | 66% | 4 (60%, 20% of its moves left) "
                                 "| the next episode's first |"));
    EXPECT_THAT(index, HasSubstr("| 4 | 1 | 60% | 10% | levels 1 to 10 at least 90% |"));
    EXPECT_THAT(index, HasSubstr("4 levels miss it:"));
    EXPECT_TRUE(std::filesystem::exists(path / "played.png"));
}

TEST(DesignTest, TheCampaignPageJudgesALevelPlayedMoreOnAllItsPlaysAndMissesARuleLeftUndecidedAtTheMost) {
    const TemporaryFolder folder;
    const auto path = folder.path();
    const auto levels = path / "levels.json";
    std::ofstream(levels) << R"([{"id": 20, "T": 1}])";
    // Over twenty plays 20 leads the random bot by 15 points, and misses; 21 by 20 points, and meets.
    const std::vector<ReportedLevel> rows{{20, 60, 70, 45}, {21, 40, 60, 20}, {22, 90, 90, 10}, {23, 30, 40, 5}};
    writeReport(path, 2, rows);
    EXPECT_EQ(missedLevels(path, levels), std::vector<int>{20}) << read(path / "campaign.md");

    // Played to two hundred, 20 leads by 40 points for sure, and 21 by 20, which no count of plays tells apart from
    // a lead under a fifth.
    writeReport(path, 2, rows);
    addPlayedMore(path, 2, 200, {{20, 120, 200, 40, 200}, {21, 80, 200, 40, 200}});
    EXPECT_EQ(missedLevels(path, levels), std::vector<int>{21}) << read(path / "campaign.md");
    const std::string index = read(path / "campaign.md");
    EXPECT_THAT(index, HasSubstr("| 21 | 2 | 40% of 200 | 20% of 200 | from level 20 on, 20% above the random bot, "
                                 "undecided over 200 plays |"));
    // The played index's rates are those of all the plays.
    EXPECT_THAT(index, HasSubstr("| [2](episode2/README.md) | 20–23 | 55% |"));
}

TEST(DesignTest, AnEpisodeOfTheFirstLevelsRisesAndFallsByTheMovesLeftNotByItsRates) {
    const TemporaryFolder folder;
    const auto path = folder.path();
    const auto levels = path / "levels.json";
    std::ofstream(levels) << R"([{"id": 1, "T": 1}])";
    // Every level won: the rates tell no rise, the moves left do (half of them, then a fifth), and the next
    // episode's first leaves a third again.
    writeReport(path, 1, {{1, 100, 100, 90, 15}, {2, 100, 100, 60, 10}, {3, 95, 100, 20, 6}});
    writeReport(path, 2, {{4, 100, 100, 80, 10}, {11, 50, 60, 5}, {12, 90, 90, 20}});
    EXPECT_EQ(missedLevels(path, levels), std::vector<int>{}) << read(path / "campaign.md");

    // Its hardest leaves hardly less than its first, and the next episode's first no more than it.
    writeReport(path, 1, {{1, 100, 100, 90, 15}, {2, 100, 100, 60, 14}, {3, 95, 100, 20, 13}});
    writeReport(path, 2, {{4, 100, 100, 80, 14}, {11, 50, 60, 5}, {12, 90, 90, 20}});
    EXPECT_EQ(missedLevels(path, levels), std::vector<int>{3}) << read(path / "campaign.md");
    EXPECT_THAT(read(path / "campaign.md"),
                HasSubstr("| 3 | 1 | 95% | 20% | a rise: the episode's hardest with 10% fewer of its moves left than "
                          "its first level's 50%; a breather: the level after the hardest with 10% more of its moves "
                          "left, at 47% |"));

    // An episode that reaches beyond the first ten levels is told by its rates, whatever its moves left.
    writeReport(path, 2, {{4, 100, 100, 80, 3}, {11, 95, 60, 5, 3}, {12, 95, 90, 20, 29}});
    EXPECT_THAT(missedLevels(path, levels), testing::Contains(12)) << read(path / "campaign.md");
}

TEST(DesignTest, ALevelFileKeepsTheSpawnCodesOfColumnsThatBringCrawlers) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "levels.json";
    const auto entryOf = [](int id, const std::string& spawns) {
        return Value::map({{"note", "A level."},
                           {"grid", Value::list({". . . . . . . . ."})},
                           {"level", Value::map({{"id", id}, {"e", 18}, {"c", spawns}, {"M", "b0"}, {"m", 20}})}});
    };
    LevelFile::write(file, "A test island.", Value::map({{"e", 18}}),
                     {entryOf(211, "141111141"), entryOf(212, "111111111")});
    // The file's notes stand on lines of their own.
    std::istringstream lines(read(file));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(' ') == line.find("//")) {
            continue;
        }
        text += line + "\n";
    }
    const Value written = Json::parse(text);
    ASSERT_EQ(written["levels"].size(), 2u);
    EXPECT_EQ(written["levels"][0]["c"].toString(), "141111141");
    // The baker's own default, and what the grid and the defaults stand for, stay out.
    EXPECT_TRUE(written["levels"][1]["c"].isNull());
    EXPECT_TRUE(written["levels"][1]["M"].isNull());
    EXPECT_TRUE(written["levels"][1]["e"].isNull());
    EXPECT_EQ(written["levels"][1]["m"].toInt(), 20);
}

} // namespace
} // namespace skyrowan
