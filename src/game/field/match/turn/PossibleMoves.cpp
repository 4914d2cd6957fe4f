#include "game/field/match/turn/PossibleMoves.h"

#include "game/field/blockers/StaticBorderController.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/GVars.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr GridPoint RIGHT{1, 0};
constexpr GridPoint LEFT{-1, 0};
constexpr GridPoint UP{0, 1};
constexpr GridPoint DOWN{0, -1};

/// Where the mover comes from and which line it completes; the order decides which move is hinted at.
constexpr struct {
    GridPoint from;
    bool alongRow;
} TRIES[] = {
    {RIGHT, false}, {LEFT, false}, {UP, true}, {DOWN, true}, {RIGHT, true}, {LEFT, true}, {UP, false}, {DOWN, false},
};

bool makesLines(const BallMobile* ball) {
    return ChipTypes::isBallColoringAndCombinatingByType(ball->type());
}

} // namespace

void PossibleMoves::destroy() {
    _field.reset();
    _hintingBalls.clear();
}

const FieldMobile& PossibleMoves::field() const {
    return _field ? *_field : *GVars::field();
}

bool PossibleMoves::check(FieldMobile* field) {
    _field = field;
    _hintingBalls.clear();
    return std::ranges::any_of(field->balls.points(),
                               [this](GridPoint cell) { return checkLines(cell) || checkBoostersToUse(cell); });
}

bool PossibleMoves::checkLines(GridPoint target) {
    return std::ranges::any_of(TRIES, [&](const auto& attempt) {
        return checkMatching(target, field().balls[target + attempt.from], attempt.alongRow);
    });
}

bool PossibleMoves::canSwap(const BallMobile* ball) const {
    return ball && !field().blockers[ball->position()] && (!ball->blocked() || ball->type() == ChipTypes::GINGERMAN);
}

bool PossibleMoves::checkMatching(GridPoint target, BallMobile* mover, bool alongRow) {
    const auto& balls = field().balls;
    if (!canSwap(mover) || !canSwap(balls[target])) {
        return false;
    }
    std::vector<BallMobile*> run;
    bool hasLineMaker = false;
    for (const int distance : {-2, -1, 1, 2}) {
        const GridPoint cell = target + (alongRow ? GridPoint{distance, 0} : GridPoint{0, distance});
        BallMobile* ball = balls[cell];
        if (!ball || ball == mover || ball->colorId() != mover->colorId()) {
            run.clear();
            hasLineMaker = false;
            continue;
        }
        run.push_back(ball);
        hasLineMaker = hasLineMaker || makesLines(ball);
        if (run.size() != 2 || !hasLineMaker) {
            continue;
        }
        if (!ifBetweenStaticBorder(target, run[0], run[1], true)) {
            _hintingBalls.insert(_hintingBalls.end(), {mover, run[0], run[1]});
            return true;
        }
        run.erase(run.begin());
    }
    return false;
}

bool PossibleMoves::checkBoostersToUse(GridPoint cell) {
    BallMobile* ball = field().balls[cell];
    if (!ball || field().cells[cell]->isSwapBlocked()) {
        return false;
    }
    if (ball->type() == ChipTypes::BOMB) {
        for (const GridPoint offset : {RIGHT, LEFT, UP, DOWN}) {
            if (isAvailableBall(cell, offset)) {
                _hintingBalls.emplace_back(ball);
                return true;
            }
        }
    } else if (ChipTypes::isBallSpecialByType(ball->type()) && makesLines(ball)) {
        for (const GridPoint offset : {RIGHT, UP}) {
            BallMobile* partner = isAvailableBall(cell, offset);
            if (partner && ChipTypes::isBallSpecialByType(partner->type())) {
                _hintingBalls.insert(_hintingBalls.end(), {ball, partner});
                return true;
            }
        }
    }
    return false;
}

BallMobile* PossibleMoves::isAvailableBall(GridPoint cell, GridPoint offset) const {
    BallMobile* ball = field().balls[cell + offset];
    // Any blocker, not only a net, makes a drag refuse the swap.
    const bool isAvailable =
        ball && makesLines(ball) && !field().blockers[cell + offset] && !ifBetweenStaticBorder(cell, ball, ball, false);
    return isAvailable ? ball : nullptr;
}

void PossibleMovesStaticBorder::construct() {
    _walls = make<StaticBorderController>();
}

void PossibleMovesStaticBorder::destroy() {
    PossibleMoves::destroy();
    if (const auto walls = std::exchange(_walls, nullptr)) {
        walls->destroy();
    }
}

bool PossibleMovesStaticBorder::checkMatching(GridPoint target, BallMobile* mover, bool alongRow) {
    return mover && !isSwapBlocked(mover->position(), target) && PossibleMoves::checkMatching(target, mover, alongRow);
}

bool PossibleMovesStaticBorder::isSwapBlocked(GridPoint first, GridPoint second, bool canMatch) const {
    return _walls && first != second && _walls->isSwapBlocked(first, second, canMatch);
}

bool PossibleMovesStaticBorder::ifBetweenStaticBorder(GridPoint cell, const BallMobile* ball1, const BallMobile* ball2,
                                                      bool canMatch) const {
    return isSwapBlocked(cell, ball1->position(), canMatch) || isSwapBlocked(cell, ball2->position(), canMatch) ||
           isSwapBlocked(ball1->position(), ball2->position(), canMatch);
}

} // namespace skyrowan
