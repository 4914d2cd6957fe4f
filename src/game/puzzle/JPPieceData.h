#pragma once

#include <string>

namespace skyrowan {

/// One piece of a jigsaw picture: its four edge forms and its place in the grid.
struct JPPieceData {
    JPPieceData() = default;
    JPPieceData(int top, int right, int bottom, int left)
        : topEdge(top), rightEdge(right), bottomEdge(bottom), leftEdge(left) {}

    /// A small cross of the four forms, for the log.
    std::string toString() const;

    int topEdge = 0;
    int rightEdge = 0;
    int bottomEdge = 0;
    int leftEdge = 0;
    /// From the top-left corner, counted from 0.
    int row = 0;
    int column = 0;
    /// Row by row: row × columns + column.
    int id = 0;
};

} // namespace skyrowan
