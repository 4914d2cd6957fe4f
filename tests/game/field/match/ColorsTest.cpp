/*
 * Checks how colours are chosen: for a whole starting field, for a single weighted draw, for
 * weights that shift with the goals, and for a new chip that should not complete a line. Draws are
 * random, so the tests repeat them and compare counts, or set up boards where a single answer is
 * possible. The weight table and the number of colours are static and shared by the draws and the
 * line checker, so a test sets them before it draws. The last test leaves colours and follows when
 * a special kind may spawn.
 */
#include "game/board/SpawnTakers.h"
#include "game/board/Spawns.h"
#include "game/board/TurnState.h"
#include "game/field/PlayedField.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/colors/AutomatchChecker.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/match/colors/DynamicColorForBlockersHelper.h"
#include "game/field/match/colors/FieldGenerator.h"
#include "game/field/match/colors/SpawnManager.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/player/AppUserModel.h"
#include "game/records/levelfiles/GameConfig.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using Weights = DynamicColorHelper::Weights;
using Progress = DynamicColorHelper::Progress;

class Colors : public PlayedField {
protected:
    // The level becomes the current one before its map is handed to the generator. Rows are
    // written from the top down, so the last row is y = 0.
    static Grid<int> generate(const Rows& rows, std::string_view settings) {
        context().flags().currentLevel = make<LevelInfo>(levelOf(rows, settings));
        return FieldGenerator::generateField(0, context().flags().currentLevel->map());
    }

    // Passes the same previous colour to each of the 1000 draws. A colour that never comes has no
    // key, so the size of the result is the number of different colours drawn.
    static std::map<int, int> draw(std::string_view weights, int previous = 0) {
        ColorsGenerator::setProbabilities(Json::parse(weights));
        std::map<int, int> counts;
        for (int i = 0; i < 1000; ++i) {
            ++counts[ColorsGenerator::getColorsByProbability(previous)];
        }
        return counts;
    }

    template <class Weighting>
    void weigh(std::string_view block, int movesLeft = 30) {
        Main::userModel()->setMoves(movesLeft);
        weighting = make<Weighting>(Json::parse(block), EVEN);
    }

    // Not a plain lookup: handing over the counts can move the weights on, so the same progress
    // given twice may give two different answers.
    const Weights& after(const Progress& progress) const {
        weighting->setCollectElementCounts(progress);
        return weighting->currentProbability();
    }

    /// An empty board of nine by nine but for these chips' colours.
    static Grid<int> boardWith(std::initializer_list<std::pair<GridPoint, int>> chips) {
        // Colour 0 stands for an empty cell, and cells that are not listed keep it.
        Grid<int> colors(9);
        for (const auto& [cell, color] : chips) {
            colors.set(cell, color);
        }
        return colors;
    }

    /// The checker of new chips' lines, as a level starts it.
    static Ref<AutomatchChecker> startedChecker() {
        const auto checker = make<AutomatchChecker>();
        checker->initialize();
        return checker;
    }

    /// Three colours, without a weight table.
    static void useThreeUnweightedColours() {
        GameConfig::BALLS_COUNT = 3;
        ColorsGenerator::setProbabilities(Json::parse("null"));
    }

    const Weights EVEN = {{"b1", 25}, {"b2", 25}, {"b3", 25}, {"b4", 25}};
    Ref<DynamicColorHelper> weighting;
};

TEST_F(Colors, AFieldStartsWithItsPresetsAndWithoutLines) {
    Rows rows(8, "b0 b0 b0 b0 b0 b0 b0 b0 b0");
    rows.push_back("2 b0 2 b0 b0 b0 b0 b0 v3");
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Grid<int> colors = generate(rows, R"({"bC": 3})");
        EXPECT_EQ((colors[{8, 0}]), 3);
        for (const GridPoint cell : colors.points()) {
            // A run of three or more has a middle cell with its own colour on both sides, so
            // comparing each cell with its two neighbours finds any line.
            EXPECT_FALSE(colors[cell] == colors[cell.left()] && colors[cell] == colors[cell.right()]);
            EXPECT_FALSE(colors[cell] == colors[cell.above()] && colors[cell] == colors[cell.below()]);
        }
    }
    EXPECT_EQ((generate({"1 1 1"}, "{}")[{2, 0}]), 1) << "a forced line ends the restarts";
}

TEST_F(Colors, WeightsDecideAndARedrawAlwaysEnds) {
    // The weights 1 and 3 give colour 1 a quarter of the draws, about 250 of 1000. Neither the
    // weight 0 nor the weight 0.5 is ever drawn, and the entry that names no colour adds none.
    const auto counts = draw(R"({"b1": 1, "b2": 0, "b3": 3, "b4": 0.5, "cY": "nO"})");
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts.at(1), 250, 50);
    // Colour 1 has 99 parts of 100 but is the previous colour, so it is drawn again until colour 2
    // comes. In the next case 0.5 is too little to be drawn, so the redraw has to give up and
    // repeat colour 1.
    EXPECT_THAT(draw(R"({"b1": 99, "b2": 1})", 1), ElementsAre(std::pair(2, 1000)));
    EXPECT_THAT(draw(R"({"b1": 5, "b2": 0.5})", 1), ElementsAre(std::pair(1, 1000)));

    GameConfig::BALLS_COUNT = 4;
    EXPECT_EQ(draw("null").size(), 4u);
    EXPECT_EQ(ColorsGenerator::drawn().colorCount, 0);
}

TEST_F(Colors, AColorGoalMovesThroughItsPartsAndOthersKeepTheTotal) {
    weigh<DynamicColorHelper>(R"({"P": {"b1": 1, "b2": 2, "b3": 3, "b4": 0},
        "cn": [{"b1": 60}, {"b1": 20}], "C": [{"b1": 35}, {"b1": 60}]})");
    // A count of 61 is still above the first limit of 60, so the even weights stay, less b4, whose
    // 0 takes it out. The remaining total of 75 is kept from here on.
    EXPECT_EQ(after({{"b1", 61}}), (Weights{{"b1", 25}, {"b2", 25}, {"b3", 25}}));
    // The rise of b1 from 25 to 35 is paid by b3, which has the highest number in P. The next
    // rise, from 35 to 60, needs 25: b3 gives its last 15 and drops out, and b2 gives the other
    // 10.
    EXPECT_EQ(after({{"b1", 10}}), (Weights{{"b1", 35}, {"b2", 25}, {"b3", 15}})) << "one part for each draw";
    EXPECT_EQ(after({{"b1", 10}}), (Weights{{"b1", 60}, {"b2", 15}}));
    EXPECT_EQ(after({{"b1", 0}}).at("b3"), 25);
    EXPECT_TRUE(weighting->allTasksCollected());
}

TEST_F(Colors, PhasesFollowTheMovesAndBoughtMovesForceTheGoals) {
    weigh<DynamicColorHelperExtended>(R"({"ph1": {"m": {"f": 32, "t": 0}, "cd": {
        "b1": {"pr": 1, "pb": [40, 30, 20, 10]}, "b2": {"pr": 2, "pb": [20]},
        "b3": {"pr": 3, "pb": [0]}, "b4": {"pr": 3, "pb": [0]}}}})",
                                      32);
    // The first call hands in the whole goal of 100. At 74 more than a quarter of it is gone, so
    // b1 takes the second of its four numbers, 30.
    EXPECT_EQ(after({{"b1", 100}}), EVEN);
    EXPECT_TRUE(weighting->autoMatchEnabled());
    Main::userModel()->setMoves(31);
    EXPECT_EQ(after({{"b1", 74}}), (Weights{{"b1", 30}, {"b2", 20}, {"b3", 25}, {"b4", 25}}));
    EXPECT_FALSE(weighting->autoMatchEnabled());

    Main::userModel()->setMoves(0);
    EXPECT_EQ(after({{"b3", 5}}), (Weights{{"b1", 19}, {"b2", 19}, {"b3", 62}}));
    EXPECT_TRUE(weighting->autoMatchEnabled());
    weighting->setPlusFiveMoveUsed(true);
    // Colours without a goal left get no weight, even b1, which had one before. Here b5, with the
    // fewest left to collect, takes half of the 100, and the other two share the rest.
    EXPECT_EQ(after({{"b2", 30}, {"b4", 40}, {"b5", 10}}), (Weights{{"b2", 25}, {"b4", 25}, {"b5", 50}}));
}

TEST_F(Colors, ABlockerGoalNarrowsTheColors) {
    weigh<DynamicColorForBlockersHelper>(R"({"k": "tl", "C": [2], "cn": [60]})");
    // The limit includes its own value: 61 changes nothing, while 60 narrows the draw to the first
    // two colours, which share the 100 evenly.
    EXPECT_EQ(after({{"tl", 61}}), EVEN);
    EXPECT_EQ(after({{"tl", 60}}), (Weights{{"b1", 50}, {"b2", 50}}));
    weighting->setPlusFiveMoveUsed(true);
    // Colours 2 and 5 are still wanted by a blocker, so b5 joins although the even weights do not
    // hold it, and b2 is not listed twice.
    weighting->setBlockerPieNotCollectedColor({2, 5});
    EXPECT_THAT(after({{"tl", 9}}), ElementsAre(testing::Key("b1"), testing::Key("b2"), testing::Key("b5")));
}

TEST_F(Colors, PhasedBlockerWeightsTurnToTheSecondGoalOnce) {
    weigh<DynamicColorForBlockersHelperExt>(R"({"bd": [{"cb": "tmb", "gb": 60, "ab": 30}, {"cb": "tl"}],
        "ph1": {"m": {"f": 99, "t": 0}, "cd": {"b1": {"pr": 1, "pb": [10, 20, 30, 40]}, "b2": {"pr": 3}}}})");
    EXPECT_EQ(after({{"tmb", 70}, {"tl", 100}}).at("b1"), 20);
    // With tmb down to 39 the weights follow tl, whose 100 is untouched, so b1 starts again at its
    // first number, 10. At 70 of 100 it moves to the second, 20, however far tmb has fallen.
    EXPECT_EQ(after({{"tmb", 39}, {"tl", 100}}).at("b1"), 10);
    EXPECT_EQ(after({{"tmb", 5}, {"tl", 70}}).at("b1"), 20);
}

TEST_F(Colors, NewChipsAvoidLinesExceptOnTheMovesThatTheLevelNames) {
    Grid<int> colors = boardWith({{{0, 0}, 2}, {{1, 0}, 2}});
    ColorsGenerator::setProbabilities(Json::parse(R"({"b1": 1, "b2": 50})"));
    Main::userModel()->setMoves(20);
    const auto checker = startedChecker();
    checker->setSettings(Json::parse(R"({"cs": 1, "to": 2, "mg": 2, "cig": 1, "c": ["b2", "b2", "b9"]})"));
    std::string landed;
    for (int movesLeft = 20; movesLeft > 14; --movesLeft) {
        Main::userModel()->setMoves(movesLeft);
        // No line is possible at this cell, so the call must not use up a line that the move
        // allows. Without it the test would not show that only a chip that can complete a line
        // counts.
        checker->tryFixAutomatch({5, 5}, colors);
        landed += fmt::format("{}", checker->tryFixAutomatch({2, 0}, colors));
        landed += fmt::format("{} ", checker->tryFixAutomatch({2, 0}, colors));
    }
    // Each pair is one move, from 20 down to 15. Colour 2 completes the line at the first try of
    // the moves 19 and 17, and the second try of the same move gets colour 1 again. Colour 9 in
    // the list brings no third line.
    EXPECT_EQ(landed, "11 21 11 21 11 11 ");

    ColorsGenerator::setProbabilities(Json::parse(R"({"b1": 0.5, "b2": 50})"));
    EXPECT_EQ(checker->tryFixAutomatch({2, 0}, colors), 2) << "no other can be drawn";
}

TEST_F(Colors, WithoutWeightsANewChipCompletesALineOnlyWhenEveryColourWould) {
    // Colour 1 would complete the row and colour 2 the column; only colour 3 lands here without a line. Without a
    // weight table the search once stopped at its first repeated draw, as 1, 2, 1, 2, and landed a 2.
    useThreeUnweightedColours();
    Grid<int> colors = boardWith({{{0, 2}, 1}, {{1, 2}, 1}, {{2, 0}, 2}, {{2, 1}, 2}});
    const auto checker = startedChecker();
    std::map<int, int> landed;
    for (int chip = 0; chip < 300; ++chip) {
        ++landed[checker->tryFixAutomatch({2, 2}, colors)];
    }
    EXPECT_THAT(landed, ElementsAre(std::pair(3, 300)));

    // Two 3s to the right of the cell take away the last colour that completes no line, so any of
    // the three may land and only the range can be checked.
    colors.set({3, 2}, 3);
    colors.set({4, 2}, 3);
    const int forced = checker->tryFixAutomatch({2, 2}, colors);
    EXPECT_TRUE(forced >= 1 && forced <= 3) << "with every colour completing a line the chip still lands";
}

TEST_F(Colors, ASpawnPointWhoseChipsCompleteOneLineAgainAndAgainGivesItsColourNoMoreUntilTheRest) {
    // Only colour 3 lands at the entry without a line, as on a random board where each chip of it slid on to complete
    // one upright line two columns over, for ever.
    useThreeUnweightedColours();
    Grid<int> colors = boardWith({{{0, 8}, 1}, {{1, 8}, 1}, {{3, 8}, 2}, {{4, 8}, 2}});
    const GridPoint entry{2, 8};
    const auto checker = startedChecker();
    const auto chipsAt = [&](GridPoint enteredAt) {
        std::map<int, int> landed;
        for (int chip = 0; chip < 100; ++chip) {
            ++landed[checker->tryFixAutomatch(entry, colors, enteredAt)];
        }
        return landed;
    };
    std::vector<CreateManager::Balls> line(1);
    for (int y = 4; y < 7; ++y) {
        line[0].push_back(make<BallMobile>(3));
        line[0].back()->setPosition({4, y});
    }
    // One chip of the line with an entry is enough to charge the whole line to that spawn point.
    line[0][1]->setSpawnEntry(entry);
    // Shares two chips and the colour with the first line but has another third cell, so it must
    // be counted as a line of its own. If the two were counted together, the colour would be
    // barred before the loop ends.
    std::vector<CreateManager::Balls> elsewhere{{line[0][0], line[0][1]}};
    elsewhere[0].push_back(make<BallMobile>(3));
    elsewhere[0].back()->setPosition({4, 7});

    for (int repeat = 1; repeat < AutomatchChecker::REPEATS_OF_A_LINE; ++repeat) {
        checker->noteAutomaticLines(line);
        checker->noteAutomaticLines(elsewhere);
        EXPECT_THAT(chipsAt(entry), ElementsAre(std::pair(3, 100))) << "a line that came " << repeat << " times";
    }
    checker->noteAutomaticLines(line);
    EXPECT_TRUE(checker->isBarred(entry, 3));
    const auto barred = chipsAt(entry);
    EXPECT_FALSE(barred.contains(3));
    EXPECT_EQ(barred.size(), 2U) << "either other colour, though each completes a line where it lands";
    EXPECT_THAT(chipsAt({5, 8}), ElementsAre(std::pair(3, 100))) << "another spawn point";
    EXPECT_THAT(chipsAt({}), ElementsAre(std::pair(3, 100))) << "a chip that came from no spawn point";

    // Emptying this cell breaks the pair of 2s, so colour 2 no longer completes a line and wins
    // over colour 1, which still does.
    colors.set({4, 8}, 0);
    EXPECT_THAT(chipsAt(entry), ElementsAre(std::pair(2, 100))) << "the colour that avoids a line comes first";

    colors.set({4, 8}, 2);
    checker->forgetLines();
    EXPECT_FALSE(checker->isBarred(entry, 3));
    EXPECT_THAT(chipsAt(entry), ElementsAre(std::pair(3, 100)));
}

TEST_F(Colors, ASpawnPointWithEveryColourBarredSendsAPlainDrawEachTimeALineComesAgain) {
    // On a random board of three colours, lines of each colour in turn came again through one spawn point until all
    // three were barred there; its neighbours then left it a single colour, and each chip of it slid on under a gap to
    // complete the same line at the foot of a column, for ever.
    useThreeUnweightedColours();
    const Grid<int> colors = boardWith({{{0, 8}, 1}, {{1, 8}, 1}, {{3, 8}, 2}, {{4, 8}, 2}});
    const GridPoint entry{2, 8};
    const auto checker = startedChecker();
    // Makes new balls at each call but puts them in the same cells, a column for each colour, so a
    // line is known again by its colour and cells and not by its balls.
    const auto comeAgain = [&](int color, int times) {
        std::vector<CreateManager::Balls> line(1);
        for (int y = 0; y < 3; ++y) {
            line[0].push_back(make<BallMobile>(color));
            line[0].back()->setPosition({5 + color, y});
            line[0].back()->setSpawnEntry(entry);
        }
        for (int repeat = 0; repeat < times; ++repeat) {
            checker->noteAutomaticLines(line);
        }
    };
    const auto chip = [&](GridPoint enteredAt) { return checker->tryFixAutomatch(entry, colors, enteredAt); };
    for (const int color : {1, 2, 3}) {
        comeAgain(color, AutomatchChecker::REPEATS_OF_A_LINE);
        EXPECT_TRUE(checker->isBarred(entry, color));
    }
    // The line that bars the last colour does not itself bring a plain draw; only a line that
    // comes again after that does.
    EXPECT_EQ(chip(entry), 3) << "with every colour barred, the colour that avoids a line";

    std::map<int, int> afterALine;
    for (int again = 0; again < 300; ++again) {
        comeAgain(again % 3 + 1, 1);
        ++afterALine[chip(entry)];
        EXPECT_EQ(chip(entry), 3) << "only the chip after the line";
    }
    EXPECT_EQ(afterALine.size(), 3U) << "any colour";
    // About 100 of the 300 plain draws fall to each colour, so 50 is a bound that chance will
    // hardly miss.
    EXPECT_GT(afterALine[1], 50);
    EXPECT_GT(afterALine[2], 50);

    std::map<int, int> withAChoice;
    for (int again = 0; again < 100; ++again) {
        comeAgain(1, 1);
        // Here the 2s at x = 3 and 4 rule out colour 2 alone, which leaves 1 and 3 to choose from.
        // The chip keeps to those two, yet the plain draw that was due is used up.
        ++withAChoice[checker->tryFixAutomatch({5, 8}, colors, entry)];
        EXPECT_EQ(chip(entry), 3) << "the chip with a choice took the plain draw's turn";
    }
    EXPECT_FALSE(withAChoice.contains(2)) << "a chip with two colours that complete no line keeps to them";

    comeAgain(1, 1);
    EXPECT_EQ(chip({5, 8}), 3) << "another spawn point";
    checker->forgetLines();
    EXPECT_EQ(chip(entry), 3) << "nothing is left after a rest";
}

TEST_F(Colors, KindsSpawnAfterTheirTurnsAndUpToTheirLimit) {
    SpawnManager::init(Json::parse(R"({"mb0": {"max": 9}, "km": {"max": 1, "spawn": 2}})"));
    // Lets the given number of turns pass, each a change to busy and back to ready, then offers a
    // plain chip and tells whether it was turned into licorice of colour 2.
    const auto spawnsLicoriceAfter = [&](int turns) {
        while (turns-- > 0) {
            TurnState::ofLevel().setState(GameStates::BUSY);
            TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
        }
        const auto chip = make<GameChip>();
        chip->setType(ChipTypes::SIMPLE);
        SpawnTakers::ofGame().offer(chip->record(), "1");
        return chip->type() == ChipTypes::LICORICE && chip->colorId() == 2;
    };
    // One turn is too few and the second makes two, so a chip is turned. That starts the wait
    // again, and an offer with no turn in between gets nothing.
    EXPECT_FALSE(spawnsLicoriceAfter(1));
    EXPECT_TRUE(spawnsLicoriceAfter(1));
    EXPECT_FALSE(spawnsLicoriceAfter(0));
    Chip licorice{.id = 2, .type = std::string(ChipTypes::LICORICE)};
    Spawns::ofLevel().joins(licorice);
    // One licorice on the board fills the limit of 1, so even three turns bring none. Those turns
    // still count, so once it leaves the next offer succeeds at once.
    EXPECT_FALSE(spawnsLicoriceAfter(3));
    Spawns::ofLevel().leaves(licorice);
    EXPECT_TRUE(spawnsLicoriceAfter(0));
}

} // namespace
} // namespace skyrowan
