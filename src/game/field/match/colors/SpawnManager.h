#pragma once

#include "engine/core/Value.h"
#include "game/board/Spawns.h"

#include <string_view>

namespace skyrowan {

/// Turns new chips into licorice and line destroyers, as often and up to as many as the level's "S" says: it reads
/// the kinds from the settings' map keys and hands them to the board's count (`Spawns::ofLevel`), which the chips of
/// those kinds join and leave on their records.
class SpawnManager {
public:
    /// For kinds whose colour is not part of what they are; a licorice's is its number of layers.
    static constexpr int DEFAULT_COLOR = Spawns::ANY_LAYERS;

    SpawnManager() = delete;

    static void init(const Value& blockerSettings);
    static void destroy();

    // Empty, or `DEFAULT_COLOR`, for an unknown kind and outside a level.
    static std::string_view getChipTypeByMapKey(std::string_view mapKey);
    static int getChipColorByMapKey(std::string_view mapKey);
    static std::string_view getMapKeyByChipType(std::string_view chipType, int colorId = DEFAULT_COLOR);
};

} // namespace skyrowan
