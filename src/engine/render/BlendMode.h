#pragma once

#include <cstdint>
#include <string_view>

namespace skyrowan {

/// How drawn pixels combine with those beneath; `Auto` takes the parent's mode.
enum class BlendMode : std::uint8_t { Auto, Normal, Add, Multiply, Screen, Erase, Mask, None };

/// The mode that data calls "normal", "add", "multiply", "screen", "erase", "mask" or "none"; otherwise `Auto`.
BlendMode blendModeNamed(std::string_view name);
std::string_view blendModeName(BlendMode mode);

} // namespace skyrowan
