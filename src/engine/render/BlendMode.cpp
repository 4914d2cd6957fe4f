/*
 * Converts between blend modes and their lower-case names through one table, matching case
 * exactly.
 */
#include "engine/render/BlendMode.h"

#include <algorithm>
#include <array>

namespace skyrowan {
namespace {

// Must keep the order of the `BlendMode` values, since a position here is cast to a mode and back.
constexpr std::array<std::string_view, 8> NAMES = {"auto",   "normal", "add",  "multiply",
                                                   "screen", "erase",  "mask", "none"};

} // namespace

BlendMode blendModeNamed(std::string_view name) {
    const auto found = std::find(NAMES.begin(), NAMES.end(), name);
    return found == NAMES.end() ? BlendMode::Auto : static_cast<BlendMode>(found - NAMES.begin());
}

std::string_view blendModeName(BlendMode mode) {
    return NAMES[static_cast<std::size_t>(mode)];
}

} // namespace skyrowan
