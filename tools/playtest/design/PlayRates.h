#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace skyrowan {

/// What a round of plays of one level tells, from the lines of the levels verb.
class PlayRates {
public:
    static bool isWon(const Value& line) { return line["outcome"].toString() == "won"; }
    /// Won or lost, unlike a play that the game refused or that went wrong.
    static bool isPlayedOut(const Value& line) { return isWon(line) || line["outcome"].toString() == "lost"; }
    /// The share of the plays that were won.
    static double winRate(const ValueList& lines);
    /// A play won in its first `moves` moves with more to spare is won in as many with no more: the same seed and
    /// the same touches give the same game, so one round with plenty of moves tells the rate for every count.
    static double winRateWithin(const ValueList& lines, int moves);
    /// The share of the plays that were played out and ended with at least that score.
    static double shareReaching(const ValueList& lines, double score);
    /// Of the won plays of that level; none for a jigsaw, whose pieces count as moves but which has no moves to spare.
    static std::optional<double> averageMovesLeft(const ValueList& lines, const Value& level);
    /// How many plays earned none, one, two and three stars by those thresholds.
    static std::vector<int> starsEarned(const ValueList& lines, const Value& stars);
};

} // namespace skyrowan
