/*
 * Prints the four edge numbers as a three-line cross, left and right sharing the middle line.
 */
#include "game/puzzle/JPPieceData.h"

namespace skyrowan {

std::string JPPieceData::toString() const {
    return "  " + std::to_string(topEdge) + "\n" + std::to_string(leftEdge) + "    " + std::to_string(rightEdge) +
           "\n  " + std::to_string(bottomEdge);
}

} // namespace skyrowan
