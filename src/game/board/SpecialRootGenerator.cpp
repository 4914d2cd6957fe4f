/*
 * Chooses cells for several objects of one size by a backtracking search over a matrix in which
 * true means a free cell. The glasses give the matrix, cells already in use are struck out of it,
 * and a search then returns a placement for each object or nothing at all. The searches mark only
 * copies, so the caller's own matrix must have the found placements marked as taken before they
 * are shuffled.
 */
#include "game/board/SpecialRootGenerator.h"

#include "engine/core/Numbers.h"
#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

namespace skyrowan {

namespace {

using Shape = SpecialRootGenerator::Shape;
using Placement = SpecialRootGenerator::Placement;

// Exchanges x and y: the 3 by 2 block of size 6 becomes 2 by 3. The square of size 4 yields the
// same cells in another order, so it is tried twice.
Shape swapped(const Shape& shape) {
    Shape turned;
    for (const GridPoint offset : shape) {
        turned.push_back({offset.y, offset.x});
    }
    return turned;
}

// One taken cell rejects the whole place. There is no edge check here; cells beyond the grid are
// left to `getCell`.
std::optional<Placement> fit(const BooleanCellsMatrix& matrix, GridPoint anchor, const Shape& shape) {
    Placement cells;
    for (const GridPoint offset : shape) {
        const GridPoint cell = anchor + offset;
        if (!matrix.getCell(cell.x, cell.y)) {
            return std::nullopt;
        }
        cells.push_back(cell);
    }
    return cells;
}

void mark(BooleanCellsMatrix& matrix, const Placement& cells, bool isFree) {
    for (const GridPoint cell : cells) {
        matrix.setCell(isFree, cell.x, cell.y);
    }
}

} // namespace

std::vector<Shape> SpecialRootGenerator::shapesOf(int size) {
    Shape horizontal;
    switch (size) {
    case 2:
        horizontal = {{0, 0}, {1, 0}};
        break;
    case 4:
        horizontal = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        break;
    case 6:
        horizontal = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        break;
    default:
        return {};
    }
    return {horizontal, swapped(horizontal)};
}

BooleanCellsMatrix SpecialRootGenerator::getCellsMatrix(const Grid<Chip*>& glasses) const {
    BooleanCellsMatrix matrix;
    matrix.init(glasses.size(), glasses.size());
    for (const GridPoint cell : glasses.points()) {
        const Chip* glass = glasses[cell];
        matrix.setCell(glass && glass->type == ChipKinds::SPECIAL_GLASS, cell.x, cell.y);
    }
    return matrix;
}

void SpecialRootGenerator::clearUsed(BooleanCellsMatrix& matrix,
                                     const std::map<std::string, std::vector<GridPoint>>& parts) const {
    for (const auto& [id, cells] : parts) {
        mark(matrix, cells, false);
    }
}

std::optional<std::vector<Placement>> SpecialRootGenerator::getRandomPositions(const BooleanCellsMatrix& matrix,
                                                                               int size, int count) const {
    std::vector<Placement> found;
    int budget = SEARCH_BOUND;
    if (search(matrix, shapesOf(size), count, true, budget, found)) {
        return found;
    }
    return std::nullopt;
}

std::optional<std::vector<Placement>> SpecialRootGenerator::getAnyPositions(const BooleanCellsMatrix& matrix, int size,
                                                                            int count) const {
    std::vector<Placement> found;
    int budget = SEARCH_BOUND;
    if (search(matrix, shapesOf(size), count, false, budget, found)) {
        return found;
    }
    return std::nullopt;
}

// Places one object, then calls itself for the others on a copy without those cells; a failure
// deeper down drops that copy and tries the next shape or anchor. `found` is filled only while a
// successful search returns, so the last object placed comes first and a failure leaves it
// untouched.
bool SpecialRootGenerator::search(const BooleanCellsMatrix& matrix, const std::vector<Shape>& shapes, int count,
                                  bool lowestOnly, int& budget, std::vector<Placement>& found) const {
    if (count <= 0) {
        return true;
    }
    if (shapes.empty()) {
        return false;
    }
    for (int column = 0; column < matrix.iCount(); ++column) {
        for (int row = 0; row < matrix.jCount(); ++row) {
            if (!matrix.getCell(column, row)) {
                continue;
            }
            // The budget is shared by all depths of the search, so it bounds the anchors tried in
            // total, not per object.
            if (--budget < 0) {
                return false;
            }
            for (const Shape& shape : shapes) {
                const auto cells = fit(matrix, {column, row}, shape);
                if (!cells) {
                    continue;
                }
                BooleanCellsMatrix rest = matrix;
                mark(rest, *cells, false);
                if (search(rest, shapes, count - 1, lowestOnly, budget, found)) {
                    found.push_back(*cells);
                    return true;
                }
            }
            // Only the first free cell of each column serves as an anchor here, which keeps the
            // search small but can miss solutions that the full one finds.
            if (lowestOnly) {
                break;
            }
        }
    }
    return false;
}

void SpecialRootGenerator::shuffle(BooleanCellsMatrix& matrix, std::vector<Placement>& placements, int size) const {
    const auto shapes = shapesOf(size);
    for (Placement& placement : placements) {
        std::vector<Placement> places;
        for (int column = 0; column < matrix.iCount(); ++column) {
            for (int row = 0; row < matrix.jCount(); ++row) {
                for (const Shape& shape : shapes) {
                    if (auto cells = fit(matrix, {column, row}, shape)) {
                        places.push_back(std::move(*cells));
                    }
                }
            }
        }
        // This placement and those after it keep their cells; moves already made stand.
        if (places.empty()) {
            return;
        }
        // With 4 places, a draw of 0.5 picks index 2. The old cells were still taken while the
        // places were gathered, so the new place shares none with them; they are freed below for
        // the placements that follow.
        const Placement& chosen = places[toInt32(Chance::random() * static_cast<double>(places.size()))];
        mark(matrix, chosen, false);
        mark(matrix, placement, true);
        placement = chosen;
    }
}

} // namespace skyrowan
