#include "game/field/match/StrikesOnField.h"

#include "game/board/ChipGrid.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"

namespace skyrowan {

std::unique_ptr<Blows::Hands> StrikesOnField::blowHands(std::size_t index) {
    auto* ball = as<BallMobile>(struckView(index));
    return ball && context().level().field ? ball->blowHands() : nullptr;
}

Grid<Chip*> StrikesOnField::balls() {
    return chipsOf(context().level().field->balls);
}

Grid<Chip*> StrikesOnField::blockers() {
    return chipsOf(context().level().field->blockers);
}

} // namespace skyrowan
