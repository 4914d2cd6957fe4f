#pragma once

#include <cstdint>
#include <vector>

namespace skyrowan {

/// A picture in memory: rows from the top, four bytes (red, green, blue, alpha) to a pixel, colours premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap filled(int width, int height, std::uint32_t rgb, double alpha = 1);

    /// Turns straight colours, as picture files hold them, into premultiplied ones.
    void premultiply();
    void unpremultiply();
    bool isOpaque() const;
    /// The next smaller level of a mipmap: half the size, at least 1, each texel the mean of the four that it covers
    /// (a last odd row or column is left out). Needs pixels.
    Bitmap halved() const;
    /// The pixel as 0xAARRGGBB; 0 outside the picture.
    std::uint32_t argbAt(int x, int y) const;
    /// Makes the pixel opaque in the colour 0xRRGGBB; outside the picture it does nothing.
    void setOpaque(int x, int y, std::uint32_t rgb);
};

} // namespace skyrowan
