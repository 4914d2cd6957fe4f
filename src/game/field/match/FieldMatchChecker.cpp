/*
 * Runs one match pass over the level's field and picks the turn call that follows. Armed balls are
 * struck first, then the two swapped balls may combine, and then runs are sought on the board as
 * those steps left it and handed to `CreateManager`. What was blown is shared through the level's
 * blow matrix, a pointer that a normal pass replaces at its start and gives to the field near its
 * end. The closing branch finishes the swap, removes the matched balls, takes the swap back or,
 * after a fall with no match, does nothing.
 */
#include "game/field/match/FieldMatchChecker.h"

#include "engine/core/ObjectIds.h"
#include "game/board/Blows.h"
#include "game/board/Bombs.h"
#include "game/board/Lines.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/StruckView.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/tracking/LevelReports.h"

#include <algorithm>

namespace skyrowan {

namespace {

using Run = FieldMobile::Balls;

constexpr std::size_t SHORTEST_RUN = Lines::SHORTEST;
constexpr double SHORT_RUN_BONUS_DELAY = 0.3;
constexpr int LAST_TRACKED_LEVEL = 10;
constexpr int TRACKED_MATCHES = 3;

// A cell that is not 0 counts as marked, so an empty grid and an all-zero one both answer false.
bool holdsAny(const Grid<int>& matrix) {
    return std::ranges::any_of(matrix.points(), [&](GridPoint point) { return matrix[point] != 0; });
}

/// True when there was any.
bool blowActivatedChips(const FieldMobile& field) {
    auto points = field.balls.points();
    std::ranges::reverse(points);
    bool hasBlown = false;
    // `blowed()` is read afresh at each step, so a ball that an earlier strike in this loop has
    // already blown is not struck again.
    for (const GridPoint point : points) {
        BallMobile* ball = field.balls[point];
        if (ball && ball->activated() && !ball->blowed()) {
            StruckView struck(*ball);
            Blows::strikeArmed(ball->record(), struck);
            hasBlown = true;
        }
    }
    return hasBlown;
}

// Each swapped ball is asked about the other, the first one first. The second's answer wins unless
// it is `NOT_COMBINATED`: `COMBINATED` then `NOT_COMBINATED` gives `COMBINATED`. With fewer than
// two balls selected, as after a fall, nothing combines.
BallMobile::Pairing pairSwappedChips(const FieldMobile& field) {
    BallMobile* first = field.selectedBall1;
    BallMobile* second = field.selectedBall2;
    if (!first || !second) {
        return BallMobile::NOT_COMBINATED;
    }
    for (BallMobile* ball : {first, second}) {
        if (auto* bomb = as<BallBombMobile>(ball)) {
            bomb->setFromBooster(false);
        }
    }
    const auto firstAnswer = first->checkCombination(second);
    // The second ball is not asked once the first has stopped the pass or destroyed it.
    if (firstAnswer == BallMobile::BREAK_CHECKING || second->destroyed()) {
        return firstAnswer;
    }
    const auto secondAnswer = second->checkCombination(first);
    return secondAnswer == BallMobile::NOT_COMBINATED ? firstAnswer : secondAnswer;
}

/// The first pass of the process that meets a chip a line can start from takes the id of the walls' object that the
/// search once made there and kept, so that every object made after it keeps its id.
void passFormerWallsId(const Grid<Chip*>& chips) {
    static bool isPassed = false;
    if (!isPassed &&
        std::ranges::any_of(chips.points(), [&](GridPoint point) { return Lines::canStart(chips[point]); })) {
        ObjectIds::pass(1);
        isPassed = true;
    }
}

/// Copies of the records of the runs' balls, run by run.
std::vector<std::vector<Chip>> recordsOf(const std::vector<Run>& runs) {
    std::vector<std::vector<Chip>> records;
    for (const Run& run : runs) {
        std::vector<Chip>& copies = records.emplace_back();
        for (const Ref<BallMobile>& ball : run) {
            copies.push_back(ball->record());
        }
    }
    return records;
}

// Searches the balls' records and turns each line found back into the balls on its cells. The runs
// hold references, so later steps can still read the balls after they have been blown.
std::vector<Run> findRuns(FieldMobile& field) {
    Grid<Chip*> chips(field.balls.size());
    for (const GridPoint point : field.balls.points()) {
        if (BallMobile* ball = field.balls[point]) {
            chips.set(point, &ball->record());
        }
    }
    passFormerWallsId(chips);
    std::vector<Run> runs;
    for (const Line& line : Lines::find(chips, field.walls, FieldMatchChecker::matrix())) {
        Run& run = runs.emplace_back();
        for (std::size_t i = 0; i < line.length; ++i) {
            run.emplace_back(field.balls[line.at(i)]);
        }
    }
    return runs;
}

/// The early level whose matches the game tracks, and how many of them it has told, over the plays of that level.
struct EarlyMatches {
    int level = -1;
    int count = 0;
};

/// A new player's first matches on each early level.
void trackEarlyMatch(bool isSwapMatch) {
    EarlyMatches& tracked = context().one<EarlyMatches>();
    const int level = context().flags().currentLevel->id();
    if (level != Main::userModel()->level() || level > LAST_TRACKED_LEVEL) {
        return;
    }
    // Stores the new level and compares the old one in one step. Replaying a level keeps its
    // count: after 2 matches told, a second play can tell one more. A different level starts again
    // from 0.
    if (std::exchange(tracked.level, level) != level) {
        tracked.count = 0;
    }
    if (isSwapMatch && tracked.count < TRACKED_MATCHES) {
        context().get<LevelReports>().match(level, ++tracked.count);
    }
}

/// The blow matrix of the level's match passes.
struct BlowMatrix {
    // Starts as an empty grid rather than null, so `matrix()` can be dereferenced before the first
    // pass.
    std::shared_ptr<Grid<int>> grid = std::make_shared<Grid<int>>();
};

// Also runs for a pass that found nothing: `MATCHED` is then sent with a count of 0, and the play
// log's sums stay as they were.
void setStatistic(bool fromSwapBalls, int runCount) {
    trackEarlyMatch(fromSwapBalls && runCount > 0);
    context().bus().dispatch(Lines::MATCHED, Value::map({{"count", runCount}, {"fromSwap", fromSwapBalls}}));
    GameLogData& playLog = context().one<GameLogData>();
    (fromSwapBalls ? playLog.mM : playLog.aM) += runCount;
}

/// A run of three still scores when a blocker has taken the hit for its middle ball.
void scoreShieldedRuns(FieldMobile& field, const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Needs the runs to have been blown already, since it reads the outcome in `blowed()`. A
        // run of 4 or more gets nothing here, even with its second ball unblown.
        if (run.size() == SHORTEST_RUN && !run[1]->blowed()) {
            field.animationClock().delayCall(callback([] { ScoresManager::addScores(ChipTypes::SIMPLE, true); }),
                                             SHORT_RUN_BONUS_DELAY);
        }
    }
}

} // namespace

// Answers the pointer by reference, so that a pass can put a new grid in its place and not just
// change the cells.
std::shared_ptr<Grid<int>>& FieldMatchChecker::matrixOfLevel() {
    return context().level().one<BlowMatrix>().grid;
}

void FieldMatchChecker::checkThreeInLineMobile(bool fromSwapBalls, bool updateMatrix, bool ignoreActivated) {
    FieldMobile* field = context().level().field;
    if (!field) {
        return;
    }
    if (updateMatrix) {
        // A new grid is made instead of clearing the old one, because the field may still share
        // the old one from the previous pass.
        matrixOfLevel() = std::make_shared<Grid<int>>(field->balls.size());
    }
    // Read before anything is struck below, so it tells what was blown before this pass. A matrix
    // just made has nothing to tell.
    const bool hadBlown = !updateMatrix && holdsAny(matrix());
    Bombs::ofLevel().isDone = false;
    const bool hasFired = !ignoreActivated && blowActivatedChips(*field);
    const auto pairing = pairSwappedChips(*field);
    // Ends the pass with the swap neither finished nor taken back here, no runs sought and the
    // field still holding its former matrix.
    if (pairing == BallMobile::BREAK_CHECKING) {
        return;
    }

    const std::vector<Run> runs = findRuns(*field);
    setStatistic(fromSwapBalls, static_cast<int>(runs.size()));
    CreateManager::blowSimpleAndCreateSpecialBalls(runs, field->selectedBall1, field->selectedBall2, fromSwapBalls);
    scoreShieldedRuns(*field, runs);
    field->matrix = matrixOfLevel();

    // One of the four is enough. A swap that forms no run still counts as a match when an armed
    // ball was struck or the pair combined, and the event below then carries an empty list of
    // chips.
    const bool hasMatched = hadBlown || hasFired || pairing == BallMobile::COMBINATED || !runs.empty();
    if (hasMatched && fromSwapBalls) {
        field->finishSwapBalls();
        context().bus().dispatch(Lines::SWAP_MATCHED, Value::map({{"chips", recordsOf(runs)}}));
    } else if (hasMatched) {
        field->removeBalls(false);
    } else if (fromSwapBalls) {
        field->cancelSwapBalls();
        TurnState::ofLevel().setState(GameStates::BUSY);
    }
}

} // namespace skyrowan
