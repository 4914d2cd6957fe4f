#pragma once

#include "engine/core/Event.h"
#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <vector>

namespace skyrowan {

class Walls;
struct Chip;

/// Three or more chips of one colour in a column, upwards, or in a row, rightwards, that a match pass takes.
struct Line {
    GridPoint start;
    GridPoint step;
    std::size_t length = 0;

    GridPoint at(std::size_t index) const {
        const int offset = static_cast<int>(index);
        return {start.x + step.x * offset, start.y + step.y * offset};
    }
};

/// The search of a match pass for lines.
class Lines {
public:
    static constexpr std::size_t SHORTEST = 3;
    /// A match pass has taken its lines: the data's "count" is how many, and "fromSwap" whether a swap made them.
    static constexpr auto MATCHED = EventName{"Lines::MATCHED"};
    /// A shape of lines has made a special chip in place of one of its chips: the data's "chip" is the new chip (gone
    /// again if its cell could not take it), "fromSwap" whether a swap's lines made it, and "ball1" and "ball2" the
    /// chips that the swap moved, if any; each chip as a copy of its record (`Chip::toValue`).
    static constexpr auto SPECIAL_MADE = EventName{"Lines::SPECIAL_MADE"};
    /// A line that a swap made takes one of its balls, as it takes it. The data is the chip.
    static constexpr auto TAKEN_BY_SWAP = EventName{"Lines::TAKEN_BY_SWAP"};
    /// A swap has matched and is done: the data's "chips" are the balls of the lines that its pass took, line by line,
    /// none when only a pairing or a blast matched.
    static constexpr auto SWAP_MATCHED = EventName{"Lines::SWAP_MATCHED"};

    Lines() = delete;

    /// A line can start from the chip: it is neither blown, moving nor armed, and is no drop item or licorice.
    static bool canStart(const Chip* chip);

    /// The lines among the chips on each cell: the columns from the left, each from the bottom, then the rows from
    /// the bottom. A line runs over chips of its first chip's colour whatever they are doing, up to a wall that
    /// matches do not pass, and each of its chips is marked as in it, with its colour in `matched`; the line is taken
    /// only if none of its chips is blown, moving or armed, and one of them is of a kind that makes lines. A drop item
    /// or a licorice starts none.
    static std::vector<Line> find(const Grid<Chip*>& chips, const Walls& walls, Grid<int>& matched);

    /// The colour of each cell of the lines whose chip colours a match (`ChipKinds::isBallColoringByType`), and none
    /// elsewhere: what the pass takes, and where the shapes of special chips are sought.
    static Grid<int> colours(const std::vector<std::vector<const Chip*>>& lines, int size);
    /// The cells that the pass takes, in the grid's order: each that holds a colour and a chip.
    static std::vector<GridPoint> taken(const Grid<int>& colours, const Grid<Chip*>& chips);
};

} // namespace skyrowan
