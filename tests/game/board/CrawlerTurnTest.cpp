/*
 * Plays turns of crawlers by hand and checks when they may act, how each turn is answered and that
 * the answer comes once. A call to take either passes the turn over or has the crawlers step; a
 * step reports itself with stepped or acted, and check, called again as crawlers finish, answers
 * when none is left to wait for. Answers are events on the current context's bus, which the tests
 * gather as labels. The level's flags, the spent move and the turn state are also reached through
 * the current context, so a Context::Use must be in force throughout.
 */
#include "game/board/CrawlerTurn.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Crawlers whose steps the test plays by hand: each does what it is given to do as it is told to step.
class Crawlers final : public CrawlerTurn::Hands {
public:
    // Adds one step and one chip together, since a crawler's index has to find both.
    Chip& add(std::function<void(Chip&)> step) {
        _steps.push_back(std::move(step));
        return _chips.emplace_back(Chip{.type = std::string(ChipKinds::GINGERMAN)});
    }

    std::size_t count() const override { return _chips.size(); }
    const Chip& record(std::size_t crawler) const override { return _chips[crawler]; }
    void unmark(std::size_t crawler) override {
        _chips[crawler].isMoved = false;
        told.push_back("unmark " + std::to_string(crawler));
    }
    void step(std::size_t crawler) override {
        // Written down before the step runs, so the log keeps the order of the calls even when a
        // step calls back into the turn.
        told.push_back("step " + std::to_string(crawler));
        _steps[crawler](_chips[crawler]);
    }

    std::vector<std::string> told;

private:
    // A deque, because add hands out references that the tests keep while adding more crawlers;
    // growth at its end leaves them valid.
    std::deque<Chip> _chips;
    std::vector<std::function<void(Chip&)>> _steps;
};

class CrawlerTurnTest : public testing::Test {
protected:
    CrawlerTurnTest() {
        // Each event gets a label of its own, so a test can tell which answer came as well as how
        // many.
        for (const auto& [name, label] :
             {std::pair{QueueEvent::ACTION_COMPLETE, "done"}, std::pair{QueueEvent::DEFAULT_COMLETE, "passed over"},
              std::pair{GameEvents::BALL_REMOVED, "board goes on"}}) {
            context().bus().addEventListener(
                name, callback([this, label = std::string(label)] { answers.push_back(label); }));
        }
        // With the move marked as spent below, this makes a level on which crawlers act; a test
        // then changes only what it is about.
        context().level().initialized = true;
        CrawlerTurn::moveSpent().isSpent = true;
    }

    /// Sets off a step that lasts until `finish`.
    std::function<void(Chip&)> sets() {
        return [this](Chip& crawler) {
            // The turn waits on this mark: check gives no answer while a crawler that is not
            // removed still carries it.
            crawler.isMoved = true;
            turn.stepped();
        };
    }
    void finish(Chip& crawler) {
        // Cleared before the check, which would otherwise still find this crawler moving and hold
        // the answer back.
        crawler.isMoved = false;
        turn.check(crawlers);
    }

    // The order of these members matters: the game must exist before it is put in use, and must be
    // in use before the turn is fetched for its level.
    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    CrawlerTurn& turn = CrawlerTurn::ofLevel();
    Crawlers crawlers;
    std::vector<std::string> answers;
};

TEST_F(CrawlerTurnTest, CrawlersActOnlyAfterASpentMoveOnAQuietBoardOfALevelThatGoesOn) {
    const struct {
        const char* what;
        std::function<void()> set;
        bool acts;
    } cases[] = {
        {"a move was spent", [] {}, true},
        {"no move was spent", [] { CrawlerTurn::moveSpent().isSpent = false; }, false},
        {"a chip moves", [] { TurnState::ofLevel().countActive(+1); }, false},
        {"the level is ending", [] { context().level().endGameInitialized = true; }, false},
        {"the level has not begun", [] { context().level().initialized = false; }, false},
        {"a colour bomb's pair blast runs", [] { context().level().bombBlowing = true; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case hides the fixture's while it is in use, so a flag or count set
        // by one case does not reach the next.
        const auto game = std::make_shared<Context>();
        const Context::Use use{game};
        context().level().initialized = true;
        CrawlerTurn::moveSpent().isSpent = true;
        c.set();
        EXPECT_EQ(CrawlerTurn::acts(false), c.acts);
        // Passing true lets the crawlers act whatever the case has set, even with no move spent or
        // the level not begun.
        EXPECT_TRUE(CrawlerTurn::acts(true));
    }
}

TEST_F(CrawlerTurnTest, AStepWhereTheCrawlersDoNotActIsPassedOverAtOnceAndTakesNoSpentMove) {
    crawlers.add(sets());
    // The wait starts at 1 so that a change would show: a turn that is taken brings it to 0, one
    // passed over leaves it at 1.
    turn.supply = {.every = 2, .most = 1, .wait = 1};
    TurnState::ofLevel().countActive(+1);
    turn.take(false, crawlers);
    EXPECT_THAT(crawlers.told, IsEmpty());
    EXPECT_THAT(answers, ElementsAre("passed over"));
    EXPECT_TRUE(CrawlerTurn::moveSpent().isSpent);
    EXPECT_EQ(turn.supply.wait, 1);
}

TEST_F(CrawlerTurnTest, TwoCrawlersThatStepAreAnsweredOnceAfterTheLaterHasDone) {
    Chip& first = crawlers.add(sets());
    Chip& second = crawlers.add(sets());
    turn.supply = {.every = 2, .most = 1, .wait = 1};
    turn.take(true, crawlers);
    EXPECT_THAT(crawlers.told, ElementsAre("step 0", "step 1"));
    EXPECT_FALSE(CrawlerTurn::moveSpent().isSpent);
    EXPECT_EQ(turn.supply.wait, 0);
    // The first crawler is still marked as moving, so this check must stay silent.
    finish(second);
    EXPECT_THAT(answers, IsEmpty());
    // A crawler being removed is waited for no more.
    first.removed = true;
    turn.check(crawlers);
    EXPECT_THAT(answers, ElementsAre("board goes on"));
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::IDLE);
    // The turn has already been answered, so a late finish adds nothing.
    finish(first);
    EXPECT_THAT(answers, ElementsAre("board goes on")) << "answered once";
}

TEST_F(CrawlerTurnTest, ACrawlerThatStaysIsAnsweredOnlyOnceEveryStepOfTheTurnHasBegun) {
    // This crawler checks the turn from within its own step without being marked as moving. The
    // walker has not begun yet, so no mark holds the answer back; the turn itself must wait until
    // its round of steps is over.
    crawlers.add([this](Chip&) {
        turn.stepped();
        turn.check(crawlers);
    });
    Chip& walker = crawlers.add(sets());
    turn.take(true, crawlers);
    EXPECT_THAT(answers, IsEmpty());
    finish(walker);
    EXPECT_THAT(answers, ElementsAre("board goes on"));
}

TEST_F(CrawlerTurnTest, ATurnOfCrawlersThatAllStoodOrWereGoneIsPassedOverWhileOneAtTheBottomAnswersNothing) {
    const struct {
        const char* what;
        std::function<void(Chip&)> before;
        bool stepsAtTheBottom;
        std::vector<std::string> told;
        std::vector<std::string> answers;
    } cases[] = {
        {"one blown", [](Chip& crawler) { crawler.blowed = true; }, false, {}, {"passed over"}},
        {"one removed", [](Chip& crawler) { crawler.removed = true; }, false, {}, {"passed over"}},
        {"one still marked moving",
         [](Chip& crawler) { crawler.isMoved = true; },
         false,
         {"unmark 0"},
         {"passed over"}},
        // Its removal or the level's loss carries the board on.
        {"one at the bottom", [](Chip&) {}, true, {"step 0"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto game = std::make_shared<Context>();
        const Context::Use use{game};
        std::vector<std::string> heard;
        for (const auto name : {QueueEvent::ACTION_COMPLETE, QueueEvent::DEFAULT_COMLETE}) {
            context().bus().addEventListener(name, callback([&heard] { heard.push_back("passed over"); }));
        }
        // The turn of this case's own game, not the fixture's, whose listeners are on another bus.
        CrawlerTurn& own = CrawlerTurn::ofLevel();
        Crawlers listed;
        // Reports acted instead of stepped, without marking the crawler; the check that follows
        // must then neither answer nor pass the turn over.
        Chip& crawler = listed.add([&](Chip&) {
            own.acted();
            own.check(listed);
        });
        c.before(crawler);
        own.take(true, listed);
        EXPECT_EQ(listed.told, c.told);
        EXPECT_EQ(heard, c.answers);
    }
}

} // namespace
} // namespace skyrowan
