/*
 * Wraps the view that a strike falls on, or answers null where there is none.
 */
#include "game/field/match/StrikesOnField.h"

#include "game/field/model/StruckView.h"

namespace skyrowan {

std::unique_ptr<Blows::Struck> StrikesOnField::struckChip(std::size_t index) {
    GameChip* view = struckView(index);
    return view ? std::make_unique<StruckView>(*view) : nullptr;
}

} // namespace skyrowan
