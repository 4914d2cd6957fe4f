/*
 * Fires chips on a fake board without a view and compares what the blasts ask of it as lines of
 * text. Firings::of makes a Firing out of a chip, and fire either starts it or leaves it waiting;
 * a started blast calls back into the Hands, which write to one shared log. Delayed work stands on
 * the timeline until calls.run(), so a case can check the log before the run, clear it and check
 * what came later. Two blasts show at a time, and BlowSequence holds the waiting ones until serve
 * or force takes them up.
 */
#include "game/board/Firings.h"

#include "OrderedCalls.h"
#include "game/board/BlowSequence.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>

#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using Kind = Firings::Kind;

// The expected log lines spell cells in this form, so a change here breaks the comparisons
// throughout the cases.
std::string cellOf(GridPoint cell) {
    return fmt::format("({},{})", cell.x, cell.y);
}

/// A board of plain balls of colour 1 but where a case puts its own chips, and hands that note, with the time on the
/// board's timeline, what the board asks of them.
class Hands final : public Firings::Hands {
public:
    // Without filling, both grids start empty, which gives a blast nothing to hit but what the
    // case puts there itself.
    explicit Hands(std::vector<std::string>& log, bool filled = true) : _log(log) {
        for (int column = 0; column < 9 && filled; ++column) {
            for (int row = 0; row < 9; ++row) {
                put({column, row}, ChipKinds::SIMPLE);
            }
        }
    }

    /// Puts a chip of that type on the cell, in place of what stood there.
    Chip& put(GridPoint cell, std::string_view type) {
        // The grid keeps a bare pointer, so the chip has to live in _held. A chip that is replaced
        // stays there too, and references to it that a case took earlier remain valid.
        Chip& chip = _held.emplace_back();
        chip.chipId = ++_lastId;
        chip.type = type;
        chip.colorId = 1;
        chip.position = cell;
        _balls.set(cell, &chip);
        return chip;
    }
    void clear(GridPoint cell) { _balls.set(cell, nullptr); }
    // Lays a blocker over the cell and leaves the ball below in place; the blocker gets no number
    // of its own from _lastId.
    Chip& cover(GridPoint cell, std::string_view type) {
        Chip& blocker = _held.emplace_back();
        blocker.type = type;
        blocker.position = cell;
        _blockers.set(cell, &blocker);
        return blocker;
    }

    Timeline* timeline() override { return &calls; }
    TurnState* turn() override { return &turnState; }
    bool isEnding() override { return ending; }
    Grid<Chip*> balls() override { return _balls; }
    Grid<Chip*> blockers() override { return _blockers; }

    // A positive length ends the blast on the timeline, 0 stands for a length not known, so that
    // the end of the view decides, and no value means that nothing is shown.
    std::optional<double> blastLength(const Firings::Firing& /*firing*/) override { return length; }
    void show(const Firings::Firing& firing, std::function<void()> viewEnded) override {
        note("show " + cellOf(firing.position) + (viewEnded ? " until its view ends" : ""));
        // An empty callback is stored as well, so the entries stay in step with the calls to show,
        // and a case must test an entry before calling it.
        viewEnds.push_back(std::move(viewEnded));
    }
    void shown(Chip::Id chip) override { note("shown " + std::to_string(chip)); }
    void sound(const std::string& name) override { note(name); }
    ShowHit take(const Firings::Firing& /*firing*/, const std::vector<Blasts::Hit>& hits) override {
        // The hits are captured by copy because the returned function may run long after take has
        // returned: a firing with a delay of 0.95 deals them only when the timeline gets there.
        return [this, hits](std::size_t index, Blasts::Does does) -> std::unique_ptr<Blows::Struck> {
            const Blasts::Hit& hit = hits[index];
            note(fmt::format("{} {} {}", does == Blasts::Does::ARMS ? "arms" : "hits", cellOf(hit.target.cell),
                             hit.delay));
            return nullptr;
        };
    }
    void handOver(const Firings::Firing& firing) override { note("hand over " + cellOf(firing.position)); }
    bool fires(const Firings::Firing& waiting) override {
        note("ask " + cellOf(waiting.position));
        // With no refire set the answer is no, and the short circuit keeps an empty function from
        // being called, which would throw.
        return refire && refire(waiting);
    }
    void settle() override { note("settle"); }
    void matchAgain() override { note("match again"); }

    OrderedCalls calls;
    TurnState turnState;
    bool ending = false;
    std::optional<double> length = 0.5;
    std::vector<std::function<void()>> viewEnds;
    std::function<bool(const Firings::Firing&)> refire;

private:
    // Each note starts with the timeline's time, as in "0.95 hits (4,5) 0.125". The "fired" lines
    // come from the event listener instead and carry no time.
    void note(const std::string& what) { _log.push_back(fmt::format("{} {}", calls.now(), what)); }

    std::vector<std::string>& _log;
    // A deque leaves its elements where they are when it grows at the end; a vector could move
    // them and leave the grids with dangling pointers.
    std::deque<Chip> _held;
    Grid<Chip*> _balls{9};
    Grid<Chip*> _blockers{9};
    Chip::Id _lastId = 0;
};

class FiringsTest : public testing::Test {
protected:
    FiringsTest() {
        // Listening on the bus puts the event in the same log as the board's calls, so a case can
        // check their order against each other.
        context().bus().addEventListener(Blasts::FIRED, callback([this](const Value& data) {
                                             log.push_back("fired " + cellOf(Chip::fromValue(data).position));
                                         }));
        // A hit is delayed by 0.125 s for each cell of distance. Multiples of 0.125 are exact in
        // binary, so the delays print without rounding tails and can be compared as text.
        firings().setPerCell(0.125);
    }

    static Firings& firings() { return Firings::ofLevel(); }

    /// The chip fires as one of its kind with that wait for its hits.
    void fire(Chip& chip, Kind kind, double hitsWait = 0) {
        firings().fire(Firings::of(chip, nullptr, kind, hitsWait), false, hands);
    }

    std::shared_ptr<Context> game = std::make_shared<Context>();
    // The order of the members matters: the context must be in use before the constructor's body
    // asks for its bus, and the log must exist before hands takes a reference to it.
    Context::Use use{game};
    std::vector<std::string> log;
    Hands hands{log};
};

TEST_F(FiringsTest, EachKindFiresAsItWasMadeWhateverItsTypeSaysNow) {
    struct Case {
        const char* what;
        Kind kind;
        unsigned blowsCount;
        bool big;
        std::string_view direction;
        double delay;
        std::string_view sound;
        bool blocked;
    };
    // The wait for hits handed in below is 0.25 throughout, so a delay of 0 in a row means that
    // the kind passes the wait over.
    for (const Case& c : {
             Case{"a row", Kind::STRIPED_HORIZONTAL, 1, false, Blasts::HORIZONTAL, 0, "sound_explosion_stripes", false},
             Case{"a column", Kind::STRIPED_VERTICAL, 1, false, Blasts::VERTICAL, 0, "sound_explosion_stripes", false},
             // Beside a wrapped chip the big blast sweeps rows first and then columns, and holds the chip on its cell.
             Case{"the big blast's rows", Kind::STRIPED_VERTICAL, 2, true, Blasts::HORIZONTAL, 0,
                  "sound_explosion_stripes", true},
             Case{"the big blast's columns", Kind::STRIPED_HORIZONTAL, 1, true, Blasts::VERTICAL, 0,
                  "sound_explosion_stripes", true},
             // A wrapped chip's first blast waits for its hits; its last strikes at once.
             Case{"a wrapped chip's first", Kind::WRAPPED, 2, false, "", 0.25, "sound_explosion_bomb", false},
             Case{"a wrapped chip's last", Kind::WRAPPED, 1, false, "", 0, "sound_explosion_bomb", false},
             Case{"a diagonal chip", Kind::DIAGONAL, 1, false, "", 0, "sound_explosion_diagonal", false},
             Case{"a line destroyer's row", Kind::LINE_DESTROYER_HORIZONTAL, 1, false, Blasts::HORIZONTAL, 0.25,
                  "sound_line_destroyer", false},
             Case{"a line destroyer's column", Kind::LINE_DESTROYER_VERTICAL, 1, false, Blasts::VERTICAL, 0.25,
                  "sound_line_destroyer", false},
         }) {
        // The chip's type is a plain ball in all the cases, so the sound and the direction cannot
        // have come from the type.
        Chip chip{.position = {3, 4}, .type = std::string(ChipKinds::SIMPLE), .blowsCount = c.blowsCount};
        chip.isBigBlow = c.big;
        const Firings::Firing firing = Firings::of(chip, nullptr, c.kind, 0.25);
        EXPECT_EQ(firing.type, ChipKinds::SIMPLE) << c.what;
        EXPECT_EQ(firing.position, (GridPoint{3, 4})) << c.what;
        EXPECT_EQ(firing.blowsCount, c.blowsCount) << c.what;
        EXPECT_EQ(firing.big, c.big) << c.what;
        // The two big cases name the kind opposite to the direction they expect: with two blows
        // left a vertical kind sweeps a row, and with one left a horizontal kind sweeps a column.
        // The blows left decide, not the kind.
        EXPECT_EQ(firing.direction, c.direction) << c.what;
        EXPECT_EQ(firing.delay, c.delay) << c.what;
        EXPECT_EQ(firing.sound, c.sound) << c.what;
        EXPECT_EQ(chip.blocked, c.blocked) << c.what;
    }
}

TEST_F(FiringsTest, AWrappedChipScoresEachBlastAndTellsItsLast) {
    int told = 0;
    context().bus().addEventListener(GameEvents::BALL_BLOWED_COUNT_CHANGE, callback([&told] { ++told; }));
    // The score is static, so it is set to 0 here; otherwise points from an earlier case would
    // spoil the comparison of the two blasts.
    ScoresManager::setCurrent(0);
    Chip chip{.type = std::string(ChipKinds::WRAPPED), .blowsCount = 2};
    // Nothing is fired in this case: making the Firing is what scores, so calling of() twice for
    // one blast would count it twice.
    Firings::of(chip, nullptr, Kind::WRAPPED, 0);
    const int first = ScoresManager::current();
    EXPECT_GT(first, 0);
    EXPECT_EQ(told, 0);
    // One blow left makes this the last blast. It scores the same amount again, hence 2 × first,
    // and it alone sends the event.
    chip.blowsCount = 1;
    Firings::of(chip, nullptr, Kind::WRAPPED, 0);
    EXPECT_EQ(ScoresManager::current(), 2 * first);
    EXPECT_EQ(told, 1);
    // No other kind scores or tells as it fires.
    Chip row{.type = std::string(ChipKinds::COMB_4X_HORIZONTAL)};
    Firings::of(row, nullptr, Kind::STRIPED_HORIZONTAL, 0);
    EXPECT_EQ(ScoresManager::current(), 2 * first);
    EXPECT_EQ(told, 1);
}

TEST_F(FiringsTest, AFiringShowsCostsItsChipStrikesAfterItsDelayAndEndsAfterItsLength) {
    // The row is laid out so that a single blast meets a covered ball, an empty cell and a bomb on
    // its way to the edges.
    Chip& chip = hands.put({3, 5}, ChipKinds::LINE_DESTROYER_HORIZONTAL);
    hands.cover({5, 5}, ChipKinds::WRAPPER);
    hands.clear({0, 5});
    hands.put({1, 5}, ChipKinds::BOMB);
    hands.length = 1.35;
    fire(chip, Kind::LINE_DESTROYER_HORIZONTAL, 0.95);
    // The timeline has not run yet, so no hit is noted: showing, sound, handing over and the event
    // belong to the start, while the hits wait for 0.95 s.
    EXPECT_THAT(log, ElementsAre("0 show (3,5)", "0 sound_line_destroyer", "0 hand over (3,5)", "fired (3,5)"));
    EXPECT_TRUE(chip.blowed);
    EXPECT_FALSE(chip.fallAfterBlowComplete);
    EXPECT_EQ(chip.blowsCount, 0U);
    EXPECT_EQ(hands.turnState.state(), GameStates::BUSY);
    // The blast holds the turn from its start to its end, and the count must be back at 0 after
    // the run or the turn would stay busy.
    EXPECT_EQ(hands.turnState.activeBallsCount(), 1);
    log.clear();
    hands.calls.run();
    // The wrapper over (5,5) takes that hit, the bomb at (1,5) is armed and the empty (0,5) is passed over.
    EXPECT_THAT(log, ElementsAre("0.95 hits (4,5) 0.125", "0.95 hits (2,5) 0.125", "0.95 hits (5,5) 0.25",
                                 "0.95 arms (1,5) 0.25", "0.95 hits (6,5) 0.375", "0.95 hits (7,5) 0.5",
                                 "0.95 hits (8,5) 0.625", "1.35 shown " + std::to_string(chip.chipId), "1.35 settle"));
    EXPECT_TRUE(chip.activated) << "armed once its hits are dealt";
    EXPECT_EQ(hands.turnState.activeBallsCount(), 0);
}

TEST_F(FiringsTest, ABlastWhoseLengthIsNotKnownEndsOnTheTimelineAfterItsViewAndOneThatShowsNothingAtOnce) {
    Chip& chip = hands.put({4, 4}, ChipKinds::DIAGONAL);
    hands.length = 0;
    // With no wait the diagonal's hits are dealt inside this call, so they are gone from the log
    // after the clear below.
    fire(chip, Kind::DIAGONAL);
    ASSERT_EQ(hands.viewEnds.size(), 1U);
    ASSERT_TRUE(hands.viewEnds[0]);
    log.clear();
    // The end of the view only puts the ending on the timeline; the chip is reported and the board
    // settles when the timeline next runs.
    hands.viewEnds[0]();
    EXPECT_TRUE(log.empty()) << "never within the call of its view's end";
    hands.calls.run();
    EXPECT_THAT(log, ElementsAre("0 shown " + std::to_string(chip.chipId), "0 settle"));

    log.clear();
    Chip& other = hands.put({2, 2}, ChipKinds::DIAGONAL);
    hands.length = std::nullopt;
    fire(other, Kind::DIAGONAL);
    // With nothing to show, the end is noted first, inside the call to fire, without any run of
    // the timeline.
    EXPECT_EQ(log.at(0), "0 shown " + std::to_string(other.chipId));
    EXPECT_EQ(log.at(1), "0 settle");
}

TEST_F(FiringsTest, ABlastThatHitsNothingLetsTheBoardSettleAfterItsWait) {
    // A second board writes to the same log but has its own timeline, so that one has to be run
    // below.
    Hands empty{log, false};
    Chip& chip = empty.put({4, 4}, ChipKinds::COMB_4X_VERTICAL);
    empty.length = 1;
    firings().fire(Firings::of(chip, nullptr, Kind::STRIPED_VERTICAL, 0), false, empty);
    log.clear();
    empty.calls.run();
    // The board settles twice: at 0.2 because no hit will set it going, and at 1 when the blast
    // itself ends.
    EXPECT_THAT(log, ElementsAre("0.2 settle", "1 shown " + std::to_string(chip.chipId), "1 settle"));
}

TEST_F(FiringsTest, TwoBlastsShowAtOnceALineBlastMergesAndTheOthersWaitTheirTurn) {
    Chip& row = hands.put({0, 2}, ChipKinds::COMB_4X_HORIZONTAL);
    Chip& column = hands.put({6, 0}, ChipKinds::COMB_4X_VERTICAL);
    Chip& wrapped = hands.put({4, 7}, ChipKinds::WRAPPED_LIMITED);
    Chip& onTheRow = hands.put({7, 2}, ChipKinds::COMB_4X_HORIZONTAL);
    for (Chip* chip : {&row, &column, &wrapped, &onTheRow}) {
        chip->colorId = 2;
    }
    fire(row, Kind::STRIPED_HORIZONTAL);
    fire(column, Kind::STRIPED_VERTICAL);
    log.clear();
    // The row and the column take both places, and (4,7) lies on neither line, so this chip
    // queues. Just the event goes out; it is not shown, makes no sound and pays no blow.
    fire(wrapped, Kind::WRAPPED);
    EXPECT_THAT(log, ElementsAre("fired (4,7)"));
    EXPECT_TRUE(wrapped.activated);
    EXPECT_TRUE(BlowSequence::ofLevel().isWaiting(wrapped.chipId));
    EXPECT_EQ(wrapped.blowsCount, 1U) << "a waiting chip keeps its blow";
    log.clear();
    // Both places are still taken, yet this chip does not queue, since (7,2) lies on row 2, which
    // the first blast is sweeping.
    fire(onTheRow, Kind::STRIPED_HORIZONTAL);
    EXPECT_THAT(log, ElementsAre("0 sound_explosion_stripes", "0 hand over (7,2)", "fired (7,2)"))
        << "it merges into the row's blast, spent without showing";

    // Once the board has settled the waiting chip is asked as many times as blasts may show.
    log.clear();
    // Plays the board's part by firing the waiting chip anew, and the answer tells serve that it
    // did fire.
    hands.refire = [this](const Firings::Firing& waiting) {
        fire(*waiting.chip, Kind::WRAPPED);
        return true;
    };
    // Lets both blasts reach their end at 0.5 s, which frees the places that serve needs.
    hands.calls.run();
    log.clear();
    firings().serve(hands);
    EXPECT_EQ(log.at(0), "0.5 ask (4,7)");
    EXPECT_EQ(log.at(1), "0.5 show (4,7)");
    EXPECT_FALSE(BlowSequence::ofLevel().isWaiting(wrapped.chipId));
}

TEST_F(FiringsTest, AWaitingChipThatMayNotFireLeavesTheQueueArmedForTheNextPass) {
    Chip& first = hands.put({0, 0}, ChipKinds::DIAGONAL);
    Chip& second = hands.put({8, 0}, ChipKinds::DIAGONAL);
    Chip& third = hands.put({0, 8}, ChipKinds::DIAGONAL);
    fire(first, Kind::DIAGONAL);
    fire(second, Kind::DIAGONAL);
    fire(third, Kind::DIAGONAL);
    hands.calls.run();
    // Cleared by hand so that the check below proves that serve arms the chip, not that it was
    // still armed from queueing.
    third.activated = false;
    log.clear();
    hands.refire = [](const Firings::Firing&) { return false; };
    firings().serve(hands);
    // One question is noted although two places are free: the refused chip is taken off the queue
    // at once, so it is not asked again.
    EXPECT_THAT(log, ElementsAre("0.5 ask (0,8)"));
    EXPECT_TRUE(third.activated);
    EXPECT_FALSE(BlowSequence::ofLevel().isWaiting(third.chipId));
}

TEST_F(FiringsTest, AForcedFiringOfAWaitingChipStartsAtOnceAndTheEndSequenceMatchesAgain) {
    Chip& first = hands.put({0, 0}, ChipKinds::DIAGONAL);
    Chip& second = hands.put({8, 0}, ChipKinds::DIAGONAL);
    Chip& third = hands.put({0, 8}, ChipKinds::DIAGONAL);
    hands.ending = true;
    fire(first, Kind::DIAGONAL);
    fire(second, Kind::DIAGONAL);
    fire(third, Kind::DIAGONAL);
    EXPECT_EQ(hands.turnState.activeBallsCount(), 0) << "blasts of the end sequence hold no turn";
    log.clear();
    // Forcing passes over the limit of two: both earlier blasts still run at time 0, and the count
    // of running blasts goes to 3.
    firings().force(third.chipId, hands);
    EXPECT_EQ(log.at(0), "0 show (0,8)");
    EXPECT_EQ(BlowSequence::ofLevel().running(), 3);
    firings().force(third.chipId, hands);
    log.clear();
    hands.calls.run();
    // During the end sequence the last request is to match again, where a blast in normal play
    // ends with settle.
    EXPECT_EQ(log.back(), "0.5 match again");
}

TEST_F(FiringsTest, AnArmedChipLeftWithABlowWaitsForItsNextAndIsArmedOnceItsHitsAreDealt) {
    Chip& chip = hands.put({4, 4}, ChipKinds::COMB_4X_HORIZONTAL);
    chip.blowsCount = 2;
    chip.isBigBlow = true;
    fire(chip, Kind::STRIPED_HORIZONTAL);
    // One of the two blows is spent, so the chip stays on the board: it is not marked as blown,
    // not handed over, and held on its cell for the second sweep.
    EXPECT_EQ(chip.blowsCount, 1U);
    EXPECT_FALSE(chip.blowed);
    EXPECT_TRUE(chip.activated);
    EXPECT_TRUE(chip.blocked);
    EXPECT_TRUE(std::ranges::none_of(log, [](const std::string& line) { return line.find("hand over") != line.npos; }));
    // A second firing before the board falls costs nothing.
    chip.activated = false;
    log.clear();
    // The timeline has not run, so the first blast has not ended. The armed flag was cleared just
    // before, so something other than that flag must be keeping the last blow from being spent.
    fire(chip, Kind::STRIPED_HORIZONTAL);
    EXPECT_EQ(chip.blowsCount, 1U);
    EXPECT_TRUE(std::ranges::none_of(log, [](const std::string& line) { return line.find("sound") != line.npos; }));
}

} // namespace
} // namespace skyrowan
