/*
 * Reduces the result lines of one level's plays to shares, a mean and star counts. The shares
 * divide by all lines given, so a play that was refused or went wrong lowers them just as a loss
 * does, and no lines at all give 0.
 */
#include "playtest/design/PlayRates.h"

#include "playtest/design/BoardMaker.h"

#include <algorithm>

namespace skyrowan {

double PlayRates::winRate(const ValueList& lines) {
    return lines.empty() ? 0 : std::ranges::count_if(lines, isWon) / static_cast<double>(lines.size());
}

double PlayRates::winRateWithin(const ValueList& lines, int moves) {
    const auto won = std::ranges::count_if(
        lines, [moves](const Value& line) { return isWon(line) && line["moves"].toInt() <= moves; });
    return lines.empty() ? 0 : won / static_cast<double>(lines.size());
}

double PlayRates::shareReaching(const ValueList& lines, double score) {
    const auto reaching = std::ranges::count_if(
        lines, [score](const Value& line) { return isPlayedOut(line) && line["score"].toNumber() >= score; });
    return lines.empty() ? 0 : reaching / static_cast<double>(lines.size());
}

// The mean is in moves, not a share of them. Without a win it is 0, while an empty optional is
// kept for a jigsaw.
std::optional<double> PlayRates::averageMovesLeft(const ValueList& lines, const Value& level) {
    if (BoardMaker::isJigsaw(level)) {
        return std::nullopt;
    }
    const int moves = level["m"].toInt();
    double left = 0;
    int wins = 0;
    for (const Value& line : lines) {
        left += isWon(line) ? moves - line["moves"].toInt() : 0;
        wins += isWon(line);
    }
    return wins == 0 ? 0 : left / wins;
}

std::vector<int> PlayRates::starsEarned(const ValueList& lines, const Value& stars) {
    std::vector<int> counts(4, 0);
    for (const Value& line : lines) {
        const double score = line["score"].toNumber();
        int earned = 0;
        // The climb ends at the first threshold not reached: with 100, 200 and 300, a won score of
        // 250 earns two. A play not won never enters the loop and counts under none.
        for (int star = 0; isWon(line) && star < 3 && score >= stars[star].toNumber(); ++star) {
            earned = star + 1;
        }
        ++counts[earned];
    }
    return counts;
}

} // namespace skyrowan
