#include "game/board/Lines.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Walls.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr GridPoint UPWARDS{0, 1};
constexpr GridPoint RIGHTWARDS{1, 0};

/// Neither spent nor falling; a special chip that has fired a stage and waits for the board to come to rest before
/// its next one is spent until then, since a line could not take it away and would be found again at every pass.
bool isSettled(const Chip* chip) {
    return !chip->blowed && !chip->isMoved && chip->fallAfterBlowComplete;
}

/// How many chips of the start's colour follow one another, whatever else they are doing.
std::size_t lengthFrom(const Grid<Chip*>& chips, const Walls& walls, GridPoint start, GridPoint step) {
    const int color = chips[start]->colorId;
    std::size_t length = 1;
    for (GridPoint cell = start + step; chips[cell] && chips[cell]->colorId == color; cell = cell + step) {
        if (walls.isSwapBlocked(cell, cell - step, true)) {
            break;
        }
        ++length;
    }
    return length;
}

/// Marks the chips even when it refuses the line.
bool accept(const Grid<Chip*>& chips, const Line& line, Grid<int>& matched) {
    bool isSettledWhole = true;
    bool makesLines = false;
    for (std::size_t i = 0; i < line.length; ++i) {
        const GridPoint cell = line.at(i);
        Chip* chip = chips[cell];
        matched.set(cell, chip->colorId);
        chip->inLine = true;
        chip->inVerticalLine = line.step == UPWARDS;
        chip->headCombinationID = fmt::format("{}_{}", line.start.x, line.start.y);
        isSettledWhole = isSettledWhole && isSettled(chip);
        makesLines = makesLines || ChipKinds::isBallColoringAndCombinatingByType(chip->type);
    }
    return isSettledWhole && makesLines;
}

void findInLine(const Grid<Chip*>& chips, const Walls& walls, GridPoint cell, GridPoint step, Grid<int>& matched,
                std::vector<Line>& lines) {
    while (chips.contains(cell)) {
        const std::size_t length = Lines::canStart(chips[cell]) ? lengthFrom(chips, walls, cell, step) : 1;
        if (const Line line{cell, step, length}; length >= Lines::SHORTEST && accept(chips, line, matched)) {
            lines.push_back(line);
        }
        cell = cell + GridPoint{step.x * static_cast<int>(length), step.y * static_cast<int>(length)};
    }
}

} // namespace

bool Lines::canStart(const Chip* chip) {
    return chip && isSettled(chip) && chip->type != ChipKinds::INGRADIENT && chip->type != ChipKinds::LICORICE;
}

std::vector<Line> Lines::find(const Grid<Chip*>& chips, const Walls& walls, Grid<int>& matched) {
    std::vector<Line> lines;
    for (int x = 0; x < chips.size(); ++x) {
        findInLine(chips, walls, {x, 0}, UPWARDS, matched, lines);
    }
    for (int y = 0; y < chips.size(); ++y) {
        findInLine(chips, walls, {0, y}, RIGHTWARDS, matched, lines);
    }
    return lines;
}

Grid<int> Lines::colours(const std::vector<std::vector<const Chip*>>& lines, int size) {
    Grid<int> colours(size);
    for (const auto& line : lines) {
        for (const Chip* chip : line) {
            if (ChipKinds::isBallColoringByType(chip->type)) {
                colours.set(chip->position, chip->colorId);
            }
        }
    }
    return colours;
}

std::vector<GridPoint> Lines::taken(const Grid<int>& colours, const Grid<Chip*>& chips) {
    std::vector<GridPoint> cells;
    for (const GridPoint cell : colours.points()) {
        if (colours[cell] > 0 && chips[cell]) {
            cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace skyrowan
