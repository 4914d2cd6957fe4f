#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Value.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace skyrowan {

/// A whole number from `lowest` to `highest` that a client sent as a number or as its text, or none: text that is no
/// number, a fraction, or a number out of range is never wrapped into another.
inline std::optional<std::int64_t> wholeNumberIn(const Value& given, std::int64_t lowest, std::int64_t highest) {
    if (given.isString()) {
        return parseWholeNumber(given.toString(), lowest, highest);
    }
    if (!given.isNumber() || !std::isfinite(given.toNumber()) || std::trunc(given.toNumber()) != given.toNumber() ||
        std::abs(given.toNumber()) >= 1e18) {
        return std::nullopt;
    }
    const auto number = static_cast<std::int64_t>(given.toNumber());
    return number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

} // namespace skyrowan
