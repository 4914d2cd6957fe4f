/*
 * Works out which cells a special chip's blast reaches, what it hits there, and when each hit
 * shows. A table maps the chip type to a function that lists the cells, already clipped to the
 * board and without the blast's own cell. The targets are then picked from the two grids, and each
 * becomes a hit with its delay and chip. Only the last step, dealing a hit, changes a chip, and
 * that just to arm a bomb.
 */
#include "game/board/Blasts.h"

#include "game/board/Blows.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace skyrowan {

namespace {

using Cells = Blasts::Cells;

bool inRow(GridPoint offset) {
    return offset.y == 0;
}

bool inColumn(GridPoint offset) {
    return offset.x == 0;
}

bool onDiagonal(GridPoint offset) {
    return std::abs(offset.x) == std::abs(offset.y);
}

bool anywhere(GridPoint) {
    return true;
}

/// The chosen offsets of a square, column by column.
Cells offsetsWithin(int beam, bool (*isChosen)(GridPoint)) {
    // The beam counts the centre: 1 leaves the offset 0,0 alone, and 3 runs from -2 to 2 on both
    // axes.
    Cells offsets;
    for (int x = 1 - beam; x < beam; ++x) {
        for (int y = 1 - beam; y < beam; ++y) {
            if (isChosen({x, y})) {
                offsets.push_back({x, y});
            }
        }
    }
    return offsets;
}

// Turns offsets into board cells in the order given, dropping the centre and whatever falls
// outside 0 to size - 1. Callers can therefore pass offsets that overshoot the edge.
Cells around(GridPoint center, const Cells& offsets, int size) {
    Cells cells;
    for (const GridPoint offset : offsets) {
        const GridPoint cell = center + offset;
        if (cell != center && cell.x >= 0 && cell.x < size && cell.y >= 0 && cell.y < size) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Goes outwards, both ways at each distance. A beam of 3 with the step 1,0 gives the offsets 1,
// -1, 2 and -2 along x before clipping.
Cells beamFrom(GridPoint center, GridPoint step, int beam, int size) {
    Cells offsets;
    for (int distance = 1; distance < beam; ++distance) {
        offsets.push_back({step.x * distance, step.y * distance});
        offsets.push_back({-step.x * distance, -step.y * distance});
    }
    return around(center, offsets, size);
}

Cells threeBeams(GridPoint center, GridPoint step, int size) {
    // Swapping the coordinates turns the step by a right angle: a beam along x gets its neighbours
    // above and below. At the edge a neighbour's start lies off the board, and all of its cells
    // are clipped away.
    const GridPoint across{step.y, step.x};
    Cells cells;
    for (const GridPoint start : {center - across, center, center + across}) {
        std::ranges::copy(beamFrom(start, step, Blasts::SIZE, size), std::back_inserter(cells));
    }
    return cells;
}

// The direction comes from the blast, not from its type, which is why both striped types share
// this function. Any direction but HORIZONTAL is taken as vertical.
Cells stripes(const Blasts::Blast& blast) {
    if (blast.direction == Blasts::HORIZONTAL) {
        return blast.big ? Blasts::threeRows(blast.position) : Blasts::row(blast.position);
    }
    return blast.big ? Blasts::threeColumns(blast.position) : Blasts::column(blast.position);
}

// A big blast reaches 2 cells, 24 around the centre in open board; a usual one reaches 1, which
// makes 8.
Cells wrapped(const Blasts::Blast& blast) {
    return Blasts::square(blast.position, blast.big ? 2 : 1);
}

// The beam is a template argument so that each length yields a plain function with the signature
// the table stores.
template <int BEAM>
Cells row(const Blasts::Blast& blast) {
    return Blasts::row(blast.position, BEAM);
}

template <int BEAM>
Cells column(const Blasts::Blast& blast) {
    return Blasts::column(blast.position, BEAM);
}

template <int BEAM>
Cells diagonals(const Blasts::Blast& blast) {
    return Blasts::diagonals(blast.position, BEAM);
}

// The function also tells the kinds apart: firesBeams compares it with wrapped, so a new kind that
// fires no beams needs a change there too.
constexpr struct Kind {
    std::string_view type;
    Cells (*cells)(const Blasts::Blast&);
} KINDS[] = {
    {ChipKinds::COMB_4X_HORIZONTAL, stripes},
    {ChipKinds::COMB_4X_VERTICAL, stripes},
    {ChipKinds::COMB_4X_LIMITED_HORIZONTAL, row<Blasts::LIMITED_BEAM>},
    {ChipKinds::COMB_4X_LIMITED_VERTICAL, column<Blasts::LIMITED_BEAM>},
    {ChipKinds::WRAPPED, wrapped},
    {ChipKinds::WRAPPED_LIMITED, wrapped},
    {ChipKinds::DIAGONAL, diagonals<Blasts::SIZE>},
    {ChipKinds::DIAGONAL_LIMITED, diagonals<Blasts::LIMITED_BEAM>},
    {ChipKinds::LINE_DESTROYER_HORIZONTAL, row<Blasts::SIZE>},
    {ChipKinds::LINE_DESTROYER_VERTICAL, column<Blasts::SIZE>},
};

// Null for a type without a row; callers take that as a chip that makes no blast.
const Kind* kindOf(std::string_view type) {
    const Kind* kind = std::ranges::find(KINDS, type, &Kind::type);
    return kind == std::end(KINDS) ? nullptr : kind;
}

} // namespace

Cells Blasts::row(GridPoint center, int beam, int size) {
    return beamFrom(center, {1, 0}, beam, size);
}

Cells Blasts::column(GridPoint center, int beam, int size) {
    return beamFrom(center, {0, 1}, beam, size);
}

Cells Blasts::diagonals(GridPoint center, int beam, int size) {
    return around(center, offsetsWithin(beam, onDiagonal), size);
}

Cells Blasts::square(GridPoint center, int reach, int size) {
    // One is added because offsetsWithin leaves the beam's end out: a reach of 1 needs a beam of 2
    // to span -1 to 1.
    return around(center, offsetsWithin(reach + 1, anywhere), size);
}

Cells Blasts::threeRows(GridPoint center, int size) {
    return threeBeams(center, {1, 0}, size);
}

Cells Blasts::threeColumns(GridPoint center, int size) {
    return threeBeams(center, {0, 1}, size);
}

Cells Blasts::cells(const Blast& blast) {
    const Kind* kind = kindOf(blast.type);
    return kind ? kind->cells(blast) : Cells();
}

bool Blasts::firesBeams(std::string_view type) {
    const Kind* kind = kindOf(type);
    return kind && kind->cells != wrapped;
}

// Gives offsets rather than board cells, so nothing is clipped and the centre stays in:
// WRAPPED_LIMITED yields nine, DESTROY_ITEM just 0,0. A type without a row gives no value, as
// opposed to an empty list.
std::optional<Cells> Blasts::area(std::string_view type) {
    static constexpr struct {
        std::string_view type;
        int beam;
        bool (*isHit)(GridPoint);
    } AREAS[] = {
        {ChipKinds::DESTROY_ITEM, 1, anywhere},
        {ChipKinds::COMB_4X_LIMITED_HORIZONTAL, LIMITED_BEAM, inRow},
        {ChipKinds::COMB_4X_LIMITED_VERTICAL, LIMITED_BEAM, inColumn},
        {ChipKinds::DIAGONAL_LIMITED, LIMITED_BEAM, onDiagonal},
        {ChipKinds::WRAPPED_LIMITED, 2, anywhere},
        {ChipKinds::COMB_4X_HORIZONTAL, SIZE, inRow},
        {ChipKinds::LINE_DESTROYER_HORIZONTAL, SIZE, inRow},
        {ChipKinds::COMB_4X_VERTICAL, SIZE, inColumn},
        {ChipKinds::LINE_DESTROYER_VERTICAL, SIZE, inColumn},
    };
    for (const auto& entry : AREAS) {
        if (entry.type == type) {
            return offsetsWithin(entry.beam, entry.isHit);
        }
    }
    return std::nullopt;
}

std::vector<Blasts::Target> Blasts::targets(const Grid<Chip*>& balls, const Grid<Chip*>& blockers, const Cells& cells) {
    std::vector<Target> targets;
    for (const GridPoint cell : cells) {
        // A blocker takes the hit in place of the ball in its cell, except for one of type WHOLE,
        // which lets the ball be hit. Each listed cell gives at most one target, and an empty one
        // gives none.
        if (const Chip* blocker = blockers[cell]; blocker && blocker->type != ChipKinds::WHOLE) {
            targets.push_back({cell, true});
        } else if (balls[cell]) {
            targets.push_back({cell, false});
        }
    }
    return targets;
}

std::vector<Blasts::Hit> Blasts::hits(const Grid<Chip*>& balls, const Grid<Chip*>& blockers, const Blast& blast,
                                      double perCell) {
    std::vector<Hit> hits;
    for (const Target target : targets(balls, blockers, cells(blast))) {
        // The target remembers which grid it came from. The hit keeps a pointer to the chip, so it
        // must be dealt while that chip still exists.
        Chip& chip = *(target.blocker ? blockers : balls)[target.cell];
        hits.push_back({.target = target,
                        .delay = hitDelay(blast.position, chip.position, perCell),
                        .armsBomb = !target.blocker && chip.type == ChipKinds::BOMB,
                        .chip = &chip});
    }
    return hits;
}

Blasts::Does Blasts::deal(const Hit& hit) {
    // Comes before the other cases: a bomb is only marked as activated by the hit and is neither
    // struck nor blown here.
    if (hit.armsBomb) {
        hit.chip->activated = true;
        return Does::ARMS;
    }
    // Blockers skip the strike test and blow.
    return !hit.target.blocker && Blows::isStruckOnBoard(*hit.chip) ? Does::STRIKES : Does::BLOWS;
}

double Blasts::hitDelay(GridPoint blast, GridPoint cell, double perCell) {
    const GridPoint offset = cell - blast;
    // The distance is rounded down to whole cells: an offset of 2,2 is about 2.83 away and counts
    // as 2, so at 0.1 per cell the hit waits 0.2.
    return std::floor(std::sqrt(offset.x * offset.x + offset.y * offset.y)) * perCell;
}

} // namespace skyrowan
