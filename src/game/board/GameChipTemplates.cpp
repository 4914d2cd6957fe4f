/*
 * Looks for coloured shapes around an anchor cell by trying tables of offsets. Each public
 * function passes its own table to one shared search, which returns the board cells of the first
 * variant that fits, or nothing. The anchor's own colour is not tested and its cell is not
 * returned, so the caller must already know that it has the colour.
 */
#include "game/board/GameChipTemplates.h"

#include <algorithm>

namespace skyrowan {

namespace {

using Cells = GameChipTemplates::Cells;
using Shape = GameChipTemplates::Shape;
using Variants = std::initializer_list<std::initializer_list<GridPoint>>;

// The order of the variants decides between overlapping shapes, and cells of the colour beyond the
// chosen variant are ignored.
Shape firstFit(const Grid<int>& colors, GridPoint anchor, int color, Variants variants) {
    const auto fits = [&](GridPoint offset) {
        return colors.contains(anchor + offset) && colors[anchor + offset] == color;
    };
    for (const auto& offsets : variants) {
        if (std::ranges::all_of(offsets, fits)) {
            Cells cells;
            for (const GridPoint offset : offsets) {
                cells.push_back(anchor + offset);
            }
            return cells;
        }
    }
    return std::nullopt;
}

} // namespace

// clang-format off
Shape GameChipTemplates::getCreation5xTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{2, 0}, {1, 0}, {-1, 0}, {-2, 0}},
        {{0, 2}, {0, 1}, {0, -1}, {0, -2}},
    });
}

// The plus stands last, so a longer stem wins: with the colour at left, right, (0, 1), (0, 2) and
// (0, -1), the first variant fits and (0, -1) is left out.
Shape GameChipTemplates::getCreationTTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{1, 0}, {-1, 0}, {0, 1}, {0, 2}},
        {{1, 0}, {-1, 0}, {0, -1}, {0, -2}},
        {{0, 1}, {0, -1}, {1, 0}, {2, 0}},
        {{0, 1}, {0, -1}, {-1, 0}, {-2, 0}},
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}},
    });
}

Shape GameChipTemplates::getCreationLTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{1, 0}, {2, 0}, {0, 1}, {0, 2}},
        {{-1, 0}, {-2, 0}, {0, -1}, {0, -2}},
        {{0, 1}, {0, 2}, {-1, 0}, {-2, 0}},
        {{0, -1}, {0, -2}, {1, 0}, {2, 0}},
    });
}

// Also fits inside a longer run: with the colour at x 2 to 6 and the anchor at 4, it returns 5, 3
// and 2 and leaves out 6. An anchor at either end of exactly four fits neither variant.
Shape GameChipTemplates::getCreation4xHTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{1, 0}, {-1, 0}, {-2, 0}},
        {{2, 0}, {1, 0}, {-1, 0}},
    });
}

Shape GameChipTemplates::getCreation4xVTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{0, 1}, {0, -1}, {0, -2}},
        {{0, 2}, {0, 1}, {0, -1}},
    });
}
// clang-format on

} // namespace skyrowan
