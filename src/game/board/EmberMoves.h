#pragma once

namespace skyrowan {

/// When embers jump and when new ones arrive, counted on plain records: each ember jumps every "emberTurn" steps,
/// and each strength of ember arrives every "spawn" spent moves while fewer than its "max" stand on the board. The
/// embers' views fly, jump and land as they are told.
class EmberMoves {
public:
    /// The arrivals of one strength of ember.
    struct Arrivals {
        /// Spent moves between two arrivals; none arrives at 0.
        int spawn = 0;
        /// The most of the strength on the board for one to arrive.
        int max = 0;
        /// Spent moves until the next one; it goes on falling while the strength is at its most.
        int counter = 0;

        Arrivals() = default;
        Arrivals(int spawnEvery, int most) : spawn(spawnEvery), max(most), counter(spawnEvery) {}
    };

    EmberMoves() = delete;

    /// Asked of one ember once a step, with the level's steps between two jumps (none at 0) and the steps left
    /// before its next: whether it jumps now. An ember thus jumps at the step after its interval has run out, and
    /// then once every interval.
    static bool jumpsNow(int interval, int& left);
    /// Asked of each strength at each move's end: whether one arrives now, after a spent move (`spent`) with `live`
    /// of the strength on the board, unless the boss throws the embers. The plain ember's counter falls with each
    /// step instead (`stepTaken`), the others' here.
    static bool arrives(Arrivals& arrivals, int strength, int live, bool spent, bool bossThrows);
    /// The embers' step of a spent move is over.
    static void stepTaken(Arrivals& plain) noexcept { --plain.counter; }
};

} // namespace skyrowan
