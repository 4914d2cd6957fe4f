#pragma once

#include "engine/core/Value.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {

/// Chooses the colour of each new chip by the level's weights, which a weighting may shift as the goals progress.
class ColorsGenerator {
public:
    using Keys = std::vector<std::string>;

    struct Drawn {
        /// How many colours had a weight at the last draw.
        int colorCount = 6;
    };

    /// The game's, which a level takes over from the one before.
    static Drawn& drawn();

    ColorsGenerator() = delete;

    /// Takes the level's "cP", once its goals exist.
    static void setProbabilities(const Value& block);
    static void destroy();

    /// Differs from a previous colour other than 0, unless no other can be drawn.
    static int getColorsByProbability(int prevColorId = 0);
    /// How many colours the present weights can give.
    static int drawableColorCount();
    /// The colours that the present weights can give.
    static std::set<int> drawableColorSet();
    static void setStatistic(int colorId);
    /// After extra moves were bought: favours what the goals still need.
    static void forceCollect();
    static bool isControlAutomatchDisabled();
    /// "b1" to "b6".
    static const Keys& colorKeys();

    /// One key of any table of weights, of which only whole parts count; empty when none has a weight. With a list,
    /// other keys cannot come, and their share goes to the last one that can.
    static std::string getProbabilityByIndex(const Value& table, const Keys* keys = nullptr);
    /// Where the range of each key that can come begins.
    static std::map<std::string, int> formatPropabilities(const Value& table, const Keys* keys = nullptr);
};

} // namespace skyrowan
