/*
 * Passes what a strike asks on to the chip's view, finding the view's kind by a cast. Where the
 * kind has no part in the question, the answer is null, or nothing is done, so the board's rules
 * need not know the view classes.
 */
#include "game/field/model/StruckView.h"

#include "game/board/BoardRecords.h"
#include "game/board/Licorice.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/chips/BallLicoriceMobile.h"
#include "game/field/chips/BlastingBall.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"

namespace skyrowan {

void StruckView::mark(std::string_view blower) {
    _view.setBlower(blower);
}

void StruckView::blow() {
    _view.blow();
}

void StruckView::fire() {
    if (auto* special = as<BlastingBall>(&_view)) {
        special->fire();
    }
}

// A ball also needs a level with a field; without one it gets no hands, just like a chip that is
// not a ball.
std::unique_ptr<Blows::Hands> StruckView::ballHands() {
    auto* ball = as<BallMobile>(&_view);
    return ball && context().level().field ? ball->blowHands() : nullptr;
}

std::shared_ptr<LicoriceHands> StruckView::licoriceHands() {
    auto* licorice = as<BallLicoriceMobile>(&_view);
    return licorice ? licorice->hitHands() : nullptr;
}

std::shared_ptr<BombHands> StruckView::bombHands() {
    auto* bomb = as<BallBombMobile>(&_view);
    return bomb ? bomb->ownHands() : nullptr;
}

// Reads the field without a check, unlike ballHands, so this and blockers may be asked only while
// the level has a field.
Grid<Chip*> StruckView::balls() {
    return context().level().field->board->balls();
}

Grid<Chip*> StruckView::blockers() {
    return context().level().field->board->blockers();
}

} // namespace skyrowan
