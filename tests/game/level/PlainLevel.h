#pragma once

#include "engine/core/Json.h"

#include <fmt/format.h>

namespace skyrowan {

/// A level of random plain chips on every cell, with a score goal out of reach.
inline Value plainLevel(int id, int moves = 20) {
    const Value level = Json::parse(fmt::format(
        R"({{"id": {}, "T": 1, "e": 1, "m": {}, "s": [9e5, 2e6, 3e6], "bC": 5, "c": "111111111"}})", id, moves));
    std::string map = "b0";
    for (int cell = 1; cell < 81; ++cell) {
        map += cell % 9 == 0 ? "|b0" : ";b0";
    }
    level.set("M", map);
    return level;
}

} // namespace skyrowan
