#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldRules.h"

#include "game/field/blockers/StaticBorderController.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GVars.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/tracking/TrackGame.h"

#include <algorithm>

namespace skyrowan {

namespace {

using Run = FieldMobile::Balls;

constexpr std::size_t SHORTEST_RUN = 3;
constexpr double SHORT_RUN_BONUS_DELAY = 0.3;
constexpr int LAST_TRACKED_LEVEL = 10;
constexpr int TRACKED_MATCHES = 3;
constexpr GridPoint UPWARDS{0, 1};
constexpr GridPoint RIGHTWARDS{1, 0};

bool holdsAny(const Grid<int>& matrix) {
    return std::ranges::any_of(matrix.points(), [&](GridPoint point) { return matrix[point] != 0; });
}

/// True when there was any.
bool blowActivatedChips(const FieldMobile& field) {
    auto points = field.balls.points();
    std::ranges::reverse(points);
    bool hasBlown = false;
    for (const GridPoint point : points) {
        BallMobile* ball = field.balls[point];
        if (ball && ball->activated() && !ball->blowed()) {
            ball->setBlowDelay(false);
            ball->blow();
            hasBlown = true;
        }
    }
    return hasBlown;
}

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
    if (firstAnswer == BallMobile::BREAK_CHECKING || second->destroyed()) {
        return firstAnswer;
    }
    const auto secondAnswer = second->checkCombination(first);
    return secondAnswer == BallMobile::NOT_COMBINATED ? firstAnswer : secondAnswer;
}

/// Neither spent nor falling; a special chip that has fired a stage and waits for the field to come to rest before its
/// next one is spent until then, since a line could not take it away and would be found again at every pass.
bool isSettled(const BallMobile* ball) {
    return !ball->blowed() && !ball->isMoved() && ball->fallAfterBlowComplete();
}

bool canStartRun(const BallMobile* ball) {
    return ball && isSettled(ball) && ball->type() != ChipTypes::INGRADIENT && ball->type() != ChipTypes::LICORICE;
}

/// How many balls of the start's colour follow one another, whatever else they are doing.
std::size_t getSomeColorChip(const FieldMobile& field, GridPoint start, GridPoint step) {
    static const auto walls = make<StaticBorderController>();
    const int color = field.balls[start]->colorId();
    std::size_t length = 1;
    for (GridPoint cell = start + step; field.balls[cell] && field.balls[cell]->colorId() == color;
         cell = cell + step) {
        if (walls->isSwapBlocked(cell, cell - step, true)) {
            break;
        }
        ++length;
    }
    return length;
}

/// Marks the balls even when it rejects the run, which it answers with none.
Run acceptRun(const FieldMobile& field, GridPoint start, GridPoint step, std::size_t length) {
    Run run;
    for (GridPoint cell = start; run.size() < length; cell = cell + step) {
        BallMobile* ball = run.emplace_back(field.balls[cell]);
        FieldMatchChecker::matrix().set(cell, ball->colorId());
        ball->setInLine(true);
        ball->setInVerticalLine(step == UPWARDS);
        ball->setHeadCombinationID(fmt::format("{}_{}", start.x, start.y));
    }
    const auto makesLines = [](const BallMobile* ball) {
        return ChipTypes::isBallColoringAndCombinatingByType(ball->type());
    };
    return std::ranges::all_of(run, isSettled) && std::ranges::any_of(run, makesLines) ? run : Run();
}

void findRunsInLine(const FieldMobile& field, GridPoint cell, GridPoint step, std::vector<Run>& runs) {
    while (field.balls.contains(cell)) {
        const std::size_t length = canStartRun(field.balls[cell]) ? getSomeColorChip(field, cell, step) : 1;
        if (Run run = length >= SHORTEST_RUN ? acceptRun(field, cell, step, length) : Run(); !run.empty()) {
            runs.push_back(std::move(run));
        }
        cell = cell + GridPoint{step.x * static_cast<int>(length), step.y * static_cast<int>(length)};
    }
}

std::vector<Run> findRuns(const FieldMobile& field) {
    std::vector<Run> runs;
    for (int x = 0; x < field.balls.size(); ++x) {
        findRunsInLine(field, {x, 0}, UPWARDS, runs);
    }
    for (int y = 0; y < field.balls.size(); ++y) {
        findRunsInLine(field, {0, y}, RIGHTWARDS, runs);
    }
    return runs;
}

/// A new player's first matches on each early level.
void trackEarlyMatch(bool isSwapMatch) {
    static int trackedLevel = -1;
    static int trackedMatches = 0;
    const int level = GVars::currentLevel()->id();
    if (level != Main::userModel()->level() || level > LAST_TRACKED_LEVEL) {
        return;
    }
    if (std::exchange(trackedLevel, level) != level) {
        trackedMatches = 0;
    }
    if (isSwapMatch && trackedMatches < TRACKED_MATCHES) {
        TrackGame::instance().ts1().match(level, ++trackedMatches);
    }
}

void setStatistic(bool fromSwapBalls, int runCount) {
    trackEarlyMatch(fromSwapBalls && runCount > 0);
    context().get<FieldRules>().matchCombination(runCount, fromSwapBalls);
    if (const auto& playLog = GameLogData::current()) {
        (fromSwapBalls ? playLog->mM : playLog->aM) += runCount;
    }
}

/// A run of three still scores when a blocker has taken the hit for its middle ball.
void scoreShieldedRuns(FieldMobile& field, const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.size() == SHORTEST_RUN && !run[1]->blowed()) {
            field.animationClock().delayCall(callback([] { ScoresManager::addScores(ChipTypes::SIMPLE, true); }),
                                             SHORT_RUN_BONUS_DELAY);
        }
    }
}

} // namespace

void FieldMatchChecker::checkThreeInLineMobile(bool fromSwapBalls, bool updateMatrix, bool ignoreActivated) {
    FieldMobile* field = GVars::field();
    if (!field) {
        return;
    }
    if (updateMatrix) {
        _matrix = std::make_shared<Grid<int>>(field->balls.size());
    }
    const bool hadBlown = !updateMatrix && holdsAny(*_matrix);
    BallBombMobile::setBlowedAlready(false);
    const bool hasFired = !ignoreActivated && blowActivatedChips(*field);
    const auto pairing = pairSwappedChips(*field);
    if (pairing == BallMobile::BREAK_CHECKING) {
        return;
    }

    const std::vector<Run> runs = findRuns(*field);
    setStatistic(fromSwapBalls, static_cast<int>(runs.size()));
    CreateManager::blowSimpleAndCreateSpecialBalls(runs, field->selectedBall1, field->selectedBall2, fromSwapBalls);
    scoreShieldedRuns(*field, runs);
    field->matrix = _matrix;

    const bool hasMatched = hadBlown || hasFired || pairing == BallMobile::COMBINATED || !runs.empty();
    if (hasMatched && fromSwapBalls) {
        field->finishSwapBalls();
        context().get<FieldRules>().blowCombinations(runs);
    } else if (hasMatched) {
        field->removeBalls(false);
    } else if (fromSwapBalls) {
        field->cancelSwapBalls();
        GVars::setState(GameStates::BUSY);
    }
}

} // namespace skyrowan
