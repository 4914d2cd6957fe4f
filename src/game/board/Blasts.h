#pragma once

#include "engine/core/Event.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// Which cells a special chip's blast hits, and what it hits on each: the board's part of a blast, apart from how it
/// looks and sounds.
class Blasts {
public:
    using Cells = std::vector<GridPoint>;

    /// The board's cells to a side.
    static constexpr int SIZE = 9;
    /// How far the beams of the limited striped and diagonal chips reach, their own cell counted.
    static constexpr int LIMITED_BEAM = 3;
    static constexpr std::string_view HORIZONTAL = "horizontal";
    static constexpr std::string_view VERTICAL = "vertical";

    /// One firing of a special chip, as far as the cells that it hits go.
    struct Blast {
        std::string_view type;
        GridPoint position;
        /// Which way a striped chip sweeps, whatever its own stripes say.
        std::string_view direction;
        /// Paired with a wrapped chip.
        bool big = false;
    };

    /// What stands on a hit cell and takes the hit: a blocker, which shields the ball under it, or else the ball.
    struct Target {
        GridPoint cell;
        bool blocker = false;

        bool operator==(const Target&) const = default;
    };

    /// One hit of a blast, in the order that they are dealt.
    struct Hit {
        Target target;
        /// How long after the blast the chip shows its hit.
        double delay = 0;
        /// A colour bomb is not blown by a blast but armed, to go off sparing the colour of the chip that fired.
        bool armsBomb = false;
        /// The record that takes it.
        Chip* chip = nullptr;

        bool operator==(const Hit&) const = default;
    };

    /// What a hit does to the chip that takes it.
    enum class Does {
        /// The chip takes a blow, as the blast's, which whoever shows it carries.
        BLOWS,
        /// A ball whose strike is the board's alone (`Blows::isStruckOnBoard`: a plain kind's blow or a special
        /// chip's firing) is struck on the board.
        STRIKES,
        /// A colour bomb is armed, to go off sparing the colour of the chip that fired, and takes no blow.
        ARMS,
    };

    /// A blast that hits nothing lets the board settle this long after it starts.
    static constexpr double EMPTY_SETTLE_SECONDS = 0.2;

    /// A special chip has fired: its blast shows, waits its turn or merges into one on its line. The data is the chip.
    static constexpr auto FIRED = EventName{"Blasts::FIRED"};

    Blasts() = delete;

    // Areas, cut to the board and without their centre. A beam reaches one cell less than its length.
    /// Outwards, the right or upper cell first.
    static Cells row(GridPoint center, int beam = SIZE, int size = SIZE);
    static Cells column(GridPoint center, int beam = SIZE, int size = SIZE);
    /// Both diagonals, column by column.
    static Cells diagonals(GridPoint center, int beam = SIZE, int size = SIZE);
    /// The square of the given half side, 1 for three cells wide, column by column.
    static Cells square(GridPoint center, int reach, int size = SIZE);
    /// The rows below, through and above the centre, each without the centre's column.
    static Cells threeRows(GridPoint center, int size = SIZE);
    /// The columns left of, through and right of the centre, each without the centre's row.
    static Cells threeColumns(GridPoint center, int size = SIZE);

    /// The cells of a blast in the order that they are hit; none for a type that has no blast.
    static Cells cells(const Blast& blast);
    /// Beams that reach across the board, and would reach beyond it from a cell near its edge: every blast but a
    /// wrapped chip's.
    static bool firesBeams(std::string_view type);
    /// The area of a type as offsets, with the centre and not cut to the board, for those who must know where a chip
    /// would hit before they place it; none for a type that has no such area.
    static std::optional<Cells> area(std::string_view type);

    /// What each of the cells holds to be hit, in their order: a blocker other than a hole's, or else a ball; cells
    /// with neither are passed over.
    static std::vector<Target> targets(const Grid<Chip*>& balls, const Grid<Chip*>& blockers, const Cells& cells);
    /// The hits of the blast: its targets in their order, each naming the record that takes it, with the wait of its
    /// distance (`perCell` for each whole cell) from the blast to the chip that stands there.
    static std::vector<Hit> hits(const Grid<Chip*>& balls, const Grid<Chip*>& blockers, const Blast& blast,
                                 double perCell);
    /// The hit as it is dealt, decided on the record that takes it: a colour bomb that it arms is armed there, a ball
    /// whose strike is the board's alone is struck on the board, and any other chip is blown; whoever shows the blast
    /// is told, and blows the view of a chip that the board does not strike.
    static Does deal(const Hit& hit);
    /// How long after the blast a chip on the cell shows its hit: `perCell` for each whole cell of the straight
    /// distance, so that a diagonal neighbour counts as one.
    static double hitDelay(GridPoint blast, GridPoint cell, double perCell);
};

} // namespace skyrowan
