#pragma once

#include "engine/core/Value.h"

#include <limits>
#include <string_view>

namespace skyrowan {

/// Turns new chips into licorice and line destroyers, as often and up to as many as the level's "S" says.
class SpawnManager {
public:
    /// For kinds whose colour is not part of what they are; a licorice's is its number of layers.
    static constexpr int DEFAULT_COLOR = std::numeric_limits<int>::min();

    SpawnManager() = delete;

    static void init(const Value& blockerSettings);
    static void destroy();

    /// The chips count themselves in and out.
    static void addChipCount(std::string_view chipType, int colorId = DEFAULT_COLOR);
    static void removeChipCount(std::string_view chipType, int colorId = DEFAULT_COLOR);

    // Empty, or `DEFAULT_COLOR`, for an unknown kind and outside a level.
    static std::string_view getChipTypeByMapKey(std::string_view mapKey);
    static int getChipColorByMapKey(std::string_view mapKey);
    static std::string_view getMapKeyByChipType(std::string_view chipType, int colorId = DEFAULT_COLOR);
};

} // namespace skyrowan
