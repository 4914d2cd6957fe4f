#pragma once

#include <cstdint>

namespace skyrowan {

/// A premultiplied colour in the byte order of bitmaps and vertices.
struct PackedColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    /// Opacity is limited to 0…1, and NaN counts as 0.
    static PackedColor of(std::uint32_t rgb, double alpha) {
        const double opacity = alpha > 0 ? (alpha < 1 ? alpha : 1) : 0;
        const auto scaled = [opacity](std::uint32_t channel) {
            return static_cast<std::uint8_t>((channel & 0xff) * opacity + 0.5);
        };
        return {scaled(rgb >> 16), scaled(rgb >> 8), scaled(rgb), scaled(0xff)};
    }
};

} // namespace skyrowan
