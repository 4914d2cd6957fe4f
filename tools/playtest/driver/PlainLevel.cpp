/*
 * Builds a level's data from a fixed JSON base and a map string written cell by cell.
 */
#include "playtest/driver/PlainLevel.h"

#include "engine/core/Json.h"

#include <algorithm>

namespace skyrowan {

Value plainLevelWith(std::span<const PlacedChip> chips) {
    std::string map;
    for (const GridPoint cell : Grid<bool>(9).points()) {
        // A cell with y above 0 follows a ";", and one with y 0 a "|", save the very first.
        map += cell.y > 0 ? ";" : cell.x > 0 ? "|" : "";
        const auto chip = std::ranges::find(chips, cell, &PlacedChip::first);
        map += chip == chips.end() ? "b0" : chip->second;
    }
    const Value level = Json::parse(R"({"e": 1, "T": 1, "m": 30, "s": [1e8, 2e8, 3e8], "bC": 5, "c": "111111111"})");
    level.set("id", PLAIN_LEVEL_ID);
    level.set("M", map);
    return level;
}

} // namespace skyrowan
