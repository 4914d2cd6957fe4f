/*
 * Reads the board's records to tell which balls may be taken and which cells may be grown over,
 * and changes none of them. A grid-wide scan keeps the cells that pass the free-ball test, a
 * second step can drop those on conveyors, and a draw becomes an index into such a list. Growth
 * has its own, different test, tried on a spreader's four neighbours.
 */
#include "game/board/FreeBalls.h"

#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include "engine/core/Numbers.h"

namespace skyrowan {

namespace {

bool isObstacle(std::string_view type) {
    return type == ChipKinds::GINGERMAN || type == ChipKinds::TIMEBOMB || type == ChipKinds::LICORICE ||
           ChipKinds::isBallNotBlowedByType(type);
}

} // namespace

bool FreeBalls::isFree(const Chip* ball, const Chip* blocker) {
    return ball && !isObstacle(ball->type) && !ball->isMoved && !blocker;
}

FreeBalls::Cells FreeBalls::of(const Grid<Chip*>& balls, const Grid<Chip*>& blockers) {
    Cells free;
    for (const GridPoint cell : balls.points()) {
        if (isFree(balls[cell], blockers[cell])) {
            free.push_back(cell);
        }
    }
    return free;
}

FreeBalls::Cells FreeBalls::offConveyors(const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                                         const Grid<const Cell*>& cells) {
    Cells free = of(balls, blockers);
    std::erase_if(free, [&cells](GridPoint cell) { return cells[cell] && cells[cell]->onConveyor; });
    return free;
}

// The product loses its fraction: a draw of 0.5 among 7 gives 3.5, so index 3. A count of 0 still
// gives 0, so the caller must rule out an empty list first.
std::size_t FreeBalls::pick(double draw, std::size_t count) {
    return toUint32(draw * static_cast<double>(count));
}

// Does not look at `isMoved`, so a ball that `isFree` turns down for moving can still be
// overgrown.
bool FreeBalls::canOvergrow(const Chip* ball, const Chip* blocker, const Cell* cell) {
    return ball && !blocker && !ball->type.starts_with(ChipKinds::LICORICE) && ball->type != ChipKinds::INGRADIENT &&
           ball->type != ChipKinds::PUZZLE_DROP && !(cell && cell->onConveyor);
}

std::optional<GridPoint> FreeBalls::growthOf(GridPoint spreader, const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                                             const Grid<const Cell*>& cells) {
    for (const GridPoint cell : {spreader.left(), spreader.right(), spreader.below(), spreader.above()}) {
        // The bounds test has to come first, since a spreader at the edge has neighbours off the
        // grid.
        if (balls.contains(cell) && canOvergrow(balls[cell], blockers[cell], cells[cell])) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace skyrowan
