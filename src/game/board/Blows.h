#pragma once

#include "game/records/levelfiles/Grid.h"

#include <memory>
#include <string_view>

namespace skyrowan {

class BombHands;
struct Chip;
class LicoriceHands;

/// A ball's blow, decided and done on its record: whether the ball blows or the blocker over its cell takes the hit,
/// what the blow scores, how it is told and that it is handed to the goals. Whoever shows the ball carries out what the
/// board does not hold (`Hands`): the blocker's own hit, and the flights to the goals that take the ball off.
class Blows {
public:
    /// What a blow does, judged on the ball's record and on the blocker's over its cell.
    enum class Does {
        /// The ball blows: it is told (`BALL_BLOWING`), scores, counts as blown and is handed to the goals.
        BLOWS,
        /// The blocker over its cell takes the hit in its place, each time that the ball is blown.
        HITS_COVER,
        /// Nothing: the ball has left its cell, is moving or has blown already.
        NOTHING,
    };

    /// What the board asks of whoever shows the ball.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The blocker over the ball's cell takes its hit, with that blower; none leaves the blocker's own.
        virtual void hitCover(std::string_view blower) = 0;
        /// The ball goes to the goals that want it, which take it off the board.
        virtual void handOver() = 0;
        /// The ball's kind shows that a strike reached it, before its blow is judged: a time bomb's blast and sound.
        virtual void showStruck() = 0;
        /// The match pass's marks, by cell, as they stand when the board marks them: a hit or a blow may start a pass
        /// that makes new ones.
        virtual Grid<int>& marks() = 0;
    };

    /// What a strike asks of whoever shows the chip that it reaches.
    class Struck {
    public:
        virtual ~Struck() = default;
        /// The chip is marked as struck by a kind of chip, as its kind reckons its blowers.
        virtual void mark(std::string_view blower) = 0;
        /// The chip's blow, which its kind carries out.
        virtual void blow() = 0;
        /// The special chip's blast, which its view dresses and hands in (`Firings::fire`).
        virtual void fire() = 0;
        /// What the board's blow of a ball asks of its view, or none where no ball's view shows it, and the ball is
        /// not struck.
        virtual std::unique_ptr<Hands> ballHands() = 0;
        /// What the board's hit of a licorice asks of its view, or none where no licorice's view shows it, and the
        /// licorice is not struck.
        virtual std::shared_ptr<LicoriceHands> licoriceHands() = 0;
        /// What the board's own blow of a colour bomb asks of its view, or none where no bomb's view shows it, and the
        /// bomb is not struck.
        virtual std::shared_ptr<BombHands> bombHands() = 0;
        /// The records as they stand on the board.
        virtual Grid<Chip*> balls() = 0;
        virtual Grid<Chip*> blockers() = 0;
    };

    Blows() = delete;

    /// Whether a strike reaches the ball's blow, which it then holds until it is over (`struck`): a kind that blows
    /// only once, a crawler, takes none while one runs or once it has blown, not even on the blocker over it; a strike
    /// that did not blow it, a cover having taken it, leaves it to be struck again. Every other kind takes each strike.
    static bool takesStrike(Chip& ball);
    static void struck(Chip& ball);
    /// What a blow would do. A helper's chip is given no cover, and blows from anywhere.
    static Does judge(const Chip& ball, const Chip* cover, bool inGrid);
    /// Whether the ball may blow; not a mere question, since a cover takes the hit each time that this is asked, and
    /// the ball's cell then holds no match. Where the cover is a generator, which never goes, an armed ball's
    /// charge is spent on it: the match passes would otherwise hit it again and again with nothing falling between.
    static bool mayBlow(Chip& ball, const Chip* cover, bool inGrid, Hands& hands);
    /// Whether the ball's blow is the board's rule alone, with nothing of its kind's own: a plain ball, a crawler and a
    /// helper's destroy item, none of them made as a special chip. A blast's strike reaches such a ball's blow on the
    /// board (`strike`); every other kind's blow holds rules of its own, which whoever shows it still carries.
    static bool isPlain(const Chip& ball);
    /// Whether the chip is a special one that fires as a strike reaches it: a striped, wrapped or diagonal chip, also
    /// one that a pairing spent as a plain ball, or a line destroyer; never a colour bomb, whose blow is its own.
    static bool firesWhenStruck(const Chip& chip);
    /// Whether the chip takes nothing from a strike: an ingredient or a puzzle drop, which only its way out takes off
    /// the board.
    static bool takesNoStrike(const Chip& chip);
    /// Whether the chip's kind scores as a strike reaches it, before its blow is judged, and then blows as a plain ball
    /// does: a marked candy and a time bomb (`strikeScoring`).
    static bool scoresWhenStruck(const Chip& chip);
    /// Whether the chip is a licorice, whose hit the board carries out (`Licorice::strike`).
    static bool isLicorice(const Chip& chip);
    /// Whether the chip is a colour bomb, whose own blow the board does (`Bombs::blowOnBoard`).
    static bool isColourBomb(const Chip& chip);
    /// Whether a strike that reaches the chip is the board's alone: a plain kind's blow (`isPlain`), a scoring kind's
    /// (`scoresWhenStruck`), a special chip's firing (`firesWhenStruck`), a licorice's hit (`isLicorice`) or nothing
    /// at all (`takesNoStrike`).
    static bool isStruckOnBoard(const Chip& chip) {
        return isPlain(chip) || scoresWhenStruck(chip) || firesWhenStruck(chip) || isLicorice(chip) ||
               takesNoStrike(chip);
    }
    /// A strike reaches the ball's blow: the ball blows where `mayBlow` lets it, and a kind that blows only once is
    /// held while it does.
    static void strike(Chip& ball, const Chip* cover, bool inGrid, Hands& hands);
    /// A strike reaches the ball where the board's records stand as it comes: under the blocker over its cell then,
    /// which a helper's chip ignores, and in its cell if the grid of balls holds it there.
    static void strikeWhereItStands(Chip& ball, const Grid<Chip*>& balls, const Grid<Chip*>& blockers, Hands& hands);
    /// A strike reaches a kind that scores as it is struck, where the records stand as it comes: a marked candy lets
    /// the next candy come at once (`MarkedCandies`); the chip scores (`scoreKind`: a candy even under a cover), its
    /// view shows the strike (`Hands::showStruck`), and it is then struck as a plain ball is where it stands.
    static void strikeScoring(Chip& ball, const Grid<Chip*>& balls, const Grid<Chip*>& blockers, Hands& hands);
    /// A strike reaches the chip, where the records stand as it comes: a ball whose blow is the board's alone is
    /// struck there (`strikeWhereItStands`, or `strikeScoring` for a scoring kind), a special chip fires if it is armed
    /// with a blow left (`Firings::isArmed`) and the blocker over its cell does not take the hit in its place, a
    /// licorice takes its hit (`Licorice::strike`), a colour bomb its own blow (`Bombs::blowOnBoard`), an ingredient
    /// or a drop takes nothing, and any other chip's kind carries out its blow.
    static void strikeChip(Chip& chip, Struck& struck);
    /// A match pass fires each chip that was armed before it and has not blown as its turn comes, from the grid's last
    /// cell back: struck as any strike is, without the wait of its blow.
    static void strikeArmed(Chip& chip, Struck& struck);
    /// Whether the ball may blow (`mayBlow`) where the board's records stand, as a strike finds it.
    static bool mayBlowWhereItStands(Chip& ball, const Grid<Chip*>& balls, const Grid<Chip*>& blockers, Hands& hands);
    /// What a marked candy and a time bomb score as they are blown, before their blow is judged: a marked candy what a
    /// plain ball scores, and a time bomb its own, once, when something other than a bonus chip struck it outside a
    /// line and no blocker covers it. Other kinds score nothing here.
    static void scoreKind(const Chip& ball, bool covered);
    /// The blow of a ball that may blow: it is told with its record, marks its cell with its colour, scores as a plain
    /// ball unless it is marked to score nothing or has blown before, counts as blown and is handed over.
    static void blow(Chip& ball, Hands& hands);
};

} // namespace skyrowan
