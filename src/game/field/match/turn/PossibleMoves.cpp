/*
 * Adapts the field's views to the board's move search and turns the cells it returns back into
 * balls. Each search builds a fresh snapshot of chips and blockers, adds the walls supplied by the
 * virtual `walls`, and leaves its result in `_hintingBalls`. The subclass changes only which walls
 * count.
 */
#include "game/field/match/turn/PossibleMoves.h"

#include "game/board/Moves.h"
#include "game/field/blockers/StaticBorderController.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/session/Context.h"

namespace skyrowan {

namespace {

/// The records of the field's balls, and the cells that a blocker covers, as the search reads them.
struct Records {
    // One loop over the ball grid fills both grids, so the blocker grid must cover the same
    // points. The chips are pointers into the balls' own records, so a snapshot must not outlive
    // the balls.
    explicit Records(const FieldMobile& field) : chips(field.balls.size()), covered(field.blockers.size()) {
        for (const GridPoint point : field.balls.points()) {
            if (BallMobile* ball = field.balls[point]) {
                chips.set(point, &ball->record());
            }
            covered.set(point, field.blockers[point] != nullptr);
        }
    }

    Grid<Chip*> chips;
    Grid<bool> covered;
};

} // namespace

void PossibleMoves::destroy() {
    _field.reset();
    _hintingBalls.clear();
}

const FieldMobile& PossibleMoves::field() const {
    // `checkMatching` may run before `check` or `setHint` has named a field; the level's field
    // then stands in and must exist.
    return _field ? *_field : *context().level().field;
}

bool PossibleMoves::check(FieldMobile* field) {
    _field = field;
    // Old hints go first, because the return value is read from this list.
    _hintingBalls.clear();
    const Records records(*field);
    Grid<bool> swapBlocked(field->balls.size());
    for (const GridPoint point : field->balls.points()) {
        // A point that lacks a ball or a cell counts as not blocked here.
        swapBlocked.set(point, field->balls[point] && field->cells[point] && field->cells[point]->isSwapBlocked());
    }
    for (const GridPoint cell : Moves::first({records.chips, records.covered, walls()}, swapBlocked)) {
        _hintingBalls.emplace_back(field->balls[cell]);
    }
    return !_hintingBalls.empty();
}

void PossibleMoves::setHint(FieldMobile* field, std::vector<Ref<BallMobile>> balls) {
    _field = field;
    _hintingBalls = std::move(balls);
}

bool PossibleMoves::checkMatching(GridPoint target, BallMobile* mover, bool alongRow) {
    const Records records(field());
    std::vector<GridPoint> partners;
    if (!Moves::makesLine({records.chips, records.covered, walls()}, target, mover ? &mover->record() : nullptr,
                          alongRow, partners)) {
        return false;
    }
    // Appends without clearing, so balls already named stay in front of the mover and its
    // partners.
    _hintingBalls.emplace_back(mover);
    for (const GridPoint cell : partners) {
        _hintingBalls.emplace_back(field().balls[cell]);
    }
    return true;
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

bool PossibleMovesStaticBorder::isSwapBlocked(GridPoint first, GridPoint second, bool canMatch) const {
    // A cell is never walled off from itself, and without a controller nothing is blocked.
    return _walls && first != second && _walls->isSwapBlocked(first, second, canMatch);
}

const Walls* PossibleMovesStaticBorder::walls() const {
    // The controller only decides whether walls count; the walls themselves come from the level's
    // field, not from `_field`.
    return _walls && context().level().field ? &context().level().field->walls : nullptr;
}

} // namespace skyrowan
