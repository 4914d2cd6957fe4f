/*
 * Lists the swaps of neighbouring chips that would pair two special chips or complete a line. The
 * constructor reduces the field to two grids, one of colours and one of role bits, and moves()
 * then tries each swap on those alone. A finder therefore shows the field as it was when built,
 * and a changed field needs a new one.
 */
#include "playtest/bots/MoveFinder.h"

#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"

#include <cstdlib>

namespace skyrowan {
namespace {

// Only the steps towards higher x and y are listed, so each neighbouring pair is tried once. The
// same two steps serve as the axes of lines.
constexpr GridPoint DIRECTIONS[] = {{1, 0}, {0, 1}};
constexpr std::size_t SHORTEST_LINE = 3;

GridPoint stepped(GridPoint place, GridPoint direction, int steps = 1) {
    return {place.x + direction.x * steps, place.y + direction.y * steps};
}

} // namespace

bool MoveFinder::isSpecial(const BallMobile& ball) {
    return ball.type() != ChipTypes::SIMPLE;
}

MoveFinder::MoveFinder(const FieldGrids& field)
    : _field(field), _colors(field.balls.size()), _roles(field.balls.size()) {
    for (const GridPoint place : field.balls.points()) {
        const Ref<BallMobile> ball = field.balls[place];
        // Negative colour ids become 0, the value that addLine refuses to match.
        _colors.set(place, ball ? std::max(ball->colorId(), 0) : 0);
        if (!ball) {
            continue;
        }
        // A crawler holds its cell against falls, not against a finger.
        const std::string& type = ball->type();
        const bool isSwappable = !field.blockers[place] && !field.markers[place];
        const bool makesLines =
            ChipTypes::isBallSpecialByType(type) && ChipTypes::isBallColoringAndCombinatingByType(type);
        // The bits add up: a bomb free to move holds at least 1 + 2 = 3.
        _roles.set(place, (isSwappable ? SWAPPABLE : 0) | (type == ChipTypes::BOMB ? BOMB : 0) |
                              (ChipTypes::isBallColoringByType(type) ? COLOURING : 0) | (makesLines ? LINE_MAKER : 0));
    }
}

std::vector<Move> MoveFinder::moves() {
    std::vector<Move> found;
    for (const GridPoint from : _colors.points()) {
        for (const GridPoint direction : DIRECTIONS) {
            const GridPoint to = stepped(from, direction);
            if (!canSwap(from) || !canSwap(to)) {
                continue;
            }
            // Pairing is tested first, so such a swap has no matched cells even if it would also
            // make a line.
            if (isPairing(from, to)) {
                found.push_back({from, to});
            } else if (auto matched = matchesAfterSwap(from, to); !matched.empty()) {
                found.push_back({from, to, std::move(matched)});
            }
        }
    }
    return found;
}

// moves() also asks about places one step past the edge, so a read there must carry no SWAPPABLE
// bit.
bool MoveFinder::canSwap(GridPoint place) const {
    return (_roles[place] & SWAPPABLE) != 0;
}

bool MoveFinder::isPairing(GridPoint first, GridPoint second) const {
    const int one = _roles[first];
    const int other = _roles[second];
    // A colour bomb takes any chip that has a colour; striped, wrapped and diagonal chips take one another.
    const auto bombPairs = [](int bomb, int partner) {
        return (bomb & BOMB) != 0 && (partner & (BOMB | COLOURING)) != 0;
    };
    return bombPairs(one, other) || bombPairs(other, one) || ((one & LINE_MAKER) != 0 && (other & LINE_MAKER) != 0);
}

// Swaps the colours in place and back again, which spares a copy of the grid; any exit added
// between the two exchanges would leave it altered. A cell where two lines cross is listed twice:
// three across and three down give six entries for five cells.
std::vector<GridPoint> MoveFinder::matchesAfterSwap(GridPoint first, GridPoint second) {
    const auto exchange = [&] {
        const int color = _colors[first];
        _colors.set(first, _colors[second]);
        _colors.set(second, color);
    };
    std::vector<GridPoint> matched;
    exchange();
    for (const GridPoint direction : DIRECTIONS) {
        addLine(first, direction, matched);
        addLine(second, direction, matched);
    }
    exchange();
    return matched;
}

void MoveFinder::addLine(GridPoint through, GridPoint direction, std::vector<GridPoint>& matched) const {
    // Measured first and written only when long enough: the finder tries every swap of the field at every move.
    const int color = _colors[through];
    const auto reach = [&](int way) {
        int steps = 0;
        // Without the test for a colour above 0, neighbouring cells with nothing to match would
        // count as a line.
        while (color > 0 && _colors[stepped(through, direction, steps + way)] == color) {
            steps += way;
        }
        return std::abs(steps);
    };
    // With one equal neighbour behind and two ahead, the line is 1 + 1 + 2 = 4 cells long; with
    // one behind and none ahead it is 2, and nothing is added.
    const int back = reach(-1);
    const int ahead = reach(1);
    if (static_cast<std::size_t>(1 + back + ahead) < SHORTEST_LINE) {
        return;
    }
    matched.push_back(through);
    for (int steps = 1; steps <= back; ++steps) {
        matched.push_back(stepped(through, direction, -steps));
    }
    for (int steps = 1; steps <= ahead; ++steps) {
        matched.push_back(stepped(through, direction, steps));
    }
}

} // namespace skyrowan
