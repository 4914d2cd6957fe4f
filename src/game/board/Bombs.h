#pragma once

#include "game/board/Blows.h"
#include "game/board/BombStrikes.h"
#include "game/board/BombTargets.h"
#include "game/board/Chip.h"
#include "game/board/MadeChip.h"
#include "game/board/Pairings.h"
#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class BombHands;
class BombPairHands;
class Timeline;

/// A colour bomb's own rules, on its chip's record and on the bomb's part beside it (`Bomb`): the colour it draws as
/// it is made, what its own blow does (it arms, waits for another bomb's blast, fires alone against a colour or goes),
/// what its pairings do from their start to their blast's end, what its blast holds of the turn from its first beam to
/// its removal, and what each strike does to the target that it reaches. The level's bombs are reckoned together
/// (`Blowing`, `ofLevel`): while one's blast runs the others wait, and only one fires alone in a match pass. Whoever
/// shows the bomb plays what it is told and carries out the blows and removals that still run on the chips' views.
class Bombs {
public:
    /// The colour that a bomb draws stands this far above the chips', so that it never makes a line.
    static constexpr double FIRST_MARKER = 1000;
    /// How many such colours it draws among.
    static constexpr double MARKERS = 10000;

    /// What a bomb is and has done beyond its chip's record.
    struct Bomb {
        /// It is not one of the two chips that the player swapped, so it spends no move.
        bool fromBooster = true;
        /// It has fired in a pairing or set off its blast: a later blow only arms it.
        bool firedInPairing = false;
        /// A blow came while another bomb's blast ran; it is tried again as the turn's state changes.
        bool waitsToBlow = false;
        /// Its removal has begun: it has gone off or been cleared, and is not set off again.
        bool isLeaving = false;
        /// The colour of the chip whose blast armed it, which it spares if it can.
        int blowerColor = Chip::DEFAULT_COLOR_ID;
        /// The targets of its blast still to be struck.
        int strikesLeft = 0;
        /// It counts among the level's blowing bombs.
        bool holdsBlowing = false;
        /// It counts among the turn's active chips, from its first beam until it fades.
        bool holdsField = false;
    };

    /// The level's colour bombs together.
    struct Blowing {
        /// How many are blowing, each once, from its blast's start to its removal.
        int count = 0;
        /// One has fired on its own during this match pass.
        bool isDone = false;
        /// One has targets still to strike: a time bomb does not count down the move that then ends.
        bool isAnimating = false;
    };

    /// What a bomb's own blow does.
    struct Blow {
        enum class Does {
            /// It is leaving, or another bomb has fired alone in this pass and it stays armed for a later one.
            NOTHING,
            /// Another bomb's blast runs: it waits, and is tried again as the turn's state changes.
            WAITS,
            /// A first hit, or one after its pairing, only arms it: the next match pass blows it.
            ARMS,
            /// It fires alone, clearing `color`, and is no longer armed.
            FIRES,
            /// It fires alone with no ball of a colour left to clear: it only goes.
            GOES,
        };
        Does does = Does::NOTHING;
        int color = Chip::DEFAULT_COLOR_ID;
    };

    Bombs() = delete;

    /// The bombs of the level in play, made as they are first asked.
    static Blowing& ofLevel();

    /// The colour that a bomb made now takes, from a draw of the general source in [0, 1).
    static int markerColor(double draw);

    /// The bomb's own blow, decided and done on its records: a bomb on its way out does nothing; while another bomb's
    /// blast runs it waits; one that is not armed, or has fired in a pairing, is armed; an armed one fires alone, at
    /// most one bomb in a match pass, against the colour with the most balls other than the one it spares, or goes
    /// where no colour has a ball. Firing alone it no longer belongs to a swap.
    static Blow blow(Chip& bomb, Bomb& state, const Grid<Chip*>& balls);
    /// A strike reaches the bomb's own blow (`blow`), which is done on the board: firing alone it clears the colour as
    /// a pairing's colour clear does (`pair`), against a plain chip of that colour that whoever shows it stands in, and
    /// going with no colour to clear it sounds its blast and goes.
    static void blowOnBoard(Chip& bomb, const std::shared_ptr<BombHands>& hands, const Grid<Chip*>& balls);
    /// The turn's state has changed, or the level has begun: a bomb that waits to blow is to be blown again.
    static bool retries(const Bomb& state) { return state.waitsToBlow; }

    /// The bomb's blast begins: it counts as blown and fired, among the blowing bombs, and holds the field.
    static void startBlast(Chip& bomb, Bomb& state);

    /// What becomes of a target that a bomb paired with a full striped or diagonal chip converts as the nth (from 1),
    /// as its strike reaches it.
    struct Conversion {
        /// It still stands: the chip that the board makes (`becomes`) takes its place, armed to fire at the next match
        /// pass.
        bool converts = false;
        /// It is no plain ball nor a chip of that kind, and counts for a goal: it goes first to its kind's goal, its
        /// colour not counted.
        bool handsOver = false;
        /// A chip of the partner's kind in the partner's colour, a striped partner's turned one way and the other in
        /// turn (`BombTargets::convertedType`).
        MadeChip becomes;
    };
    static Conversion convert(const Chip& target, std::string_view partnerType, int partnerColor, std::size_t nth);

    /// The rhythm of the bombs' blasts, as the board reads it from their entry of the animations' settings once for the
    /// game.
    static const BombStrikes::Rhythm& rhythm();

    /// A blast's targets as the board holds them, and what its strikes do to them.
    struct Blast {
        /// The targets' records, in the order of its beams (`BombTargets::recordsOf`).
        std::vector<Chip*> targets;
        /// The bomb's cell, and the record of the chip that set it off (the partner, or a plain chip of the colour
        /// that it clears).
        GridPoint bomb;
        const Chip* blower = nullptr;
        /// How its strikes are staggered.
        BombStrikes::Rhythm rhythm;
        /// Its strikes blow their targets; else each converts its target into a chip of the partner's kind in the
        /// partner's colour (`convert`).
        bool blows = true;
        /// False for the blast of two bombs.
        bool colored = true;
        std::string partnerType;
        int partnerColor = Chip::DEFAULT_COLOR_ID;
    };

    /// What the board asks of whoever shows a bomb as its blast sets off its strikes and they reach their targets,
    /// each target named by its place among the blast's.
    class BlastHands {
    public:
        virtual ~BlastHands() = default;
        virtual Timeline& timeline() = 0;
        /// The part of the bomb beside its record.
        virtual Bomb& bomb() = 0;
        /// Whether a view shows the blast: once the bomb's view or the field has gone, no strike of its plan sets off.
        virtual bool hasView() = 0;
        /// The length of the bomb's action, read from its view's state, which the view then plays.
        virtual double actionSeconds() = 0;
        virtual void playAction() = 0;
        /// How long the view's state of the blast waits before it calls back, which ends a scattered plan.
        virtual double blastStateSeconds(bool colored) = 0;
        /// The blast shows, with its plan already set going.
        virtual void showBlast(const BombStrikes::Plan& plan) = 0;
        /// The flight of the strike at that target sets off.
        virtual void showFlight(std::size_t target) = 0;
        /// A flight that only shows sets off to that target.
        virtual void showDecoration(std::size_t target) = 0;
        /// What a strike asks of the view of that target.
        virtual std::unique_ptr<Blows::Struck> struck(std::size_t target) = 0;
        /// The chip that the board makes of that target takes its place, as the conversion says.
        virtual void convert(std::size_t target, const Conversion& conversion) = 0;
        /// The blast is over: what its pairing's end does follows.
        virtual void complete() = 0;
    };
    /// Whether the bomb plays its action before its blast: a bomb that the player swapped, and any that a dormant view
    /// shows.
    static bool playsActionFirst(const Bomb& state, const BombStrikes::Rhythm& rhythm) {
        return !state.fromBooster || rhythm.scatters();
    }
    /// The blast sets off its strikes on the board's timeline: without a view each at once, from the last, and the
    /// blast is over on the clock's next step; with one, as the board plans them on its rhythm (`BombStrikes::of`,
    /// `strikeAsPlanned`), once the action's length is up where the bomb plays its action first, else now. Each strike
    /// that sets off holds the field (`aim`) and reaches its target on the board its flight's time later (`strike`),
    /// and in a conversion converts it then (`convert`), as the nth to set off.
    static void setOff(Blast blast, const std::shared_ptr<BlastHands>& hands);

    /// Its blast has set off the last strike: the level's bombs stop animating unless strikes are still to come.
    static void endBlast(const Bomb& state);
    /// The partner bomb of a pairing of two is spent with it: armed, fired, and blowing until its removal.
    static void spendPartner(Chip& partner, Bomb& partnerState);
    /// The bomb's removal begins, or it is destroyed: it no longer counts among the blowing bombs. Answers whether its
    /// removal had begun already.
    static bool leave(Bomb& state);
    static void release(Bomb& state);

    /// Counts the bomb among the level's blowing bombs, once.
    static void holdBlowing(Bomb& state);
    /// The bomb holds the field (its blast from the first beam until it fades), or lets it go.
    static void holdField(Bomb& state, bool holds);

    /// What the end of a bomb's blast in a pairing does, once its last strike has set off, besides removing the bomb.
    struct Finish {
        /// The bomb is armed as it goes (after the whole field's clear and a conversion).
        bool armsBomb = false;
        /// The bomb's cell in the match pass's grid takes its colour, so that the pass counts the move (after a
        /// colour's clear).
        bool marksCell = false;
        /// The partner goes too, armed: to the goals if it counts for one, and its blast fires at once, since it is
        /// fading and would be gone before its turn (after a conversion).
        bool partnerGoes = false;
        /// The field's selection is cleared (after a conversion).
        bool deselects = false;
        /// The match pass that follows counts as the swap's: a bomb that the player swapped spends the move so.
        bool passFromSwap = false;
        /// The blast of two bombs is over, and a loss may be declared again.
        bool endsFieldClear = false;
    };
    /// By what the pairing swept: a colour, the whole field or a conversion.
    static Finish finish(Pairings::Sweep sweep, const Bomb& state);

    /// The bomb's pairing with the partner swapped with it, started on their records, as its effect says
    /// (`Pairings::effect`); a bomb that is out (`Pairings::isOut`) is not asked, and answers no pairing. One that
    /// pairs sounds the pairing and sweeps: a colour's clear makes the turn busy and sounds the colour's blast; with a
    /// full wrapped partner the chip that the board makes for its place is made first, the clear runs against a plain
    /// chip of the partner's colour, and then the second bomb takes the partner's place, both bombs armed and the
    /// selection cleared; two bombs make the turn busy, hold off a loss while the field clears, and spend and remove
    /// the partner; a full striped or diagonal partner's colour is converted. Its blast sweeps the targets of the
    /// board's records
    /// (`BombTargets::of`), begins (`startBlast`) and sets off its strikes (`setOff`), and once it is over its end
    /// follows on the records (`finish`): the bomb armed where it says, removed, its cell marked, the partner armed,
    /// handed to its goals and removed, the selection cleared, the match pass run again, the field's clear over and
    /// the partner's blast fired, in that order. The tutorial is told that a bomb was asked. Answers the effect.
    static Pairings::Effect pair(Chip& bomb, Chip& partner, const std::shared_ptr<BombPairHands>& hands);

    /// A strike sets off for its target: it holds the field until it has struck.
    static void aim(Bomb& state);
    /// The strike reaches its target. One that still stands on the board (`BombTargets::stands`) is marked as the
    /// bomb's and, where the blast blows its targets, the turn is busy and the target blown, unless its removal has
    /// begun: a ball handed to the goals already would count for them twice. A ball whose blow is the board's alone is
    /// struck on the board where it stands, and any other target's blow is its kind's (`Blows::strikeChip`). Then the
    /// strike lets the field go, and after the blast's last the turn is idle, the board is told that chips have gone
    /// (`BALL_REMOVED`) and the bombs stop animating.
    static void strike(Bomb& state, Chip& target, bool blows, Blows::Struck& struck);
};

/// What a colour bomb's own blow and its blasts ask of whoever shows the bomb (`Bombs::blowOnBoard`, `Bombs::pair`).
class BombHands {
public:
    virtual ~BombHands() = default;
    /// The part of the bomb beside its record.
    virtual Bombs::Bomb& bomb() = 0;
    /// The records of the balls and of the blockers on the board's cells, which a blast sweeps.
    virtual Grid<Chip*> balls() = 0;
    virtual Grid<Chip*> blockers() = 0;
    virtual void sound(std::string_view name) = 0;
    /// The record of a plain chip of that colour, off the board, which stands for the colour where a blast wants the
    /// chip that set it off; it lasts as long as the blasts that it sets off.
    virtual const Chip& standIn(int color) = 0;
    /// The blast at those targets, set off by that chip (the partner or a stand-in), shows: the hands that show it and
    /// its strikes (`Bombs::setOff`), which have `then` follow once it is over. Its lightning reaches over its
    /// neighbours.
    virtual std::shared_ptr<Bombs::BlastHands> blast(const BombTargets::Targets& targets, const Chip& blower,
                                                     bool blows, bool colored, std::function<void()> then) = 0;
    /// Its removal begins; the field waits for it to leave.
    virtual void remove() = 0;
    /// The match pass's marks, by cell, as they stand now.
    virtual Grid<int>& marks() = 0;
    /// A match pass runs, which counts as the swap's where it says so.
    virtual void matchPass(bool fromSwap) = 0;
};

/// What a colour bomb's pairing asks besides of whoever shows the bomb and its partner (`Bombs::pair`).
class BombPairHands : public BombHands {
public:
    /// The part of the partner bomb beside its record, in a pairing of two.
    virtual Bombs::Bomb& partnerBomb() = 0;
    /// The chip that the board makes for a full wrapped partner's place, a second bomb shown as the partner, is made;
    /// its record. It takes the partner's place once it is put in.
    virtual Chip& makeSecond(const MadeChip& made) = 0;
    virtual void putInSecond() = 0;
    virtual void removePartner() = 0;
    /// The partner is handed to the goals that count it.
    virtual void handOverPartner() = 0;
    /// The partner's waiting blast fires at once: it is fading and would be gone before its turn.
    virtual void firePartner() = 0;
    /// The field's selection is cleared.
    virtual void deselect() = 0;
};

} // namespace skyrowan
