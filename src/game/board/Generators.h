#pragma once

#include "game/board/Blockers.h"
#include "game/board/MadeChip.h"
#include "game/records/levelfiles/Grid.h"

#include <functional>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// What charges a generator and what its discharge changes and makes, read on the records: the charges that a hit or a
/// blown ball beside it takes, which free balls a discharge takes, when the picture of each sets off and arrives, and
/// the chip that each becomes. The generator's view shows its charges, flies the pictures and puts the chips that it is
/// told in the balls' places (`Hands`).
class Generators {
public:
    /// What the board asks of whoever shows a generator as a hit or a blown ball charges it.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// A charge was taken: its sound, and the state of the charges left.
        virtual void showCharge(int left) = 0;
        /// A booster's hit discharges it at once, where it is charged.
        virtual void startGeneration() = 0;
    };

    /// The colour generator repaints balls in its colour; the others make special chips of the balls' own colours.
    enum Kind { COLOR, STRIPED, DIAGONAL, WRAPPED };

    /// The times of a discharge, from its kind's settings.
    struct Timing {
        /// Between two pictures' flights.
        double particleDelay = 0;
        /// One picture's flight.
        double flight = 0;
    };

    /// A ball that a discharge changes.
    struct Change {
        GridPoint cell;
        /// Its colour when it was chosen, which it keeps if it moves away before its picture arrives.
        int oldColor = 0;
        /// From the choice: when its picture sets off, and when it arrives and the ball is changed. The first ball
        /// chosen flies last.
        double setsOff = 0;
        double arrives = 0;

        bool operator==(const Change&) const = default;
    };

    /// The chip that a changed ball becomes.
    using Made = MadeChip;

    /// Whether a ball that the chosen one is painted like would line up with two of its colour, either way.
    using MakesLine = std::function<bool(const Chip& ball)>;

    Generators() = delete;

    /// A hit from a blast or a booster reaches the generator: only the first since the field last fell takes a charge
    /// (`Blockers::chargesGenerator`); a booster's then discharges it, and `BALL_REMOVED` lets the field settle.
    static void hit(Chip& generator, Blockers::GeneratorMemory& memory, Hands& hands);
    /// A ball is blown near the generator: it takes the charges that the ball gives (`Blockers::generatorChargesOf`).
    static void chargeBy(const Chip& ball, Chip& generator, Blockers::GeneratorMemory& memory, Hands& hands);

    /// A free ball that a discharge may take: any but a colour bomb.
    static bool isCandidate(const Chip& ball);
    /// Chooses up to `count` of the candidates, each by a draw in [0, 1) among those left. The colour generator
    /// passes over a ball of its own colour, paints each other one on its record at once, so that later ones are
    /// judged against it, and gives back the colour of one that would then make a line; those passed over do not
    /// count. The other kinds take the balls as they come.
    static std::vector<Change> choose(Kind kind, int colorId, int count, std::vector<Chip*> candidates,
                                      const Timing& timing, const std::function<double()>& draw,
                                      const MakesLine& makesLine);
    /// What the ball becomes as its picture arrives: for the colour generator its own kind in the generator's
    /// colour, for the striped kind a striped chip across or upright by a draw, else the kind's chip; a special chip
    /// keeps the ball's colour.
    static Made madeOf(Kind kind, int colorId, const Chip& ball, const std::function<double()>& draw);
    /// The ball still stands where it was chosen, unmoved and not destroyed, so that its picture changes it.
    static bool isInPlace(const Chip& ball, const Grid<Chip*>& balls);
};

} // namespace skyrowan
