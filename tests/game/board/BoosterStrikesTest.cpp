#include "game/board/BoosterStrikes.h"

#include "LoggedBlowHands.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/OrderedCalls.h"
#include "game/board/StrikeSequence.h"
#include "game/session/Context.h"

#include <gmock/gmock.h>

#include <deque>
#include <fmt/format.h>
#include <memory>
#include <string>

namespace skyrowan {
namespace {

using S = BoosterStrikes;

/// Four cells a side, each written as a letter: "o" a ball, "n" a net over a ball, "N" a net alone, "c" a cake over
/// a ball, "h" a hole, "f" a form, "g" glass alone, "." nothing; top row first.
struct LetterBoard {
    explicit LetterBoard(std::initializer_list<const char*> rows) {
        int y = 3;
        for (const char* row : rows) {
            for (int x = 0; x < 4; ++x) {
                const char letter = row[x];
                if (letter == 'o' || letter == 'n' || letter == 'c') {
                    balls.set({x, y}, &make(ChipKinds::SIMPLE));
                }
                const std::string_view blocker = letter == 'n' || letter == 'N' ? ChipKinds::NET
                                                 : letter == 'c'                ? ChipKinds::WRAPPER
                                                 : letter == 'h'                ? ChipKinds::WHOLE
                                                 : letter == 'f'                ? ChipKinds::FORM
                                                                                : std::string_view();
                if (!blocker.empty()) {
                    blockers.set({x, y}, &make(blocker));
                }
                if (letter == 'g') {
                    glasses.set({x, y}, &make(ChipKinds::GLASS));
                }
            }
            --y;
        }
    }

    Chip& make(std::string_view type) { return held.emplace_back(Chip{.type = std::string(type)}); }
    S::Board board() const { return {balls, blockers, glasses}; }

    std::deque<Chip> held;
    Grid<Chip*> balls{4};
    Grid<Chip*> blockers{4};
    Grid<Chip*> glasses{4};
};

/// Writes down each strike that it is told of, with its time, what it did and how long until the next.
class Sweep : public StrikeSequence::Listener {
public:
    explicit Sweep(const Timeline& timeline) : _timeline(timeline) {}

    void struck(std::size_t index, S::Does does, std::optional<double> untilNext) override {
        told.push_back(fmt::format("{} {} {} {}", _timeline.now(), index, static_cast<int>(does),
                                   untilNext ? fmt::format("{}", *untilNext) : "-"));
        if (onStrike) {
            onStrike(index);
        }
    }
    void finished() override { told.push_back(fmt::format("{} end", _timeline.now())); }
    /// Only where it shows a board of balls' views.
    std::unique_ptr<Blows::Struck> struckChip(std::size_t /*index*/) override {
        return shown ? std::make_unique<LoggedStruck>(told, marks, shown->balls, shown->blockers) : nullptr;
    }

    std::vector<std::string> told;
    std::function<void(std::size_t)> onStrike;
    const LetterBoard* shown = nullptr;
    Grid<int> marks{4};

private:
    const Timeline& _timeline;
};

TEST(BoosterStrikesTest, TheCandyBombStrikesEachCellsBlockerOrElseItsBallOrElseItsGlass) {
    const LetterBoard letters({
        "....",
        "ogc.",
        "h.n.",
        "oof.",
    });
    EXPECT_EQ(S::square(letters.board(), {1, 1}), (std::vector<S::Strike>{{{0, 0}, S::BALL},
                                                                          {{0, 1}, S::BLOCKER},
                                                                          {{0, 2}, S::BALL},
                                                                          {{1, 0}, S::BALL},
                                                                          {{1, 2}, S::GLASS},
                                                                          {{2, 0}, S::BLOCKER},
                                                                          {{2, 1}, S::BLOCKER},
                                                                          {{2, 2}, S::BLOCKER}}));
    // Its aim marks balls and solid blockers, never a hole, a form or glass alone; the square is cut to the board.
    EXPECT_EQ(S::squareMarks(letters.board(), {1, 1}),
              (std::vector<GridPoint>{{0, 0}, {0, 2}, {1, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(S::square(letters.board(), {0, 0}).size(), 3u);
}

TEST(BoosterStrikesTest, TheCandyBombArmsAColourBombSparesTheScoresOfBallsOutsideLinesAndBlowsLastStruckFirst) {
    const LetterBoard letters({
        "....",
        "noo.",
        "ooo.",
        "ooo.",
    });
    letters.balls[{0, 0}]->type = ChipKinds::BOMB;
    letters.balls[{2, 2}]->inLine = true;

    const S::BombBlast blast = S::candyBomb(letters.board(), {1, 1});

    EXPECT_EQ(blast.struck, S::square(letters.board(), {1, 1}));
    EXPECT_EQ(blast.blown, (std::vector<S::Strike>{{{2, 2}, S::BALL},
                                                   {{2, 1}, S::BALL},
                                                   {{2, 0}, S::BALL},
                                                   {{1, 2}, S::BALL},
                                                   {{1, 1}, S::BALL},
                                                   {{1, 0}, S::BALL},
                                                   {{0, 2}, S::BLOCKER},
                                                   {{0, 1}, S::BALL}}));
    EXPECT_TRUE((letters.balls[{0, 0}]->activated));
    EXPECT_FALSE((letters.balls[{1, 0}]->activated));
    // Of the balls struck, only the one aimed at and the one that a line holds score; the net takes the strike of the
    // ball under it.
    for (const auto& [cell, scores] : std::vector<std::pair<GridPoint, bool>>{
             {{1, 1}, true}, {{2, 2}, true}, {{0, 1}, false}, {{2, 0}, false}, {{0, 0}, false}, {{0, 2}, true}}) {
        EXPECT_EQ(letters.balls[cell]->noScoresForBall, !scores) << cell.x << "," << cell.y;
    }
    // The blower is the views' to hear.
    EXPECT_TRUE((letters.blockers[{0, 2}]->blower.empty()));

    // Its strikes name the records that it blows, in the blast's order, and all fall within the call that starts them.
    const std::vector<S::Timed> strikes = S::candyBombStrikes(letters.board(), blast);
    ASSERT_EQ(strikes.size(), blast.blown.size());
    EXPECT_EQ(strikes.front().chip, (letters.balls[{2, 2}]));
    EXPECT_EQ(strikes[6].chip, (letters.blockers[{0, 2}]));
    OrderedCalls timeline;
    Sweep told(timeline);
    StrikeSequence sequence(timeline, told);
    sequence.start(strikes, &S::boosterStrike);
    EXPECT_EQ(told.told.size(), strikes.size() + 1);
    EXPECT_EQ(told.told.front(), "0 0 0 0");
    EXPECT_EQ(told.told.back(), "0 end");
}

TEST(BoosterStrikesTest, TheItemDestroyerTakesABallOffWholeArmingABombAndBlowsAnyOtherChip) {
    struct Case {
        const char* what;
        Chip target;
        S::On on;
        S::Does does;
        bool armed;
    };
    Case cases[] = {
        {"a ball", {.type = std::string(ChipKinds::SIMPLE)}, S::BALL, S::Does::TAKES_OFF, false},
        {"a colour bomb", {.type = std::string(ChipKinds::BOMB)}, S::BALL, S::Does::TAKES_OFF, true},
        {"a blocker", {.type = std::string(ChipKinds::WRAPPER)}, S::BLOCKER, S::Does::BLOWS, false},
        {"a chip gone since the aim",
         {.type = std::string(ChipKinds::BOMB), .destroyed = true},
         S::BALL,
         S::Does::MISSES,
         false},
    };
    for (Case& each : cases) {
        EXPECT_EQ(S::itemDestroyer({.strike = {{}, each.on}, .chip = &each.target}), each.does) << each.what;
        EXPECT_EQ(each.target.activated, each.armed) << each.what;
    }
    EXPECT_EQ(S::itemDestroyer({.strike = {{}, S::BALL}}), S::Does::MISSES);
    EXPECT_TRUE(S::itemDestroyerRefuses({.type = std::string(ChipKinds::INGRADIENT)}));
    EXPECT_TRUE(S::itemDestroyerRefuses({.type = std::string(ChipKinds::PUZZLE_DROP)}));
    EXPECT_FALSE(S::itemDestroyerRefuses({.type = std::string(ChipKinds::BOMB)}));
}

TEST(BoosterStrikesTest, AHelpersChipBlowsWhatItLandsOnUnlessItTakesTheBallsPlaceOrPairsWithIt) {
    const Chip striped{.type = std::string(ChipKinds::COMB_4X_HORIZONTAL)};
    const Chip bomb{.type = std::string(ChipKinds::BOMB)};
    struct Case {
        const char* what;
        const Chip& chip;
        std::optional<S::On> target;
        bool replaces;
        S::Does landing;
    };
    const Case cases[] = {
        {"a striped chip on a ball", striped, S::BALL, false, S::Does::BLOWS},
        {"a striped chip on a blocker", striped, S::BLOCKER, false, S::Does::BLOWS},
        {"a chip that takes the ball's place", striped, S::BALL, true, S::Does::REPLACES},
        {"a colour bomb on a ball", bomb, S::BALL, false, S::Does::PAIRS},
        {"a colour bomb that takes the ball's place", bomb, S::BALL, true, S::Does::REPLACES},
        // A blocker is blown whatever the skill says.
        {"a colour bomb on a blocker", bomb, S::BLOCKER, true, S::Does::BLOWS},
        {"a chip on glass alone", striped, S::GLASS, false, S::Does::MISSES},
        {"a chip on nothing", striped, std::nullopt, false, S::Does::MISSES},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(S::helperLanding(each.chip, each.target, each.replaces), each.landing) << each.what;
    }
}

TEST(BoosterStrikesTest, TheLineBoosterStrikesTheBallsOfItsLineButANetTakesItsCellsStrike) {
    const LetterBoard letters({
        "oNnc",
        "o.ho",
        "nooo",
        "ofo.",
    });
    EXPECT_EQ(
        S::line(letters.board(), true, 3),
        (std::vector<S::Strike>{{{0, 3}, S::BALL}, {{1, 3}, S::BLOCKER}, {{2, 3}, S::BLOCKER}, {{3, 3}, S::BALL}}));
    // A column runs from the top; a hole is passed over.
    EXPECT_EQ(S::line(letters.board(), false, 0),
              (std::vector<S::Strike>{{{0, 3}, S::BALL}, {{0, 2}, S::BALL}, {{0, 1}, S::BLOCKER}, {{0, 0}, S::BALL}}));
    EXPECT_EQ(S::line(letters.board(), false, 2),
              (std::vector<S::Strike>{{{2, 3}, S::BLOCKER}, {{2, 1}, S::BALL}, {{2, 0}, S::BALL}}));
}

TEST(BoosterStrikesTest, TheLineBoostersWaitsCountCellsFromTheLinesStartAndThenFromStrikeToStrike) {
    struct Case {
        const char* what;
        std::vector<GridPoint> cells;
        bool sweepsRows;
        std::vector<double> waits;
    };
    const Case cases[] = {
        {"a row with a gap", {{0, 5}, {1, 5}, {4, 5}}, true, {0, 0.5, 1.5}},
        {"a column two rows below the top", {{3, 6}, {3, 5}, {3, 1}}, false, {1, 0.5, 2}},
        // Reversed, the first wait still counts from the left end.
        {"a row run backwards", {{8, 2}, {6, 2}, {2, 2}}, true, {4, 1, 2}},
        {"nothing struck", {}, true, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(S::lineWaits(each.cells, each.sweepsRows, 9, 0.5), each.waits) << each.what;
    }
}

TEST(BoosterStrikesTest, TheLineBoostersSweepNamesTheRecordsOfItsLineAndFallsOnTheTimelineDecidingAsEachFalls) {
    LetterBoard letters({
        "....",
        "ono.",
        "....",
        "....",
    });
    letters.balls[{2, 2}]->type = ChipKinds::BOMB;
    std::vector<S::Timed> sweep = S::lineSweep(letters.board(), true, 2, false);
    ASSERT_EQ(sweep.size(), 3u);
    EXPECT_EQ(sweep[1].strike, (S::Strike{{1, 2}, S::BLOCKER}));
    EXPECT_EQ(sweep[1].chip, (letters.blockers[{1, 2}]));
    // Reversed, the last of the line falls first; the waits are read where the chips stand as the sweep sets off.
    std::vector<S::Timed> reversed = S::lineSweep(letters.board(), true, 2, true);
    EXPECT_EQ(reversed.front().chip, (letters.balls[{2, 2}]));
    letters.balls[{0, 2}]->position = {0, 2};
    letters.blockers[{1, 2}]->position = {1, 2};
    letters.balls[{2, 2}]->position = {2, 2};
    S::timeSweep(sweep, true, 4, 0.5);
    EXPECT_THAT(std::vector({sweep[0].wait, sweep[1].wait, sweep[2].wait}), testing::ElementsAre(0, 0.5, 0.5));

    // A chip gone since the aim is missed, the colour bomb armed, the rest blown; the first strike that waits nothing
    // falls within the start.
    letters.balls[{0, 2}]->destroyed = true;
    OrderedCalls timeline;
    Sweep told(timeline);
    StrikeSequence strikes(timeline, told);
    strikes.start(sweep, &S::boosterStrike);
    EXPECT_EQ(told.told, (std::vector<std::string>{"0 0 5 0.5"}));
    timeline.run();
    EXPECT_EQ(told.told, (std::vector<std::string>{"0 0 5 0.5", "0.5 1 0 0.5", "1 2 1 -", "1 end"}));
    EXPECT_TRUE((letters.balls[{2, 2}]->activated));
    EXPECT_FALSE(strikes.isRunning());
}

// A ball whose strike is the board's alone that a strike blows is struck on the board where the records stand as the
// strike falls, before its view is told (6, `STRIKES`): the cake over a plain ball takes the hit in its place, a ball
// that has left its cell since the aim takes none, and a special chip fires. A line booster's strike marks the ball as
// the booster's; a helper's does not.
TEST(BoosterStrikesTest, AStrikeThatBlowsAPlainBallStrikesItOnTheBoardWhereItStandsAsItFalls) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    LetterBoard letters({
        "ocoo",
        "....",
        "....",
        "....",
    });
    letters.balls[{3, 3}]->setType(ChipKinds::COMB_4X_HORIZONTAL);
    for (const GridPoint cell : letters.balls.points()) {
        if (Chip* ball = letters.balls[cell]) {
            ball->position = cell;
        }
    }
    const std::vector<S::Timed> sweep = S::lineSweep(letters.board(), true, 3, false);
    ASSERT_EQ(sweep.size(), 4u);
    Chip& moved = *letters.balls[{2, 3}];
    letters.balls.set(moved.position, nullptr);
    OrderedCalls timeline;
    Sweep told(timeline);
    told.shown = &letters;
    StrikeSequence strikes(timeline, told);
    strikes.start(sweep, &S::boosterStrike);
    timeline.run();
    EXPECT_EQ(told.told, (std::vector<std::string>{"handed over", "0 0 6 0", "cover hit by BallMobile::SIMPLE",
                                                   "0 1 6 0", "0 2 6 0", "fired", "0 3 6 -", "0 end"}));
    EXPECT_TRUE((letters.balls[{0, 3}]->blowed));
    EXPECT_EQ((letters.balls[{0, 3}]->blower), ChipKinds::BOOSTER_BLOWER);
    EXPECT_FALSE((letters.balls[{1, 3}]->blowed)) << "its cake took the hit";
    EXPECT_FALSE(moved.blowed) << "it had left its cell";
    EXPECT_EQ((letters.balls[{3, 3}]->blower), ChipKinds::BOOSTER_BLOWER);

    // A helper's chip that lands on a ball blows it as its own.
    LetterBoard landed({
        "o...",
        "....",
        "....",
        "....",
    });
    Chip& ball = *landed.balls[{0, 3}];
    ball.position = {0, 3};
    const Chip striped{.type = std::string(ChipKinds::COMB_4X_VERTICAL)};
    told.told.clear();
    told.shown = &landed;
    strikes.start({{.strike = {ball.position, S::BALL}, .chip = &ball, .striker = &striped}},
                  [](const S::Timed& landing) { return S::helperStrike(landing, false); });
    EXPECT_EQ(told.told, (std::vector<std::string>{"handed over", "0 0 6 -", "0 end"}));
    EXPECT_TRUE(ball.blowed);
    EXPECT_TRUE(ball.blower.empty());
}

TEST(BoosterStrikesTest, ASweepCancelledOrStoppedByItsOwnStrikeFallsNoMore) {
    LetterBoard letters({
        "oooo",
        "....",
        "....",
        "....",
    });
    std::vector<S::Timed> sweep = S::lineSweep(letters.board(), true, 3, false);
    for (auto& timed : sweep) {
        timed.wait = 1;
    }
    OrderedCalls timeline;
    Sweep told(timeline);
    {
        StrikeSequence strikes(timeline, told);
        strikes.start(sweep, &S::boosterStrike);
    }
    // Gone before its first strike, it leaves nothing on the timeline.
    timeline.run();
    EXPECT_TRUE(told.told.empty());

    StrikeSequence strikes(timeline, told);
    told.onStrike = [&](std::size_t index) {
        if (index == 1) {
            strikes.cancel();
        }
    };
    strikes.start(sweep, &S::boosterStrike);
    timeline.run();
    EXPECT_EQ(told.told, (std::vector<std::string>{"1 0 0 1", "2 1 0 1"}));
    EXPECT_FALSE(strikes.isRunning());
}

TEST(BoosterStrikesTest, StrikesWithTheOneBeforeFallInItsCallAndAHastenedStrikeFallsAtOnce) {
    LetterBoard letters({
        "oooo",
        "....",
        "....",
        "....",
    });
    const Chip bomb{.type = std::string(ChipKinds::BOMB)};
    std::vector<S::Timed> landings;
    for (const S::Timed& timed : S::lineSweep(letters.board(), true, 3, false)) {
        landings.push_back({timed.strike, timed.chip, landings.empty() ? 2.0 : 5.0, !landings.empty(), &bomb});
    }
    const auto rule = [](const S::Timed& landing) { return S::helperStrike(landing, false); };
    OrderedCalls timeline;
    Sweep told(timeline);
    StrikeSequence strikes(timeline, told);
    // A helper's chips all land together once their wait is up, whatever the waits of the others.
    strikes.start(landings, rule);
    EXPECT_TRUE(told.told.empty());
    timeline.run();
    EXPECT_EQ(told.told, (std::vector<std::string>{"2 0 4 0", "2 1 4 0", "2 2 4 0", "2 3 4 -", "2 end"}));

    // Hastened, the strike due next falls now and the next one its wait after it.
    told.told.clear();
    for (S::Timed& landing : landings) {
        landing.withThePrevious = false;
    }
    strikes.start(landings, rule);
    strikes.hasten();
    EXPECT_EQ(told.told, (std::vector<std::string>{"2 0 4 5"}));
    timeline.run();
    EXPECT_EQ(told.told.back(), "17 end");
    // With nothing waiting, hastening does nothing.
    strikes.hasten();
    EXPECT_EQ(told.told.size(), 5u);
}

} // namespace
} // namespace skyrowan
