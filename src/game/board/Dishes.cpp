/*
 * Decides when a dish loses a slice and carries the loss out, by two routes. For a blown ball,
 * takesSlice() only answers and keeps `dish.taken` up to date, leaving `slicesLeft` as it is. For
 * a blast or a booster, the parts' `blower` marks tell a new blast from one already counted, and
 * hit() goes on to loseSlice(), which lowers the count through takeSlice() before it calls on
 * Hands.
 */
#include "game/board/Dishes.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <array>

namespace skyrowan {

namespace {

void tell(EventName name, std::string_view type) {
    context().bus().dispatch(name, Value::map({{"type", type}}));
}

/// Within two cells in a straight line.
constexpr std::array<GridPoint, 8> AROUND = {
    GridPoint{-1, 0}, GridPoint{1, 0}, GridPoint{-2, 0}, GridPoint{2, 0},
    GridPoint{0, -1}, GridPoint{0, 1}, GridPoint{0, -2}, GridPoint{0, 2},
};

bool isPartnerInLine(const Chip& ball, const Chip& partner) {
    return ChipKinds::isColorValid(partner.colorId) && partner.inLine && partner.colorId == ball.colorId;
}

bool isOtherSpecial(const Chip& ball, const Chip& other) {
    return &ball != &other && ChipKinds::isColorValid(other.colorId) && other.special;
}

bool isBeside(const std::vector<GridPoint>& cells, const Chip& ball) {
    return std::ranges::any_of(cells, [&](GridPoint cell) { return ball.position.isNeighbourOf(cell); });
}

/// Notes the balls around the blown one that go with it.
template <class IsPartner>
void take(Dishes::Dish& dish, const Chip& ball, const Falls::Board& board, IsPartner isPartner) {
    for (const GridPoint step : AROUND) {
        const GridPoint cell = ball.position + step;
        if (const Chip* other = board.ball(cell); other && isPartner(ball, *other)) {
            dish.taken.push_back(board.ballId(cell));
        }
    }
}

bool matchTakesSlice(Dishes::Dish& dish, const std::vector<GridPoint>& cells, const Chip& ball, std::uint64_t ballId,
                     const Falls::Board& board) {
    // Say the middle one of three matched balls is blown first, beside the dish: it takes the
    // slice and notes the other two and itself. The others' blows then find their ids here, strike
    // them off and take nothing. This precedes the check on place, so a partner away from the dish
    // uses up its note too.
    if (const auto taken = std::ranges::find(dish.taken, ballId); taken != dish.taken.end()) {
        dish.taken.erase(taken);
        return false;
    }
    if (!isBeside(cells, ball)) {
        return false;
    }
    take(dish, ball, board, isPartnerInLine);
    dish.taken.push_back(ballId);
    return true;
}

bool specialTakesSlice(Dishes::Dish& dish, const std::vector<GridPoint>& cells, const Chip& ball,
                       const Falls::Board& board) {
    if (!isBeside(cells, ball)) {
        return false;
    }
    const bool hasSpecialNear = std::ranges::any_of(AROUND, [&](GridPoint step) {
        const Chip* other = board.ball(ball.position + step);
        return other && isOtherSpecial(ball, *other);
    });
    if (!hasSpecialNear) {
        return false;
    }
    // Unlike a match's partners, these may be of other colours. Only matchTakesSlice() looks the
    // noted ids up.
    take(dish, ball, board, isOtherSpecial);
    return true;
}

} // namespace

bool Dishes::takesSlice(Dish& dish, const std::vector<GridPoint>& cells, const Chip& ball, std::uint64_t ballId,
                        const Falls::Board& board) {
    if (!ChipKinds::isColorValid(ball.colorId) || cells.empty() || dish.slicesLeft == 0) {
        return false;
    }
    // A matched ball that also bears a blower can take a slice only as a special chip.
    if (ball.inLine && ball.blower.empty()) {
        return matchTakesSlice(dish, cells, ball, ballId, board);
    }
    return ball.special && specialTakesSlice(dish, cells, ball, board);
}

bool Dishes::isHitAgain(const Parts& parts) {
    // "First" goes by the order of the parts, not by time: marks of "", "a", "", "a" give true,
    // while "a", "b", "b", "" give false, as no later part repeats the "a".
    const auto first = std::ranges::find_if(parts, [](const Chip* part) { return !part->blower.empty(); });
    return first != parts.end() &&
           std::any_of(first + 1, parts.end(), [&](const Chip* part) { return part->blower == (*first)->blower; });
}

void Dishes::mark(const Parts& parts, std::size_t part, std::string_view kind) {
    if (!kind.empty() && kind == parts[part]->blower) {
        clearMarks(parts);
    }
    parts[part]->blower = kind;
}

void Dishes::passMark(const Parts& parts, std::size_t part) {
    // Comes after hit(): with the same mark on two parts, isHitAgain() would already hold and the
    // hit would take nothing.
    parts.front()->blower = parts[part]->blower;
}

void Dishes::clearMarks(const Parts& parts) {
    for (Chip* part : parts) {
        part->blower.clear();
    }
}

std::optional<int> Dishes::takeSlice(Dish& dish) {
    if (dish.slicesLeft <= 0) {
        return std::nullopt;
    }
    // Gives the count before the fall: 8 for a full dish, which leaves 7, and 1 for the last
    // slice.
    return dish.slicesLeft--;
}

void Dishes::loseSlice(Chip& main, Dish& dish, Hands& hands) {
    const auto slice = takeSlice(dish);
    if (!slice) {
        return;
    }
    hands.animateRemove();
    hands.handToGoals();
    tell(GameEvents::BLOCKER_BLOWED_TASK, main.type);
    hands.removeSlice(*slice);
    // A main part already marked as blown isn't destroyed again. Its type is still read after
    // destroy(), so the record must outlast that call.
    if (dish.slicesLeft == 0 && !main.blowed) {
        main.blowed = true;
        hands.destroy();
        tell(GameEvents::BLOCKER_BLOWED, main.type);
    }
}

void Dishes::hit(const Parts& parts, Dish& dish, Hands& hands) {
    if (!isHitAgain(parts)) {
        // Needs at least one part. The event below is told even when no slice was left to lose.
        Chip& main = *parts.front();
        loseSlice(main, dish, hands);
        tell(GameEvents::BLOCKER_BLOWED, main.type);
    }
}

} // namespace skyrowan
