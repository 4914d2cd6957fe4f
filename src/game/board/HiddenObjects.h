#pragma once

#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

struct Chip;

/// What uncovers a hidden object, read on the records: it lies on its cells under special glass, and is uncovered
/// once the last layer of special glass on each of them has broken, when the board hands it to its goal and takes it
/// off (`bare`). Its view flies to the goal and goes as it is told.
class HiddenObjects {
public:
    /// What the board asks of whoever shows a hidden object as it is uncovered, in that order.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The field's copy of it flies to its goal.
        virtual void flyToGoal() = 0;
        /// It goes, and hears of the glass no more.
        virtual void takeOff() = 0;
    };

    HiddenObjects() = delete;

    /// The glass is the last layer of special glass on its cell: its breaking bares the cell.
    static bool baresItsCell(const Chip& glass);
    /// As the object is placed: forgets those of its cells that no special glass covers, which hide nothing.
    static void forgetBare(std::vector<GridPoint>& covered, const Grid<Chip*>& glasses);
    /// The special glass on that cell has gone: forgets the cell, and tells whether the object is uncovered, with no
    /// covered cell left.
    static bool uncovers(std::vector<GridPoint>& covered, GridPoint bared);
    /// The special glass on that cell has gone: an object that stands and is uncovered by it (`uncovers`) is told to
    /// its goal (`BLOCKER_BLOWED_TASK`, with its type), its copy flies there, and it goes.
    static void bare(const Chip& object, std::vector<GridPoint>& covered, GridPoint bared, Hands& hands);
};

} // namespace skyrowan
