#pragma once

#include "game/board/Chip.h"
#include "game/records/levelfiles/Grid.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

class TurnState;

/// The order of the special chips' blasts on the board: at most two show at once, a line blast on a line that a
/// running one already sweeps merges into it, and the others wait their turn in the order that they came. Each
/// firing costs its chip one blow, and at most one between two falls. Chips are named by their records' ids
/// (`Chip::chipId`); what shows a blast and which view holds a record are the field's. The level in play holds one
/// (`ofLevel`), which goes with it.
class BlowSequence {
public:
    /// The sequence of the level in play, made as it is first asked.
    static BlowSequence& ofLevel();

    /// Blasts that show at once, unless one is forced.
    static constexpr int MAX_RUNNING = 2;

    /// Whether a line blast of the chip merges into a running one: another special chip's line blast of its direction
    /// runs along its row, if it sweeps rows, or along its column. Only line blasts merge.
    bool merges(Chip::Id chip, std::string_view type, GridPoint position) const;

    /// The chip waits its turn, unless it does already.
    void wait(Chip::Id chip);
    /// The chip leaves the queue, wherever it stands in it.
    void leave(Chip::Id chip);
    std::optional<Chip::Id> head() const;
    bool isHead(Chip::Id chip) const { return head() == chip; }
    bool isWaiting(Chip::Id chip) const;

    /// As many blasts show as may, unless the next is forced.
    bool isFull() const { return _running >= MAX_RUNNING; }
    /// How many more may show: after the board has settled, that many waiting chips are tried, the bound read again
    /// before each, since a blast that starts counts at once.
    int freeSlots() const { return MAX_RUNNING - _running; }
    int running() const { return _running; }

    /// The chip's blast from the cell begins to show; it counts until it ends. The field keeps the chip's record while
    /// its blast shows, and a merge reads its type as it is then. Given the turn (while the level goes on), the blast
    /// keeps it busy and counts among its active chips until it ends; that is counted before the blast counts here, so
    /// that whoever hears of the busy state reads the running blasts as they were.
    void start(Chip::Id id, const Chip& chip, GridPoint position, TurnState* turn);
    /// A blast has ended; answers whether it was the last that showed. It gives back to the turn, if there is one, what
    /// a blast has held of its active chips, also once the level is ending: a blast that started before would
    /// otherwise hold the count up to the end.
    bool end(Chip::Id chip, TurnState* turn);
    /// How many of the turn's active chips the blasts hold.
    int heldInTurn() const { return _heldInTurn; }
    /// The board is let go of.
    void clear();

    /// What firing costs the chip: one blow, unless it has fired since the board last settled, when it costs nothing.
    /// Answers whether it was spent, when its blast sounds; a chip left with no blow is blown.
    static bool spend(Chip& chip);
    /// A chip with no blow left that has not yet gone is taken off the board; any other waits, armed, for its next
    /// blast.
    static bool isSpent(const Chip& chip);
    /// Once the hits of its blast are dealt, a chip with at most that blow left is armed, and the next match pass
    /// takes it on.
    static void armAfterHits(Chip& chip);

private:
    struct Running {
        const Chip* chip = nullptr;
        GridPoint position;
    };

    std::vector<Chip::Id> _waiting;
    /// By the chip's id, the latest blast of each that shows.
    std::map<Chip::Id, Running> _shown;
    /// The blasts that show, which a chip that fires again while its first blast shows counts twice in.
    int _running = 0;
    int _heldInTurn = 0;
};

} // namespace skyrowan
