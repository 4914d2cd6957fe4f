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
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
        }
    }
}

void Bitmap::unpremultiply() {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        for (std::size_t channel = i; alpha != 0 && alpha != 255 && channel < i + 3; ++channel) {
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
    return !pixels.empty();
}

std::uint32_t Bitmap::argbAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) {
        return 0;
    }
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return std::uint32_t{pixel[3]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

} // namespace skyrowan
