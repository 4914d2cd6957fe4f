#pragma once

#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

struct Chip;

/// What uncovers a hidden object, read on the records: it lies on its cells under special glass, and is uncovered
/// once the last layer of special glass on each of them has broken. Its view flies to the goal when it is.
class HiddenObjects {
public:
    HiddenObjects() = delete;

    /// The glass is the last layer of special glass on its cell: its breaking bares the cell.
    static bool baresItsCell(const Chip& glass);
    /// As the object is placed: forgets those of its cells that no special glass covers, which hide nothing.
    static void forgetBare(std::vector<GridPoint>& covered, const Grid<Chip*>& glasses);
    /// The special glass on that cell has gone: forgets the cell, and tells whether the object is uncovered, with no
    /// covered cell left.
    static bool uncovers(std::vector<GridPoint>& covered, GridPoint bared);
};

} // namespace skyrowan
