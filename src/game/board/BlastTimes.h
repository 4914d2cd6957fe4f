#pragma once

#include <string_view>

namespace skyrowan {

class Value;

/// How long the steps of the special chips' blasts take on the board, read as numbers from the entries of the
/// animations' settings that their views play, so that the board's times and the views' agree.
class BlastTimes {
public:
    /// The entry of the wait of a hit for each cell of its distance.
    static constexpr std::string_view PER_CELL_ENTRY = "GameChipBlowManagerBlowDelayCoefficient";
    static constexpr std::string_view LINE_DESTROYER_ENTRY = "BallLineDestroyer";
    /// A line destroyer's wait without a number in its entry.
    static constexpr double LINE_DESTROYER_HITS = 0.95;

    BlastTimes() = delete;

    /// For each whole cell between a blast and a chip that it hits, before that chip shows its hit; 0 unless the
    /// entry is a number.
    static double perCell(const Value& entry);
    /// From a line destroyer's blast to its hits: the "delayBlow" of its entry.
    static double lineDestroyerHits(const Value& entry);
    /// From the first of a wrapped chip's two blasts to its hits: the "firstBlowDelay" of the chip's entry; 0 without.
    static double wrappedFirstHits(const Value& entry);
};

} // namespace skyrowan
