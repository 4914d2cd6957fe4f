/*
 * Answers whether walls stop a swap, a fall or a slide by testing the sides on which neighbouring
 * cells face each other; a slide is put together from swap checks.
 */
#include "game/board/Walls.h"

#include "game/records/levelfiles/StaticBorderID.h"

#include <utility>

namespace skyrowan {

bool Walls::isSwapBlocked(GridPoint first, GridPoint second, bool canMatch) const {
    if (!_sides.contains(first) || !_sides.contains(second)) {
        return false;
    }
    // Puts the left or lower cell first: (3,2) and (2,2) become (2,2) and (3,2), so the first
    // cell's RIGHT faces the second's LEFT.
    if (first.x >= second.x && first.y >= second.y) {
        std::swap(first, second);
    }
    const bool isVertical = first.x == second.x;
    const auto blocks = [canMatch](unsigned sides) { return !canMatch || !(sides & StaticBorderID::MATCH); };
    if (sidesAt(first) & (isVertical ? StaticBorderID::UP : StaticBorderID::RIGHT)) {
        return blocks(sidesAt(first));
    }
    return (sidesAt(second) & (isVertical ? StaticBorderID::DOWN : StaticBorderID::LEFT)) && blocks(sidesAt(second));
}

bool Walls::isOpenBelow(GridPoint from) const {
    return !(sidesAt(from) & StaticBorderID::DOWN) && !(sidesAt(from.below()) & StaticBorderID::UP);
}

bool Walls::canSlide(GridPoint from, GridPoint side) const {
    const auto isOpenVia = [&](GridPoint via) {
        // Both steps of a route must be open, and one open route is enough.
        return !isSwapBlocked(from, via) && !isSwapBlocked(via, side.below());
    };
    return isOpenVia(from.below()) || isOpenVia(side);
}

} // namespace skyrowan
