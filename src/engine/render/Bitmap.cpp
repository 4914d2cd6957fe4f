/*
 * Makes and changes pictures held as rows of four-byte pixels. Single pixels are reached by row
 * and column, and the whole-picture passes step four bytes at a time.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/PackedColor.h"

#include <algorithm>

namespace skyrowan {

Bitmap Bitmap::filled(int width, int height, std::uint32_t rgb, double alpha) {
    const PackedColor color = PackedColor::of(rgb, alpha);
    Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        bitmap.pixels.insert(bitmap.pixels.end(), {color.red, color.green, color.blue, color.alpha});
    }
    return bitmap;
}

void Bitmap::premultiply() {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        for (std::size_t channel = i; alpha != 255 && channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100. An alpha of 255
            // would change nothing, so it is skipped.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
        }
    }
}

void Bitmap::unpremultiply() {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        for (std::size_t channel = i; alpha != 0 && alpha != 255 && channel < i + 3; ++channel) {
            // Rounding makes the way back inexact: that 100 at alpha 128 becomes 199, not 200. The
            // cap holds colours that exceed their alpha within a byte, and alpha 0 is left alone
            // because it cannot be divided by.
            pixels[channel] = static_cast<std::uint8_t>(std::min(255, (pixels[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

bool Bitmap::isOpaque() const {
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) {
            return false;
        }
    }
    // A picture without pixels does not count as opaque.
    return !pixels.empty();
}

Bitmap Bitmap::halved() const {
    Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    // Only a side of one texel has no second row or column to take; the last odd one is left out.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // An offset of 0 reads the same row twice, so a picture one texel high is averaged over its
    // columns alone without reading past its end.
    const std::size_t nextRow = height > 1 ? rowBytes : 0;
    const std::size_t nextColumn = width > 1 ? 4 : 0;
    const std::size_t halfRowBytes = static_cast<std::size_t>(half.width) * 4;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = &pixels[2 * y * rowBytes];
        const std::uint8_t* bottom = top + nextRow;
        std::uint8_t* texel = &half.pixels[y * halfRowBytes];
        // The sources move two texels for each one written: a row 5 wide gives 2 texels from
        // columns 0 to 3.
        for (std::size_t x = 0; x < halfRowBytes; x += 4, top += 8, bottom += 8) {
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum =
                    top[channel] + top[channel + nextColumn] + bottom[channel] + bottom[channel + nextColumn];
                // Adding 2 rounds to the nearest, so 1, 2, 2 and 2 give 2.
                texel[x + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::uint32_t Bitmap::argbAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) {
        // The same value as a pixel whose four bytes are all 0, so callers cannot tell the two
        // apart.
        return 0;
    }
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return std::uint32_t{pixel[3]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

void Bitmap::setOpaque(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    // At full alpha the premultiplied colour equals the straight one, so the bytes go in as given.
    std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    pixel[0] = (rgb >> 16) & 0xff;
    pixel[1] = (rgb >> 8) & 0xff;
    pixel[2] = rgb & 0xff;
    pixel[3] = 0xff;
}

} // namespace skyrowan
