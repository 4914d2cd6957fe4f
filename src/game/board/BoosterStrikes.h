#pragma once

#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <vector>

namespace skyrowan {

struct Chip;

/// Which chips the field boosters strike and what they do to them, read on the chips' records: the candy bomb's square,
/// the item destroyer's chip, the line booster's row or column, and what a helper's chip does where it lands.
class BoosterStrikes {
public:
    /// What takes a strike on a cell.
    enum On {
        BALL,
        BLOCKER,
        GLASS,
    };

    struct Strike {
        GridPoint cell;
        On on = BALL;

        bool operator==(const Strike&) const = default;
    };

    /// The records on each cell.
    struct Board {
        const Grid<Chip*>& balls;
        const Grid<Chip*>& blockers;
        const Grid<Chip*>& glasses;
    };

    BoosterStrikes() = delete;

    /// What a strike that falls on a chip's record does to it.
    enum class Does {
        /// The chip takes a blow, as the booster's, which whoever shows it carries.
        BLOWS,
        /// A colour bomb is armed, to fire in the next match pass, and takes no blow.
        ARMS,
        /// The ball leaves the board whole.
        TAKES_OFF,
        /// The chip that lands takes the ball's place, and the ball goes.
        REPLACES,
        /// The colour bomb that lands pairs with the ball, as a swap would pair them.
        PAIRS,
        /// Nothing: the chip has gone since it was aimed at, or the strike falls on neither a ball nor a blocker.
        MISSES,
        /// A ball whose strike is the board's alone (`Blows::isStruckOnBoard`) that the strike blows has been struck
        /// on the board where it stands; whoever shows it only answered what the strike asked (`StrikeSequence`).
        STRIKES,
    };

    /// A strike named on the board's records, and how long after the one before it falls.
    struct Timed {
        Strike strike;
        /// The record that takes it; none for a strike aimed at nothing.
        Chip* chip = nullptr;
        double wait = 0;
        /// It falls within the same call as the one before, whatever its wait.
        bool withThePrevious = false;
        /// The chip that lands on the record to strike it, where one does: a helper's.
        const Chip* striker = nullptr;
    };

    /// The candy bomb's square of three about the cell, column by column from the left, each from the bottom: on each
    /// cell its blocker, or else its ball, or else its glass.
    static std::vector<Strike> square(const Board& board, GridPoint centre);
    /// What the candy bomb's blast about the cell does.
    struct BombBlast {
        /// Every strike of the square, in its order.
        std::vector<Strike> struck;
        /// The strikes whose chip is blown, in the order that they blow: the square's last first. A colour bomb is
        /// not blown but armed, to fire in the next match pass.
        std::vector<Strike> blown;
    };

    /// The candy bomb's blast about the cell, left on the struck balls' records: one other than the ball aimed at that
    /// no line holds goes without scores, and a colour bomb is armed. Each chip blown takes the blow as the booster's
    /// (`ChipKinds::BOOSTER_BLOWER`), which its view is told, since the parts of a dish reckon their blowers together.
    static BombBlast candyBomb(const Board& board, GridPoint centre);
    /// The strikes of that blast on the records that it blows, in their order, all falling at once: the first as they
    /// set off and each other within the same call as the one before; each falls as a booster's (`boosterStrike`).
    static std::vector<Timed> candyBombStrikes(const Board& board, const BombBlast& blast);
    /// The cells of that square that its aim marks: those with a ball, or with a blocker other than a hole or a form.
    static std::vector<GridPoint> squareMarks(const Board& board, GridPoint centre);
    /// Whether the item destroyer refuses the ball aimed at: an ingredient or a puzzle piece, which only its way out
    /// takes off the board.
    static bool itemDestroyerRefuses(const Chip& ball);
    /// The item destroyer's strike as it falls on the chip aimed at, left on its record: a ball (`BALL`) leaves the
    /// board whole, a colour bomb armed first to fire as it goes; any other chip takes a blow, as the booster's,
    /// which its view is told. Nothing for a chip that has gone since it was aimed at, or for none.
    static Does itemDestroyer(const Timed& strike);
    /// What the helper's chip does landing on a ball (`BALL`), a blocker (`BLOCKER`) or anything else: it blows a
    /// blocker; on a ball it takes the ball's place where its skill says so (`replaces`), pairs with it as a colour
    /// bomb, or else blows it; elsewhere it misses. Once it has taken the ball's place, the chip counts for no goal: a
    /// chip that it blew on its way, as a colour bomb's pairing may, still counted.
    static Does helperLanding(const Chip& helpersChip, std::optional<On> target, bool replaces);
    /// A helper's landing as it falls: what its chip (`striker`) does on what takes the strike.
    static Does helperStrike(const Timed& landing, bool replaces);
    /// The line booster's row, if it sweeps rows, or column, column by column from the left, each from the top: on
    /// each cell its ball, unless a net stands for the cell, or else a blocker other than a hole's.
    static std::vector<Strike> line(const Board& board, bool sweepsRows, int line);

    /// The line booster's strikes on the line's records (`line`), reversed if it sweeps the other way; their waits
    /// are read as they set off (`timeSweep`).
    static std::vector<Timed> lineSweep(const Board& board, bool sweepsRows, int line, bool reversed);
    /// The waits of those strikes, on the cells where their chips stand now (`lineWaits`).
    static void timeSweep(std::vector<Timed>& sweep, bool sweepsRows, int size, double perCell);
    /// A booster's strike as it falls on a chip, the line booster's or the candy bomb's: nothing for one gone since
    /// the aim, a colour bomb armed, any other blown as the booster's (`ChipKinds::BOOSTER_BLOWER`: on the record of a
    /// ball whose strike is the board's alone, and otherwise told to its view, since the parts of a dish reckon their
    /// blowers together).
    static Does boosterStrike(const Timed& strike);
    /// The line booster's wait before each of its strikes, on the cells of the chips that it strikes in their order
    /// on a board of `size` cells a side: before the first, `perCell` for each cell from the row's left end or the
    /// column's top to it, whichever way the sweep runs; before each other, for each cell from the one struck before,
    /// empty cells counted.
    static std::vector<double> lineWaits(const std::vector<GridPoint>& cells, bool sweepsRows, int size,
                                         double perCell);
};

} // namespace skyrowan
