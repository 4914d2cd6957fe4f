#include "game/board/Blows.h"

#include "LoggedBlowHands.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/MarkedCandies.h"
#include "game/board/ScoresManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;

// The order of the members matters. The context has to be created and put in use before the
// constructor's body calls context(), and the hands are built from the log and the marks, so both
// must be declared ahead of them.
class BlowsTest : public testing::Test {
protected:
    BlowsTest() {
        // The suffix appears if the event's data already carries the blown flag. An expected
        // "blowing 3" without it therefore also pins that the ball is told before it is marked as
        // blown.
        context().bus().addEventListener(GameEvents::BALL_BLOWING, callback([this](const Value& data) {
                                             const Chip told = Chip::fromValue(data);
                                             log.push_back("blowing " + std::to_string(told.colorId) +
                                                           (told.blowed ? " blown" : ""));
                                         }));
        // The entry holds the new total, not the gain: a ball worth 1 on top of 100 logs "scores
        // 101".
        context().bus().addEventListener(GameEvents::SCORES_COUNT_CHANGED, callback([this](const Value& data) {
                                             log.push_back("scores " + std::to_string(data["scores"].toInt()));
                                         }));
        ball.type = ChipKinds::SIMPLE;
        ball.colorId = 3;
        ball.position = {2, 4};
        // The 9 differs from both values that a strike can leave here, so the cell shows what
        // happened: 9 means untouched, 0 that a cover took the hit, and 3, the ball's colour, that
        // it blew.
        marks.set(ball.position, 9);
    }

    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    std::vector<std::string> log;
    Grid<int> marks{9};
    /// Notes what the board asks of the ball's view, and what the bus tells, in one order.
    LoggedBlowHands hands{log, marks};
    Chip ball;

    /// The ball as a case has it, the score counted from 0.
    Chip blownAs(std::string_view type, std::string_view blower, bool inLine, bool blowed) {
        // A copy is changed, so the fixture's ball stays the same from one case to the next.
        Chip blown = ball;
        blown.type = type;
        blown.blower = blower;
        blown.inLine = inLine;
        blown.blowed = blowed;
        // The cases compare the total itself with their expected score, so what an earlier case
        // scored must not remain in it.
        ScoresManager::setCurrent(0);
        return blown;
    }
};

// The cover is weighed before the ball's own flags: a blown ball under a cover still gives
// HITS_COVER, while the same ball without one gives NOTHING. A helper's chip passes the grid,
// moving and blown checks together, as the last case fails all three and still BLOWS.
TEST_F(BlowsTest, JudgesTheBallOnItsRecordAndTheCoverOverIt) {
    Chip cover;
    cover.type = ChipKinds::WRAPPER;
    struct Case {
        const char* what;
        bool covered;
        bool inGrid;
        bool moved;
        bool blowed;
        bool helpers;
        Blows::Does does;
    };
    using enum Blows::Does;
    for (const Case& c : {
             Case{"standing in its cell", false, true, false, false, false, BLOWS},
             Case{"covered", true, true, false, false, false, HITS_COVER},
             Case{"covered, though it has blown", true, true, false, true, false, HITS_COVER},
             Case{"out of its cell", false, false, false, false, false, NOTHING},
             Case{"moving", false, true, true, false, false, NOTHING},
             Case{"blown already", false, true, false, true, false, NOTHING},
             Case{"a helper's chip out of the grid, moving and blown", false, false, true, true, true, BLOWS},
         }) {
        // One ball serves all the cases, so each round sets all three flags and nothing carries
        // over.
        ball.isMoved = c.moved;
        ball.blowed = c.blowed;
        ball.isHelpersChip = c.helpers;
        EXPECT_EQ(Blows::judge(ball, c.covered ? &cover : nullptr, c.inGrid), c.does) << c.what;
    }
}

// A cover does not use up the strike for good: two calls give two log entries, and both answer
// that the ball may not blow. The ball's activation is what differs by cover, kept under a wrapper
// and cleared under either generator.
TEST_F(BlowsTest, ACoverTakesTheHitEachTimeAndOnlyAGeneratorSpendsTheCharge) {
    for (const std::string_view type :
         {ChipKinds::WRAPPER, ChipKinds::BLOCKER_GENERATOR_STATIC, ChipKinds::BLOCKER_GENERATOR_BOOSTER_STATIC}) {
        Chip cover;
        cover.type = type;
        // The round before may have cleared the activation and has set the mark to 0, so both are
        // restored for each kind of cover.
        ball.activated = true;
        marks.set(ball.position, 9);
        log.clear();
        EXPECT_FALSE(Blows::mayBlow(ball, &cover, true, hands));
        EXPECT_FALSE(Blows::mayBlow(ball, &cover, true, hands));
        EXPECT_THAT(log, ElementsAre("cover hit by BallMobile::SIMPLE", "cover hit by BallMobile::SIMPLE")) << type;
        EXPECT_EQ(marks[ball.position], 0) << type;
        // The comparison gives the expected flag: true for the wrapper, false for the two
        // generators.
        EXPECT_EQ(ball.activated, type == ChipKinds::WRAPPER) << type;
        EXPECT_FALSE(ball.blowed) << type;
    }
}

// With no cover, mayBlow only answers. The telling, scoring and marking belong to blow, so the log
// stays empty and the mark stays 9.
TEST_F(BlowsTest, AStandingBallMayBlowAndIsLeftAsItWas) {
    // Set beforehand so that the last check would notice the flag being cleared.
    ball.activated = true;
    EXPECT_TRUE(Blows::mayBlow(ball, nullptr, true, hands));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(marks[ball.position], 9);
    EXPECT_TRUE(ball.activated);
}

// This call takes no cover and no grid, so whether the ball may blow has to be settled before it,
// as mayBlow does.
TEST_F(BlowsTest, ABlowIsToldThenScoredThenHandedOverAndMarksTheCellWithTheColour) {
    ScoresManager::setCurrent(100);
    log.clear();
    Blows::blow(ball, hands);
    EXPECT_THAT(log, ElementsAre("blowing 3", "scores 101", "handed over"));
    EXPECT_EQ(marks[ball.position], 3);
    EXPECT_TRUE(ball.blowed);
}

// A plain ball is worth 1 alone and 60 in a line. The cases that score nothing are in a line as
// well, so a missed exception would show as 60 instead of 0.
TEST_F(BlowsTest, OnlyAPlainBallScoresTheRicherInALineAndNotTwice) {
    struct Case {
        const char* what;
        std::string_view type;
        bool inLine;
        bool noScores;
        bool blowed;
        int scores;
    };
    for (const Case& c : {
             Case{"plain", ChipKinds::SIMPLE, false, false, false, 1},
             Case{"in a line", ChipKinds::SIMPLE, true, false, false, 60},
             Case{"marked to score nothing", ChipKinds::SIMPLE, true, true, false, 0},
             Case{"blown before", ChipKinds::SIMPLE, true, false, true, 0},
             Case{"a striped chip, which scores by its blast", ChipKinds::COMB_4X_HORIZONTAL, true, false, false, 0},
         }) {
        Chip blown = blownAs(c.type, "", c.inLine, c.blowed);
        blown.noScoresForBall = c.noScores;
        Blows::blow(blown, hands);
        EXPECT_EQ(ScoresManager::current(), c.scores) << c.what;
        // Scoring and marking are separate: a ball that earns nothing must still end up blown.
        EXPECT_TRUE(blown.blowed) << c.what;
    }
}

// The kinds scored here earn nothing from blow itself, and a plain ball earns nothing here, so a
// strike that goes through both steps counts no chip twice. A candy scores even under a cover, 1
// alone or 60 in a line. A time bomb needs a named blower other than a bonus chip, and must be
// uncovered, unblown and out of a line to give its 3000.
TEST_F(BlowsTest, AMarkedCandyAndATimeBombScoreTheirKindsAsTheyAreBlown) {
    struct Case {
        const char* what;
        std::string_view type;
        std::string_view blower;
        bool inLine;
        bool blowed;
        bool covered;
        int scores;
    };
    for (const Case& c : {
             Case{"a marked candy", ChipKinds::MARKED_CANDY, "", false, false, false, 1},
             Case{"a marked candy in a line, covered", ChipKinds::MARKED_CANDY, "", true, false, true, 60},
             Case{"a marked candy blown before", ChipKinds::MARKED_CANDY, "", true, true, false, 0},
             Case{"a struck time bomb", ChipKinds::TIMEBOMB, ChipKinds::COMB_4X_HORIZONTAL, false, false, false, 3000},
             Case{"a time bomb that nothing named struck", ChipKinds::TIMEBOMB, "", false, false, false, 0},
             Case{"a time bomb struck by a bonus chip", ChipKinds::TIMEBOMB, ChipKinds::BONUS_CHIP, false, false, false,
                  0},
             Case{"a time bomb in a line", ChipKinds::TIMEBOMB, ChipKinds::SIMPLE, true, false, false, 0},
             Case{"a time bomb blown before", ChipKinds::TIMEBOMB, ChipKinds::SIMPLE, false, true, false, 0},
             Case{"a covered time bomb", ChipKinds::TIMEBOMB, ChipKinds::SIMPLE, false, false, true, 0},
             Case{"a plain ball, which scores as it blows", ChipKinds::SIMPLE, ChipKinds::SIMPLE, false, false, false,
                  0},
         }) {
        Chip blown = blownAs(c.type, c.blower, c.inLine, c.blowed);
        Blows::scoreKind(blown, c.covered);
        EXPECT_EQ(ScoresManager::current(), c.scores) << c.what;
    }
}

// For a crawler takesStrike is more than a question: a true answer also records the strike, so
// asking again gives false until struck closes it.
TEST_F(BlowsTest, ACrawlerTakesOneStrikeAtATimeAndNoneOnceItHasBlownWhereOtherKindsTakeEach) {
    ball.type = ChipKinds::GINGERMAN;
    ASSERT_TRUE(Blows::takesStrike(ball));
    EXPECT_FALSE(Blows::takesStrike(ball)) << "while the first strike runs";
    // The ball has not blown, so closing the strike opens it to the next one.
    Blows::struck(ball);
    EXPECT_TRUE(Blows::takesStrike(ball)) << "its cover took the first, and it did not blow";
    ball.blowed = true;
    // The ball has blown by now, so closing the strike leaves it recorded.
    Blows::struck(ball);
    EXPECT_FALSE(Blows::takesStrike(ball)) << "once it has blown";
    ball.blowed = false;
    // The refusal rests on the recorded strike, not on the blown flag, which has just been taken
    // back.
    EXPECT_FALSE(Blows::takesStrike(ball)) << "one that blew stays struck";

    for (const std::string_view type : {ChipKinds::SIMPLE, ChipKinds::LICORICE, ChipKinds::MARKED_CANDY}) {
        Chip other = ball;
        other.type = type;
        // The copy comes from a crawler that is still struck, so the flag is cleared to see
        // whether these kinds ever set it. Blown is set to show that it does not stop them either.
        other.struck = false;
        other.blowed = true;
        EXPECT_TRUE(Blows::takesStrike(other)) << type;
        EXPECT_TRUE(Blows::takesStrike(other)) << type;
        Blows::struck(other);
        EXPECT_FALSE(other.struck) << type;
    }
}

// Being plain depends on more than the type: the special flag alone makes a SIMPLE chip not plain.
TEST_F(BlowsTest, AStrikeOnTheBoardBlowsAPlainKindOnceWhereItsCoverLetsIt) {
    for (const std::string_view type : {ChipKinds::SIMPLE, ChipKinds::GINGERMAN, ChipKinds::DESTROY_ITEM}) {
        EXPECT_TRUE(Blows::isPlain(Chip{.type = std::string(type)})) << type;
    }
    for (const std::string_view type : {ChipKinds::COMB_4X_HORIZONTAL, ChipKinds::LICORICE, ChipKinds::BOMB,
                                        ChipKinds::MARKED_CANDY, ChipKinds::TIMEBOMB, ChipKinds::INGRADIENT}) {
        EXPECT_FALSE(Blows::isPlain(Chip{.type = std::string(type)})) << "its view holds its own blow: " << type;
    }
    EXPECT_FALSE(Blows::isPlain(Chip{.type = std::string(ChipKinds::SIMPLE), .special = true}))
        << "a wrapped chip that a pairing spent as a plain ball";
    ScoresManager::setCurrent(0);
    log.clear();
    Chip cover;
    cover.type = ChipKinds::WRAPPER;
    // Of the three strikes, the first is spent on the cover and leaves the ball unblown, the
    // second blows it, and the third finds it blown and does nothing. That makes one cover entry
    // and one blow in the log.
    Blows::strike(ball, &cover, true, hands);
    Blows::strike(ball, nullptr, true, hands);
    Blows::strike(ball, nullptr, true, hands);
    EXPECT_THAT(log, ElementsAre("cover hit by BallMobile::SIMPLE", "blowing 3", "scores 1", "handed over"));
    EXPECT_TRUE(ball.blowed);

    log.clear();
    Chip crawler = ball;
    crawler.type = ChipKinds::GINGERMAN;
    // The copied ball has already blown, so the flag is taken back to give the crawler a first
    // blow. Its log has no score entry, because blow scores only the SIMPLE kind here.
    crawler.blowed = false;
    Blows::strike(crawler, nullptr, true, hands);
    Blows::strike(crawler, nullptr, true, hands);
    EXPECT_THAT(log, ElementsAre("blowing 3", "handed over")) << "a crawler blows once";
    EXPECT_TRUE(crawler.struck);
}

// A strike that reaches a special chip fires it on the board where the records stand: the striped, wrapped and
// diagonal chips, one that a pairing spent as a plain ball and the line destroyers, if armed with a blow left and on
// their cells with no blocker over them taking the hit in their place. An ingredient or a drop takes nothing, not even
// on the blocker over it. A marked candy scores and blows as a plain ball does. A colour bomb, which holds a blow of
// its own, is blown by its view; a licorice takes the board's hit, and nothing where no licorice's view shows it.
TEST_F(BlowsTest, AStrikeFiresASpecialChipOnTheBoardWhereItStandsAndLeavesOtherKindsToTheirViews) {
    struct Case {
        const char* what;
        std::string_view type;
        bool special;
        unsigned blows;
        bool covered;
        bool inGrid;
        // The whole log that the strike should leave, so an empty list means that nothing at all
        // was asked or told.
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        // clang-format off
        {"a striped chip", ChipKinds::COMB_4X_VERTICAL, true, 1, false, true, {"fired"}},
        {"a limited diagonal chip", ChipKinds::DIAGONAL_LIMITED, true, 1, false, true, {"fired"}},
        {"a wrapped chip spent as a plain ball", ChipKinds::SIMPLE, true, 1, false, true, {"fired"}},
        {"a line destroyer", ChipKinds::LINE_DESTROYER_HORIZONTAL, false, 1, false, true, {"fired"}},
        {"a wrapped chip with no blow left", ChipKinds::WRAPPED, true, 0, false, true, {}},
        {"a covered striped chip", ChipKinds::COMB_4X_HORIZONTAL, true, 1, true, true,
         {"cover hit by BallMobile::COMB_4X_HORIZONTAL"}},
        {"a striped chip off its cell", ChipKinds::COMB_4X_HORIZONTAL, true, 1, false, false, {}},
        {"a colour bomb with no view of a bomb", ChipKinds::BOMB, true, 1, false, true, {}},
        {"a wrapper", ChipKinds::WRAPPER, false, 1, false, true, {"blown by its view"}},
        {"a marked candy", ChipKinds::MARKED_CANDY, false, 1, false, true,
         {"scores 1", "shows its strike", "blowing 3", "handed over"}},
        {"a licorice with no view of a licorice", ChipKinds::LICORICE, false, 1, false, true, {}},
        {"an ingredient", ChipKinds::INGRADIENT, false, 1, false, true, {}},
        {"a puzzle drop", ChipKinds::PUZZLE_DROP, false, 1, true, true, {}},
        // clang-format on
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Chip chip = ball;
        chip.type = test.type;
        chip.special = test.special;
        chip.blowsCount = test.blows;
        Chip cover;
        cover.type = ChipKinds::NET;
        Grid<Chip*> balls(9);
        Grid<Chip*> blockers(9);
        // strikeChip is not told whether the chip stands on its cell, so a null in the grid is how
        // a case takes it off. A null among the blockers likewise means no cover.
        balls.set(chip.position, test.inGrid ? &chip : nullptr);
        blockers.set(chip.position, test.covered ? &cover : nullptr);
        ScoresManager::setCurrent(0);
        log.clear();
        LoggedStruck struck(log, marks, balls, blockers);
        Blows::strikeChip(chip, struck);
        EXPECT_EQ(log, test.asked);
        if (Blows::firesWhenStruck(chip)) {
            EXPECT_FALSE(chip.blowed) << "its firing, not the board's blow, spends it";
        }
    }
}

// A strike on a marked candy or a time bomb scores it and has its view show the strike before its blow is judged, and
// then blows it as a plain ball where it stands. So a candy under a cover scores at every hit while the cover takes
// the hit, and a candy's strike lets the next candy come at once, whether or not it blows; a time bomb scores only
// uncovered and struck by a blast, and ends no candy's wait.
TEST_F(BlowsTest, AStrikeOnAMarkedCandyOrATimeBombScoresItAndShowsItBeforeItsBlowIsJudged) {
    // The wait that the cases set and read back is held by the level's marked candies.
    context().beginLevel();
    Chip net;
    net.type = ChipKinds::NET;
    struct Case {
        const char* what;
        std::string_view type;
        bool covered;
        bool inGrid;
        std::vector<std::string> asked;
        // The wait is 3 before each strike. An expected -1 means that the strike ended it, and 3
        // that it was left alone.
        int candyWait;
    };
    // The place of the score entry tells which step gave it. A candy's "scores 1" comes before the
    // blow is judged, so it appears even where no blow follows, while a plain ball's comes after
    // "blowing 3", from within the blow.
    const Case cases[] = {
        // clang-format off
        {"a candy under a net", ChipKinds::MARKED_CANDY, true, true,
         {"scores 1", "shows its strike", "cover hit by BallMobile::MARKED_CANDY"}, -1},
        {"a candy off its cell", ChipKinds::MARKED_CANDY, false, false, {"scores 1", "shows its strike"}, -1},
        {"a candy on its cell", ChipKinds::MARKED_CANDY, false, true,
         {"scores 1", "shows its strike", "blowing 3", "handed over"}, -1},
        {"a time bomb under a net", ChipKinds::TIMEBOMB, true, true,
         {"shows its strike", "cover hit by BallMobile::TIMEBOMB"}, 3},
        {"a time bomb on its cell", ChipKinds::TIMEBOMB, false, true,
         {"scores 3000", "shows its strike", "blowing 3", "handed over"}, 3},
        {"a plain ball", ChipKinds::SIMPLE, false, true, {"blowing 3", "scores 1", "handed over"}, 3},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The striped blower is what lets the uncovered time bomb score 3000, and being out of a
        // line keeps the candy at 1.
        Chip chip = blownAs(c.type, ChipKinds::COMB_4X_HORIZONTAL, false, false);
        Grid<Chip*> balls(9);
        Grid<Chip*> blockers(9);
        balls.set(chip.position, c.inGrid ? &chip : nullptr);
        blockers.set(chip.position, c.covered ? &net : nullptr);
        // Set anew for each case, since a candy's strike leaves -1 behind.
        MarkedCandies::ofLevel().supply.wait = 3;
        log.clear();
        LoggedStruck struck(log, marks, balls, blockers);
        Blows::strikeChip(chip, struck);
        EXPECT_EQ(log, c.asked);
        // Only an uncovered chip on its cell blows. The candy off its cell scores and shows its
        // strike, yet stays unblown.
        EXPECT_EQ(chip.blowed, !c.covered && c.inGrid);
        EXPECT_EQ(MarkedCandies::ofLevel().supply.wait, c.candyWait);
    }
}

TEST_F(BlowsTest, APassFiresAChipArmedBeforeItWithoutTheWaitOfItsBlow) {
    Chip chip = ball;
    chip.type = ChipKinds::WRAPPED;
    chip.special = true;
    chip.blowsCount = 1;
    chip.activated = true;
    // The delay starts out set, so that the case can see strikeArmed take it away.
    chip.blowDelay = true;
    Grid<Chip*> balls(9);
    Grid<Chip*> blockers(9);
    balls.set(chip.position, &chip);
    LoggedStruck struck(log, marks, balls, blockers);
    // The flag is read at the moment of firing, not after the call. Clearing the delay only once
    // the chip had fired would log "waits" and fail the case.
    struck.firing = [&] { log.push_back(chip.blowDelay ? "waits" : "at once"); };
    Blows::strikeArmed(chip, struck);
    EXPECT_THAT(log, ElementsAre("fired", "at once"));
}

} // namespace
} // namespace skyrowan
