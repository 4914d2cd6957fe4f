#include "playtest/bots/Lookahead.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr int SHORTEST_LINE = 3;
/// A field rarely cascades deeper than this on known chips alone.
constexpr int DEEPEST_CASCADE = 4;
/// The next swap is only a likelihood: the chips that come in may spoil it.
constexpr double NEXT_SWAP_SHARE = 0.5;

void exchange(Grid<int>& colors, GridPoint one, GridPoint other) {
    const int color = colors[one];
    colors.set(one, colors[other]);
    colors.set(other, color);
}

} // namespace

Lookahead::Lookahead(Grid<int> colors, Grid<bool> isFixed, CellWorth cellWorth)
    : _colors(std::move(colors)), _isFixed(std::move(isFixed)), _cellWorth(std::move(cellWorth)) {}

double Lookahead::worthAfter(GridPoint from, GridPoint to) const {
    Grid<int> colors = _colors;
    exchange(colors, from, to);
    double worth = 0;
    // The swap's own lines are the goal bot's to reckon; what they set falling is this one's.
    std::vector<GridPoint> cleared = linesIn(colors);
    for (int depth = 0; depth < DEEPEST_CASCADE && !cleared.empty(); ++depth) {
        if (depth > 0) {
            worth += clearedWorth(cleared);
        }
        collapse(colors, cleared);
        cleared = linesIn(colors);
    }
    return worth + NEXT_SWAP_SHARE * bestSwapWorth(colors);
}

std::vector<GridPoint> Lookahead::linesIn(const Grid<int>& colors) {
    Grid<bool> isInLine(colors.size());
    for (const GridPoint start : colors.points()) {
        const int color = colors[start];
        for (const GridPoint step : {GridPoint{1, 0}, GridPoint{0, 1}}) {
            // Only from the first cell of a line, so that each is walked once.
            if (color <= 0 || colors[start - step] == color) {
                continue;
            }
            int length = 1;
            while (colors[start + GridPoint{step.x * length, step.y * length}] == color) {
                ++length;
            }
            for (int index = 0; length >= SHORTEST_LINE && index < length; ++index) {
                isInLine.set(start + GridPoint{step.x * index, step.y * index}, true);
            }
        }
    }
    std::vector<GridPoint> cells;
    for (const GridPoint cell : colors.points()) {
        if (isInLine[cell]) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void Lookahead::collapse(Grid<int>& colors, const std::vector<GridPoint>& cleared) const {
    for (const GridPoint cell : cleared) {
        colors.set(cell, -1);
    }
    // Each column closes up from the bottom over its cleared cells; a fixed cell holds what lies above it.
    for (int x = 0; x < colors.size(); ++x) {
        int to = 0;
        for (int y = 0; y < colors.size(); ++y) {
            const GridPoint cell{x, y};
            if (_isFixed[cell]) {
                to = y + 1;
            } else if (colors[cell] != -1) {
                const int color = colors[cell];
                colors.set(cell, 0);
                colors.set({x, to++}, color);
            }
        }
        for (int y = 0; y < colors.size(); ++y) {
            if (colors[{x, y}] == -1) {
                colors.set({x, y}, 0);
            }
        }
    }
}

double Lookahead::clearedWorth(const std::vector<GridPoint>& cleared) const {
    double worth = 0;
    for (const GridPoint cell : cleared) {
        worth += 1 + _cellWorth(cell);
    }
    return worth;
}

double Lookahead::bestSwapWorth(Grid<int>& colors) const {
    double best = 0;
    for (const GridPoint from : colors.points()) {
        for (const GridPoint to : {from.right(), from.above()}) {
            if (colors[from] <= 0 || colors[to] <= 0 || colors[from] == colors[to]) {
                continue;
            }
            exchange(colors, from, to);
            best = std::max(best, clearedWorth(linesIn(colors)));
            exchange(colors, from, to);
        }
    }
    return best;
}

} // namespace skyrowan
