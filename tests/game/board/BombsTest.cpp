#include "game/board/Bombs.h"

#include "BoardOfRecords.h"
#include "LoggedBlowHands.h"
#include "OrderedCalls.h"
#include "engine/core/Json.h"
#include "engine/core/Scope.h"
#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BombsTest : public testing::Test {
protected:
    BombsTest() {
        bomb.type = ChipKinds::BOMB;
        bomb.colorId = Bombs::markerColor(0.5);
        context().bus().addEventListener(GameEvents::BALL_REMOVED,
                                         callback([this] { log.push_back("chips removed"); }));
    }

    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    std::vector<std::string> log;
    BoardOfRecords board{{"123", "456", "789"}};
    Grid<Chip*> blockers{3};
    /// Notes what a strike asks of its target's view.
    LoggedStruck hands{log, board.matched, board.chips, blockers};
    Chip bomb;
    Bombs::Bomb state;
};

TEST_F(BombsTest, ABombDrawsAColourFarAboveTheChipsOnes) {
    EXPECT_EQ(Bombs::markerColor(0), 1000);
    EXPECT_EQ(Bombs::markerColor(0.5), 6000);
    EXPECT_EQ(Bombs::markerColor(0.99999), 10999);
}

// A bomb's own blow: a first hit arms it, the next match pass fires it alone against the commonest colour but the one
// it spares, once a pass; while another bomb's blast runs it waits, and on its way out nothing happens.
TEST_F(BombsTest, ABombsOwnBlowArmsItWaitsFiresItAloneOrLetsItGo) {
    using Does = Bombs::Blow::Does;
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool leaving;
        int othersBlowing;
        bool armed;
        bool firedInPairing;
        bool firedThisPass;
        int spared;
        Does does;
        int color;
        bool armedAfter;
    };
    const Case cases[] = {
        {"a first hit", {"122", "233", "333"}, false, 0, false, false, false, -1, Does::ARMS, -1, true},
        {"a hit after its pairing", {"1"}, false, 0, true, true, false, -1, Does::ARMS, -1, true},
        {"armed, in a pass", {"122", "233", "333"}, false, 0, true, false, false, -1, Does::FIRES, 3, false},
        {"sparing the commonest", {"122", "233", "333"}, false, 0, true, false, false, 3, Does::FIRES, 2, false},
        {"sparing the only colour", {"333", "333", "333"}, false, 0, true, false, false, 3, Does::FIRES, 3, false},
        {"with no ball to clear", {"."}, false, 0, true, false, false, -1, Does::GOES, -1, true},
        {"after another fired alone", {"1"}, false, 0, true, false, true, -1, Does::NOTHING, -1, true},
        {"while another blasts", {"1"}, false, 1, true, false, false, -1, Does::WAITS, -1, true},
        {"on its way out", {"1"}, true, 0, true, false, false, -1, Does::NOTHING, -1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        context().beginLevel();
        BoardOfRecords board(test.rows);
        Bombs::ofLevel() = {.count = test.othersBlowing, .isDone = test.firedThisPass};
        bomb.activated = test.armed;
        state = {.fromBooster = false,
                 .firedInPairing = test.firedInPairing,
                 .isLeaving = test.leaving,
                 .blowerColor = test.spared};
        const Bombs::Blow blow = Bombs::blow(bomb, state, board.chips);
        EXPECT_EQ(blow.does, test.does);
        EXPECT_EQ(blow.color, test.color);
        EXPECT_EQ(bomb.activated, test.armedAfter);
        EXPECT_EQ(state.waitsToBlow, test.does == Does::WAITS);
        EXPECT_EQ(Bombs::retries(state), test.does == Does::WAITS);
        // Firing alone, it no longer belongs to a swap; and it fires alone once in a pass.
        const bool firesAlone = test.does == Does::FIRES || test.does == Does::GOES;
        EXPECT_EQ(state.fromBooster, firesAlone);
        EXPECT_EQ(Bombs::ofLevel().isDone, test.firedThisPass || firesAlone);
    }
}

// From its blast's start to its removal a bomb counts once among the blowing ones, and holds the field until it
// fades; the partner of two bombs is spent with it and counts until its own removal.
TEST_F(BombsTest, ABombCountsOnceAmongTheBlowingOnesFromItsBlastToItsRemoval) {
    TurnState& turn = TurnState::ofLevel();
    Bombs::startBlast(bomb, state);
    Bombs::startBlast(bomb, state);
    EXPECT_TRUE(bomb.blowed);
    EXPECT_TRUE(state.firedInPairing);
    EXPECT_TRUE(Bombs::ofLevel().isAnimating);
    EXPECT_EQ(Bombs::ofLevel().count, 1);
    EXPECT_EQ(turn.activeBallsCount(), 1);

    Chip partner = bomb;
    Bombs::Bomb partnerState;
    Bombs::spendPartner(partner, partnerState);
    EXPECT_TRUE(partner.activated);
    EXPECT_TRUE(partnerState.firedInPairing);
    EXPECT_EQ(Bombs::ofLevel().count, 2);
    EXPECT_FALSE(Bombs::leave(partnerState));
    EXPECT_TRUE(Bombs::leave(partnerState)) << "a removal that has begun";
    EXPECT_EQ(Bombs::ofLevel().count, 1);

    EXPECT_FALSE(Bombs::leave(state));
    Bombs::release(state);
    EXPECT_EQ(Bombs::ofLevel().count, 0);
    Bombs::holdField(state, false);
    Bombs::holdField(state, false);
    EXPECT_EQ(turn.activeBallsCount(), 0);
    // Letting go never takes the turn's count below nothing.
    Bombs::holdField(state, true);
    turn.countActive(-1);
    Bombs::holdField(state, false);
    EXPECT_EQ(turn.activeBallsCount(), 0);
}

// A strike marks a target that still stands as the bomb's and, where the blast blows, blows it, unless its removal
// has begun; every strike lets the field go, and the last makes the turn idle and tells that chips have gone. A target
// that has left the board since the aim, and a cell that a dish covers beside its main one, do not stand.
TEST_F(BombsTest, AStrikeMarksAStandingTargetAndBlowsItUnlessItsRemovalHasBegun) {
    struct Case {
        const char* what;
        bool offBoard;
        bool destroyed;
        bool removed;
        bool blows;
        std::vector<std::string> asked;
        GameStates busyAfter;
    };
    const Case cases[] = {
        {"a ball", false, false, false, true, {"marked by BallMobile::BOMB", "blown by its view"}, GameStates::BUSY},
        {"a ball converted", false, false, false, false, {"marked by BallMobile::BOMB"}, GameStates::READY_FOR_TURN},
        {"a ball handed over", false, false, true, true, {"marked by BallMobile::BOMB"}, GameStates::BUSY},
        {"a chip replaced", false, true, true, true, {}, GameStates::READY_FOR_TURN},
        {"a chip off the board", false, true, false, true, {}, GameStates::READY_FOR_TURN},
        {"a dish's other cell", true, false, false, true, {}, GameStates::READY_FOR_TURN},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        context().beginLevel();
        TurnState& turn = TurnState::ofLevel();
        Bombs::startBlast(bomb, state);
        Bombs::aim(state);
        Bombs::aim(state);
        EXPECT_EQ(turn.activeBallsCount(), 3);
        // A wrapper, whose blow its view carries out.
        Chip target;
        target.type = ChipKinds::WRAPPER;
        target.destroyed = test.destroyed;
        target.removed = test.removed;
        target.offBoard = test.offBoard;

        turn.setState(GameStates::READY_FOR_TURN);
        log.clear();
        Bombs::strike(state, target, test.blows, hands);
        EXPECT_EQ(log, test.asked);
        EXPECT_EQ(turn.state(), test.busyAfter);
        EXPECT_EQ(turn.activeBallsCount(), 2);
        EXPECT_TRUE(Bombs::ofLevel().isAnimating);

        log.clear();
        target.destroyed = true;
        Bombs::strike(state, target, test.blows, hands);
        EXPECT_THAT(log, ElementsAre("chips removed"));
        EXPECT_EQ(turn.state(), GameStates::IDLE);
        EXPECT_EQ(turn.activeBallsCount(), 1) << "the bomb holds the field until it fades";
        EXPECT_FALSE(Bombs::ofLevel().isAnimating);
        state = {};
    }
}

// A ball whose blow is the board's alone is struck on the board where the records stand as the strike reaches it: the
// blocker over its cell then takes the hit in its place, and a ball that has left its cell since the aim takes none.
// A crawler blows once however many strikes reach it, a special chip fires, and a marked candy blows as a plain ball.
TEST_F(BombsTest, AStrikeBlowsAPlainBallOnTheBoardWhereItStandsAsItComes) {
    context().beginLevel();
    board.matched = Grid<int>(3);
    Chip wrapper;
    wrapper.type = ChipKinds::WRAPPER;
    Chip& plain = board.at(0, 0);
    Chip& covered = board.at(1, 0);
    Chip& moved = board.at(2, 0);
    Chip& crawler = board.at(0, 1);
    crawler.type = ChipKinds::GINGERMAN;
    Chip& striped = board.at(1, 1);
    striped.setType(ChipKinds::COMB_4X_HORIZONTAL);
    Chip& candy = board.at(2, 1);
    candy.type = ChipKinds::MARKED_CANDY;
    Bombs::startBlast(bomb, state);
    for (int aimed = 0; aimed < 7; ++aimed) {
        Bombs::aim(state);
    }
    // After the aim the wrapper comes over the second ball and the third ball leaves its cell.
    blockers.set(covered.position, &wrapper);
    board.chips.set(moved.position, nullptr);
    log.clear();
    for (Chip* target : {&plain, &covered, &moved, &crawler, &crawler, &striped, &candy}) {
        Bombs::strike(state, *target, true, hands);
    }
    EXPECT_THAT(log, ElementsAre("marked by BallMobile::BOMB", "handed over", "marked by BallMobile::BOMB",
                                 "cover hit by BallMobile::SIMPLE", "marked by BallMobile::BOMB",
                                 "marked by BallMobile::BOMB", "handed over", "marked by BallMobile::BOMB",
                                 "marked by BallMobile::BOMB", "fired", "marked by BallMobile::BOMB",
                                 "shows its strike", "handed over", "chips removed"));
    EXPECT_TRUE(plain.blowed);
    EXPECT_FALSE(covered.blowed) << "its cover took the hit";
    EXPECT_FALSE(moved.blowed) << "it had left its cell";
    EXPECT_TRUE(crawler.blowed);
    EXPECT_EQ(board.matched[plain.position], plain.colorId) << "the blown ball marks its cell with its colour";
    EXPECT_EQ(board.matched[covered.position], 0) << "a covered cell holds no match";
}

// The blast has started its last strike: the bombs animate on only while strikes are still to come.
TEST_F(BombsTest, TheBombsAnimateOnlyWhileStrikesAreStillToCome) {
    Bombs::startBlast(bomb, state);
    Bombs::endBlast(state);
    EXPECT_FALSE(Bombs::ofLevel().isAnimating) << "a blast without targets";
    Bombs::startBlast(bomb, state);
    Bombs::aim(state);
    Bombs::endBlast(state);
    EXPECT_TRUE(Bombs::ofLevel().isAnimating);
    Chip gone;
    gone.destroyed = true;
    Bombs::strike(state, gone, true, hands);
    EXPECT_FALSE(Bombs::ofLevel().isAnimating);
    EXPECT_THAT(log, ElementsAre("chips removed"));
    log.clear();
    Bombs::endBlast(state);
    EXPECT_THAT(log, IsEmpty());
}

// A conversion puts a chip of the partner's kind in the place of each target that still stands; one that is no plain
// ball nor of that kind, and counts for a goal, goes to its kind's goal first. A striped partner's kind is turned one
// way and the other in turn.
TEST_F(BombsTest, AConvertedTargetThatCountsForAGoalOfItsKindGoesThereFirst) {
    struct Case {
        const char* what;
        std::string_view type;
        bool counts;
        bool destroyed;
        std::size_t nth;
        Bombs::Conversion conversion;
    };
    constexpr MadeChip ACROSS{ChipKinds::COMB_4X_HORIZONTAL, 3};
    constexpr MadeChip UPRIGHT{ChipKinds::COMB_4X_VERTICAL, 3};
    const Case cases[] = {
        {"a plain ball", ChipKinds::SIMPLE, true, false, 1, {.converts = true, .becomes = ACROSS}},
        {"a chip of the kind", ChipKinds::COMB_4X_HORIZONTAL, true, false, 1, {.converts = true, .becomes = ACROSS}},
        {"a chip of the kind turned",
         ChipKinds::COMB_4X_HORIZONTAL,
         true,
         false,
         2,
         {.converts = true, .handsOver = true, .becomes = UPRIGHT}},
        {"a chip of another kind",
         ChipKinds::WRAPPED,
         true,
         false,
         1,
         {.converts = true, .handsOver = true, .becomes = ACROSS}},
        {"one that no goal counts", ChipKinds::WRAPPED, false, false, 1, {.converts = true, .becomes = ACROSS}},
        {"one already replaced", ChipKinds::WRAPPED, true, true, 1, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Chip target;
        target.type = std::string(test.type);
        target.isTaskAvailable = test.counts;
        target.destroyed = test.destroyed;
        const Bombs::Conversion conversion = Bombs::convert(target, ChipKinds::COMB_4X_HORIZONTAL, 3, test.nth);
        EXPECT_EQ(conversion.converts, test.conversion.converts);
        EXPECT_EQ(conversion.handsOver, test.conversion.handsOver);
        EXPECT_EQ(conversion.becomes, test.conversion.becomes);
    }
}

// What the end of a pairing's blast does: a colour's clear marks the bomb's cell so that the pass counts the move, the
// field's ends the blast of two bombs, a conversion takes the partner and the selection with it; the pass that follows
// spends the move of a bomb that the player swapped, never that of the field's clear.
TEST_F(BombsTest, TheEndOfAPairingsBlastFollowsWhatItSwept) {
    using Sweep = Pairings::Sweep;
    const auto of = [](Sweep sweep, bool fromBooster) {
        const Bombs::Finish does = Bombs::finish(sweep, {.fromBooster = fromBooster});
        std::string told;
        for (const auto& [flag, name] : {std::pair{does.armsBomb, "arms"},
                                         {does.marksCell, "marks"},
                                         {does.partnerGoes, "partner"},
                                         {does.deselects, "deselects"},
                                         {does.passFromSwap, "swap's pass"},
                                         {does.endsFieldClear, "ends"}}) {
            if (flag) {
                told += told.empty() ? name : std::string(", ") + name;
            }
        }
        return told;
    };
    EXPECT_EQ(of(Sweep::COLOR, false), "marks, swap's pass");
    EXPECT_EQ(of(Sweep::COLOR, true), "marks");
    EXPECT_EQ(of(Sweep::FIELD, false), "arms, ends");
    EXPECT_EQ(of(Sweep::CONVERSION, false), "arms, partner, deselects, swap's pass");
    EXPECT_EQ(of(Sweep::CONVERSION, true), "arms, partner, deselects");
}

/// Notes in a log what the board asks of a bomb's view as its blast sets off its strikes and they reach their targets,
/// on a timeline of its own.
class LoggedBlast final : public Bombs::BlastHands {
public:
    LoggedBlast(std::vector<std::string>& log, Bombs::Bomb& bomb) : _log(log), _bomb(bomb) {}

    Timeline& timeline() override { return calls; }
    Bombs::Bomb& bomb() override { return _bomb; }
    bool hasView() override { return view; }
    double actionSeconds() override { return 0.4; }
    void playAction() override { note("plays its action"); }
    double blastStateSeconds(bool colored) override { return colored ? 0.2 : 0.25; }
    void showBlast(const BombStrikes::Plan&) override { note("shows the blast"); }
    void showFlight(std::size_t target) override { note("flight to " + std::to_string(target)); }
    void showDecoration(std::size_t target) override { note("decoration to " + std::to_string(target)); }
    std::unique_ptr<Blows::Struck> struck(std::size_t target) override {
        note("strikes " + std::to_string(target));
        auto struck = std::make_unique<LoggedStruck>(_log, marks, balls, blockers);
        struck->bomb = bombs;
        return struck;
    }
    void convert(std::size_t target, const Bombs::Conversion& conversion) override {
        note("converts " + std::to_string(target) +
             (conversion.converts ? " into " + std::string(conversion.becomes.type) : " not"));
    }
    /// A blast ends once: what follows it is let go as it runs, since it holds the bomb's hands, which hold this.
    void complete() override {
        note("over");
        if (then) {
            std::exchange(then, {})();
        }
    }

    OrderedCalls calls;
    bool view = true;
    /// What follows the blast's end.
    std::function<void()> then;
    /// What the own blow of a colour bomb among the targets asks of its view.
    std::shared_ptr<BombHands> bombs;
    Grid<int> marks{3};
    Grid<Chip*> balls{3};
    Grid<Chip*> blockers{3};

private:
    void note(const std::string& what) { _log.push_back(what + " at " + std::to_string(calls.now())); }

    std::vector<std::string>& _log;
    Bombs::Bomb& _bomb;
};

/// The shipped view's rhythm: a coloured strike waits 0.1 s for each cell of its distance but one, and flies 0.3 s.
constexpr BombStrikes::Rhythm SHIPPED{.flight = 0.3, .coloredFlight = 0.5, .fieldUnit = 0.05, .coloredUnit = 0.1};

/// Notes in a log what a colour bomb's own blow and its pairings on the board ask of the views. Each blast shows
/// without a view, its strikes and its end coming on the next step of its own timeline, and notes what those ask in a
/// log of its own.
class LoggedBomb final : public BombPairHands {
public:
    LoggedBomb(std::vector<std::string>& log, Bombs::Bomb& state, const Grid<Chip*>& balls)
        : _log(log), _state(state), _balls(balls) {}

    Bombs::Bomb& bomb() override { return _state; }
    Grid<Chip*> balls() override { return _balls; }
    Grid<Chip*> blockers() override { return Grid<Chip*>(_balls.size()); }
    void sound(std::string_view name) override {
        if (!name.empty()) {
            _log.push_back("sounds " + std::string(name));
        }
    }
    const Chip& standIn(int color) override {
        _log.push_back("stands in " + std::to_string(color));
        standing.type = ChipKinds::SIMPLE;
        standing.colorId = color;
        return standing;
    }
    std::shared_ptr<Bombs::BlastHands> blast(const BombTargets::Targets& targets, const Chip& blower, bool blows,
                                             bool colored, std::function<void()> then) override {
        _log.push_back("blast at " + std::to_string(targets.size()) + " against " +
                       (&blower == &standing ? "the stand-in" : "the partner") + (blows ? "" : ", converting") +
                       (colored ? "" : ", of two bombs"));
        shown = std::make_shared<LoggedBlast>(struck, _state);
        shown->view = false;
        shown->balls = _balls;
        shown->then = std::move(then);
        return shown;
    }
    void remove() override {
        Bombs::leave(_state);
        _log.push_back("removed");
    }
    Grid<int>& marks() override { return marked; }
    void matchPass(bool fromSwap) override { _log.push_back(fromSwap ? "swap's pass" : "pass"); }
    Bombs::Bomb& partnerBomb() override { return partnerState; }
    Chip& makeSecond(const MadeChip& made) override {
        _log.push_back("makes " + std::string(made.type) + " in " + std::to_string(made.colorId));
        second.type = made.type;
        second.colorId = made.colorId;
        return second;
    }
    void putInSecond() override { _log.push_back("puts in the second"); }
    void removePartner() override { _log.push_back("partner removed"); }
    void handOverPartner() override { _log.push_back("partner handed over"); }
    void firePartner() override { _log.push_back("partner fired"); }
    void deselect() override { _log.push_back("deselects"); }

    Chip standing;
    Chip second;
    Bombs::Bomb partnerState;
    Grid<int> marked{3};
    /// The last blast shown, and what its strikes asked.
    std::shared_ptr<LoggedBlast> shown;
    std::vector<std::string> struck;

private:
    std::vector<std::string>& _log;
    Bombs::Bomb& _state;
    Grid<Chip*> _balls;
};

// A strike that reaches a colour bomb reaches its own blow on the board: the first arms it, the next in another pass
// clears the commonest colour against a plain chip of it, the bomb going and its cell counted once the blast is over,
// and one on a board with no ball to clear sounds its blast and goes; a bomb that no bomb's view shows takes nothing.
TEST_F(BombsTest, AStrikeOnAColourBombReachesItsOwnBlowOnTheBoard) {
    context().beginLevel();
    BoardOfRecords coloured{{"122", "233", "333"}};
    Grid<Chip*> none{3};
    LoggedStruck onColours(log, board.matched, coloured.chips, blockers);
    LoggedStruck onNothing(log, board.matched, none, blockers);
    const auto own = std::make_shared<LoggedBomb>(log, state, coloured.chips);
    onColours.bomb = own;

    Blows::strikeChip(bomb, onColours);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(bomb.activated) << "the first strike arms it";
    Blows::strikeChip(bomb, onColours);
    EXPECT_THAT(log, ElementsAre("stands in 3", "sounds sound_explosion_color", "blast at 5 against the stand-in"));
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::BUSY);
    EXPECT_TRUE(bomb.blowed) << "its blast has begun";
    own->shown->calls.run();
    EXPECT_THAT(std::vector(log.begin() + 3, log.end()), ElementsAre("chips removed", "removed", "pass"));
    EXPECT_EQ(own->marked[bomb.position], bomb.colorId) << "the pass counts the bomb's cell";
    EXPECT_FALSE(bomb.activated);

    log.clear();
    context().beginLevel();
    Chip alone = bomb;
    alone.activated = false;
    Bombs::Bomb aloneState;
    onNothing.bomb = std::make_shared<LoggedBomb>(log, aloneState, none);
    Blows::strikeChip(alone, onNothing);
    Bombs::ofLevel().isDone = false;
    Blows::strikeChip(alone, onNothing);
    EXPECT_THAT(log, ElementsAre("sounds sound_explosion_color", "removed"));

    log.clear();
    Chip unseen = bomb;
    unseen.activated = false;
    Blows::strikeChip(unseen, hands);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(unseen.activated) << "no bomb's view shows it";
}

// A bomb's pairing starts and ends on the records, its views only doing as they are told: a colour's clear, a second
// bomb in a full wrapped partner's place, the field's clear with another bomb and a conversion each sweep their
// targets on the board and end as they swept; a partner of no pairing kind is only told to the tutorial, and a bomb
// that is out is not asked.
TEST_F(BombsTest, ABombsPairingStartsAndEndsOnTheRecords) {
    struct Case {
        const char* what;
        std::string_view partnerType;
        bool pairs;
        bool finishesMove;
        std::vector<std::string> started;
        std::vector<std::string> ended;
    };
    const Case cases[] = {
        {"a plain ball",
         ChipKinds::SIMPLE,
         true,
         true,
         {"sounds sound_explosion_color", "blast at 3 against the partner"},
         {"chips removed", "removed", "swap's pass"}},
        {"a full wrapped chip",
         ChipKinds::WRAPPED,
         true,
         true,
         {"sounds sound_mix_ninja_color", "makes BallMobile::BOMB in 2", "stands in 2", "sounds sound_explosion_color",
          "blast at 3 against the stand-in", "puts in the second", "deselects"},
         {"chips removed", "removed", "swap's pass"}},
        {"another bomb",
         ChipKinds::BOMB,
         true,
         false,
         {"sounds sound_mix_color_color", "blast at 9 against the partner, of two bombs", "partner removed"},
         {"chips removed", "removed", "pass"}},
        {"a full striped chip",
         ChipKinds::COMB_4X_HORIZONTAL,
         true,
         true,
         {"sounds sound_mix_color_stripes", "blast at 2 against the partner, converting"},
         {"chips removed", "removed", "partner handed over", "partner removed", "deselects", "swap's pass",
          "partner fired"}},
        {"a licorice", ChipKinds::LICORICE, false, false, {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        context().beginLevel();
        log.clear();
        BoardOfRecords coloured{{"122", "452", "789"}};
        Chip& partner = coloured.at(2, 1);
        partner.type = test.partnerType;
        partner.isTaskAvailable = true;
        bomb = {};
        bomb.type = ChipKinds::BOMB;
        bomb.colorId = Bombs::markerColor(0.5);
        state = {.fromBooster = false};
        int told = 0;
        Scope scope;
        scope.listen(context().bus(), GameEvents::TUTORIAL_STEP_COMPLETE, callback([&told] { ++told; }));
        const auto hands = std::make_shared<LoggedBomb>(log, state, coloured.chips);

        const Pairings::Effect effect = Bombs::pair(bomb, partner, hands);
        EXPECT_EQ(effect.pairs, test.pairs);
        EXPECT_EQ(effect.finishesMove, test.finishesMove);
        EXPECT_EQ(told, 1) << "the tutorial hears that a bomb was asked";
        EXPECT_EQ(log, test.started);
        if (!test.pairs) {
            EXPECT_EQ(hands->shown, nullptr);
            continue;
        }
        EXPECT_TRUE(bomb.blowed);
        const bool twoBombs = test.partnerType == ChipKinds::BOMB;
        EXPECT_EQ(context().level().bombBlowing, twoBombs) << "no loss while the field clears";
        if (twoBombs) {
            EXPECT_TRUE(partner.activated && hands->partnerState.firedInPairing) << "the partner is spent";
        }
        if (test.partnerType == ChipKinds::WRAPPED) {
            EXPECT_TRUE(bomb.activated && hands->second.activated) << "both bombs are armed";
        }

        log.clear();
        hands->shown->calls.run();
        EXPECT_EQ(log, test.ended);
        EXPECT_FALSE(context().level().bombBlowing);
    }

    context().beginLevel();
    log.clear();
    int told = 0;
    Scope scope;
    scope.listen(context().bus(), GameEvents::TUTORIAL_STEP_COMPLETE, callback([&told] { ++told; }));
    bomb.activated = true;
    EXPECT_FALSE(Bombs::pair(bomb, board.at(0, 0), std::make_shared<LoggedBomb>(log, state, board.chips)).pairs);
    EXPECT_EQ(told, 0) << "an armed bomb is not asked";
    EXPECT_THAT(log, IsEmpty());
}

// The board reads a bomb's rhythm from its entry in the settings, a member that is missing or no number keeping its
// default.
TEST_F(BombsTest, TheRhythmOfABombsBlastIsReadFromItsEntry) {
    const BombStrikes::Rhythm read = BombStrikes::Rhythm::read(Json::parse(
        R"({"viewControllerIndex": 2, "delay": 0.3, "particleDelay": 0.07, "coloredParticleDelay": "fast"})"));
    EXPECT_EQ(read.viewIndex, 2U);
    EXPECT_TRUE(read.scatters());
    EXPECT_DOUBLE_EQ(read.flight, 0.3);
    EXPECT_DOUBLE_EQ(read.coloredFlight, 1) << "missing";
    EXPECT_DOUBLE_EQ(read.unit(false), 0.07);
    EXPECT_DOUBLE_EQ(read.unit(true), 0) << "no number";
    EXPECT_FALSE(BombStrikes::Rhythm::read(Value()).scatters());
}

// Without a view a blast strikes every target at once, from the last, and is over on the clock's next step; a bomb
// that the player swapped, or one that a dormant view shows, plays its action first and sets its plan going once its
// length is up; any other sets it going at once. The board plans the strikes on its rhythm: by distance from the bomb
// for the shipped view. Once its view has gone no strike sets off.
TEST_F(BombsTest, ABlastSetsOffAtOnceWithoutAViewAndAfterTheActionWhereTheBombPlaysItFirst) {
    struct Case {
        const char* what;
        bool view;
        unsigned index;
        bool swapped;
        bool goneBeforePlan;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"without a view",
         false,
         0,
         true,
         false,
         {"strikes 1 at 0.000000", "strikes 0 at 0.000000", "over at 0.000000"}},
        {"set off by a blast",
         true,
         0,
         false,
         false,
         {"shows the blast at 0.000000", "flight to 0 at 0.000000", "flight to 1 at 0.100000", "strikes 0 at 0.300000",
          "strikes 1 at 0.400000", "over at 0.600000"}},
        {"swapped",
         true,
         0,
         true,
         false,
         {"plays its action at 0.000000", "shows the blast at 0.400000", "flight to 0 at 0.400000",
          "flight to 1 at 0.500000", "strikes 0 at 0.700000", "strikes 1 at 0.800000", "over at 1.000000"}},
        {"shown by a dormant view",
         true,
         2,
         false,
         false,
         {"plays its action at 0.000000", "shows the blast at 0.400000"}},
        {"whose view has gone", true, 0, true, true, {"plays its action at 0.000000"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        context().beginLevel();
        log.clear();
        state = {.fromBooster = !test.swapped};
        Bombs::startBlast(bomb, state);
        const auto hands = std::make_shared<LoggedBlast>(log, state);
        hands->view = test.view;
        BombStrikes::Rhythm rhythm = SHIPPED;
        rhythm.viewIndex = test.index;
        // The bomb stands on the cell next to the first target, two cells from the second.
        Bombs::setOff({.targets = {&board.at(1, 0), &board.at(2, 0)}, .bomb = {0, 0}, .rhythm = rhythm}, hands);
        hands->view = !test.goneBeforePlan && test.view;
        hands->calls.run();
        std::erase_if(log, [](const std::string& line) { return !line.ends_with("0"); });
        log.resize(std::min(log.size(), test.asked.size()));
        EXPECT_EQ(log, test.asked);
    }
}

// A dormant view's plan is the board's scattered one, drawn on the same rhythm and ended by the view's blast state,
// once its action is over.
TEST_F(BombsTest, ADormantViewsBlastIsScatteredOnTheBoardsRhythm) {
    context().beginLevel();
    BombStrikes::Rhythm rhythm = SHIPPED;
    rhythm.viewIndex = 1;
    const std::vector<const Chip*> targets = {&board.at(1, 0), &board.at(2, 0), &board.at(0, 1)};
    Chance::seed(9);
    const BombStrikes::Plan expected = BombStrikes::scattered(
        targets, nullptr, true, {.unit = 0.1, .flight = 0.5, .decorationUnit = 0.6, .trailing = 0.2});
    Chance::seed(9);
    Bombs::startBlast(bomb, state);
    const auto hands = std::make_shared<LoggedBlast>(log, state);
    Bombs::setOff({.targets = {&board.at(1, 0), &board.at(2, 0), &board.at(0, 1)}, .rhythm = rhythm}, hands);
    hands->calls.run();
    std::vector<std::string> flights;
    for (const BombStrikes::Strike& strike : expected.strikes) {
        // It plays its action first.
        flights.push_back("flight to " + std::to_string(strike.target) + " at " + std::to_string(0.4 + strike.start));
    }
    std::erase_if(log, [](const std::string& line) { return !line.starts_with("flight"); });
    std::ranges::sort(flights, {}, [](const std::string& line) { return line.substr(line.find(" at ")); });
    EXPECT_EQ(log, flights);
}

// The plan's strikes set off each at its start on the board's timeline once the action is over, another bomb's own
// blow at once, before the blast shows; each strike reaches its target on the board a flight's time after its flight
// sets off, and a target that has gone meanwhile takes nothing. The blast is over at its end.
TEST_F(BombsTest, ThePlansStrikesReachTheirTargetsOnTheBoardAFlightAfterTheySetOff) {
    context().beginLevel();
    Chip& first = board.at(1, 0);
    Chip& gone = board.at(2, 0);
    // Another colour bomb, which waits for this one's blast to be over.
    Bombs::Bomb other;
    Chip& bombTarget = board.at(0, 1);
    bombTarget.type = ChipKinds::BOMB;
    bombTarget.activated = true;
    Bombs::startBlast(bomb, state);
    const auto hands = std::make_shared<LoggedBlast>(log, state);
    hands->balls = board.chips;
    hands->bombs = std::make_shared<LoggedBomb>(log, other, board.chips);
    BombStrikes::Rhythm rhythm = SHIPPED;
    rhythm.viewIndex = 1;
    Chance::seed(4);
    Bombs::setOff({.targets = {&first, &gone, &bombTarget}, .rhythm = rhythm}, hands);
    hands->calls.runUntil(0.4);
    EXPECT_THAT(log,
                ElementsAre("plays its action at 0.000000", "strikes 2 at 0.400000", "shows the blast at 0.400000"));
    EXPECT_TRUE(other.waitsToBlow);
    log.clear();
    gone.destroyed = true;
    hands->calls.run();
    std::erase_if(log, [](const std::string& line) { return line.starts_with("flight"); });
    ASSERT_EQ(log.size(), 6U) << testing::PrintToString(log);
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 5),
                testing::UnorderedElementsAre(testing::StartsWith("strikes 0"), testing::StartsWith("strikes 1"),
                                              "marked by BallMobile::BOMB", "handed over", "chips removed"));
    EXPECT_THAT(log.back(), testing::StartsWith("over"));
    EXPECT_TRUE(first.blowed);
    EXPECT_FALSE(gone.blowed);
    EXPECT_EQ(TurnState::ofLevel().activeBallsCount(), 1) << "the bomb holds the field until it fades";
}

// A blast of two bombs on a dormant view strikes its targets all together after a unit, with decoration flights to
// all but the bombs, each at its start, which the decorations' longer unit puts after the blast's end.
TEST_F(BombsTest, ABlastOfTwoBombsShowsItsDecorationsAndStrikesAllTogether) {
    context().beginLevel();
    BombStrikes::Rhythm rhythm = SHIPPED;
    rhythm.viewIndex = 2;
    Bombs::startBlast(bomb, state);
    const auto hands = std::make_shared<LoggedBlast>(log, state);
    hands->balls = board.chips;
    Bombs::setOff({.targets = {&board.at(1, 0), &board.at(2, 0)}, .rhythm = rhythm, .colored = false}, hands);
    hands->calls.run();
    std::erase_if(log, [](const std::string& line) {
        return !line.starts_with("decoration") && !line.starts_with("strikes") && !line.starts_with("over");
    });
    ASSERT_EQ(log.size(), 5U) << testing::PrintToString(log);
    // After its action: a unit, and a flight and the two bombs' state after its start.
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 2),
                testing::UnorderedElementsAre("strikes 0 at 0.450000", "strikes 1 at 0.450000"));
    EXPECT_EQ(log[2], "over at 0.950000");
    EXPECT_THAT(
        std::vector(log.begin() + 3, log.end()),
        testing::UnorderedElementsAre(testing::StartsWith("decoration to 0"), testing::StartsWith("decoration to 1")));
}

// A conversion's strikes convert their targets as they reach them, each as the nth to set off: a striped partner's
// chips lie across and upright in turn, and a target that has gone meanwhile takes nothing.
TEST_F(BombsTest, AConversionsStrikesConvertTheirTargetsInTheOrderThatTheySetOff) {
    context().beginLevel();
    Bombs::startBlast(bomb, state);
    const auto hands = std::make_shared<LoggedBlast>(log, state);
    hands->balls = board.chips;
    board.at(0, 0).destroyed = true;
    // From the bomb's cell the fourth sets off first, then the third, the second and the first.
    Bombs::setOff({.targets = {&board.at(0, 0), &board.at(1, 0), &board.at(2, 0), &board.at(2, 1)},
                   .bomb = {2, 2},
                   .rhythm = SHIPPED,
                   .blows = false,
                   .partnerType = std::string(ChipKinds::COMB_4X_HORIZONTAL),
                   .partnerColor = 3},
                  hands);
    hands->calls.run();
    std::erase_if(log, [](const std::string& line) { return !line.starts_with("converts"); });
    EXPECT_THAT(log, ElementsAre("converts 3 into BallMobile::COMB_4X_HORIZONTAL at 0.300000",
                                 "converts 2 into BallMobile::COMB_4X_VERTICAL at 0.400000",
                                 "converts 1 into BallMobile::COMB_4X_HORIZONTAL at 0.423607",
                                 "converts 0 not at 0.482843"));
}

} // namespace
} // namespace skyrowan
