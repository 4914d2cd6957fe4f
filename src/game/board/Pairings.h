#pragma once

#include "game/board/Blows.h"
#include "game/board/Chip.h"
#include "game/board/MadeChip.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

/// What two chips swapped together make, asked of each of them in turn with the other as its partner: only striped,
/// wrapped and diagonal chips and the colour bomb pair, each with some kinds, and each pairing is made by the chip
/// that asks. What each pairing does is read on the two chips' records (`effect`).
class Pairings {
public:
    enum Pairing {
        NONE,
        /// A striped chip with another: the first chip moved fires both, across each other.
        STRIPES,
        /// A striped chip with a wrapped chip, which it spends as a plain ball: three rows and three columns.
        STRIPES_AND_WRAPPED,
        /// A wrapped chip with a full wrapped chip, which becomes a plain ball and is blown: one blast of 5 x 5.
        WRAPPED_AND_WRAPPED,
        /// A wrapped chip with a full diagonal chip: the diagonal fires, then the wrapped chip's first stage.
        WRAPPED_AND_DIAGONAL,
        /// A diagonal chip with a full striped or diagonal chip: both fire and go.
        DIAGONALS,
        /// A colour bomb with a plain ball, a crawler, a time bomb, a marked candy or a line destroyer: the partner's
        /// colour is cleared.
        BOMB_AND_COLOR,
        /// Two colour bombs: the whole board is cleared.
        BOMB_AND_BOMB,
        /// A colour bomb with a full striped or diagonal chip: every chip of its colour becomes one and fires.
        BOMB_AND_SPECIAL,
        /// A colour bomb with a full wrapped chip: its colour is cleared, and the wrapped chip becomes a second bomb.
        BOMB_AND_WRAPPED,
    };

    /// One of the two chips of a pairing.
    enum class Side { ASKING, PARTNER };

    /// What a colour bomb's blast in a pairing sweeps (`BombTargets::of`); none for the other kinds.
    enum class Sweep {
        NONE,
        /// The balls of the partner's colour, blown.
        COLOR,
        /// On every cell its blocker or else its ball, blown.
        FIELD,
        /// The other balls of the partner's colour, turned into chips of its kind, which then fire.
        CONVERSION,
    };

    /// What a pairing does, as the chip asked makes it: the mix that sounds, the chip that takes the partner's place,
    /// what the records are left with (`arm`), which chips then fire and in what order, and what a colour bomb sweeps.
    struct Effect {
        Pairing pairing = NONE;
        /// Sounds as the chip is asked, also when it leaves the pairing to its partner.
        std::string_view sound;
        /// The chip asked makes the pairing and the swap counts as a move: a striped pair is made only by the chip
        /// moved first.
        bool pairs = false;
        /// The type of the full chip that takes the partner's place before anything fires; empty where the partner
        /// stays. A partner that can no longer be replaced stays as it is.
        std::string_view partnerBecomes;
        /// The chips that fire, in order.
        std::vector<Side> fires;
        /// Both chips are taken off the board once they have fired.
        bool removesBoth = false;
        /// The chip asked finishes the move itself once its blast is over, so the pass that asked stops at once and
        /// spends no move yet.
        bool finishesMove = false;
        /// What a colour bomb's blast sweeps.
        Sweep sweep = Sweep::NONE;

        bool operator==(const Effect&) const = default;
    };

    Pairings() = delete;

    /// The full chip that takes the partner's place before anything fires, in the partner's colour; none where the
    /// partner stays.
    static std::optional<MadeChip> partnerMade(const Effect& effect, const Chip& partner);
    /// What the chip of the first type makes with its partner, by their types.
    static Pairing of(std::string_view type, std::string_view partner);
    /// What the pairing of the chip asked with its partner does; a pairing of none where the kinds do not pair. A
    /// colour bomb pairs with a plain ball, a crawler, a time bomb, a marked candy or a line destroyer by clearing
    /// its colour and finishing the move itself; with a bomb by clearing the field, the move counting at once; with a
    /// full striped or diagonal chip by turning its colour into its kind; and with a full wrapped chip by clearing
    /// its colour and putting a second bomb in its place.
    static Effect effect(const Chip& asking, const Chip& partner, bool askingMovedFirst);
    /// A colour bomb that has gone off, is on its way out or is armed is not asked to pair at all.
    static bool isOut(const Chip& bomb) { return bomb.blowed || bomb.removed || bomb.activated; }
    /// Leaves on the records of the chip asked and of its partner, or of the chip in its place, what the pairing
    /// gives them to fire: a striped chip with a wrapped one sweeps rows and then columns from its cell (`isBigBlow`,
    /// two blasts) and spends its partner as a plain ball of one blow; a wrapped pair fires one big blast and blows
    /// the plain ball in the partner's place.
    static void arm(const Effect& effect, Chip& asking, Chip& partner);

    /// What a pairing's firing asks of whoever shows its two chips: what a strike asks of the view of the chip on
    /// each side.
    class Hands {
    public:
        virtual ~Hands() = default;
        virtual std::unique_ptr<Blows::Struck> struck(Side side) = 0;
    };
    /// The pairing's chips fire in its order (`Effect::fires`), each struck as its turn comes, after what the one
    /// before did (`Blows::strikeChip`): the plain ball in a wrapped partner's place is struck where it stands, and a
    /// special chip fires if it is armed with a blow left and the blocker over its cell does not take the hit in its
    /// place.
    static void fire(const Effect& effect, Chip& asking, Chip& partner, Hands& hands);
};

} // namespace skyrowan
