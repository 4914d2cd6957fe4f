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

Bitmap Bitmap::halved() const {
    Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    const auto at = [&](int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; };
    std::uint8_t* texel = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, height - 1);
        const int bottom = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x, texel += 4) {
            const int left = std::min(2 * x, width - 1);
            const int right = std::min(2 * x + 1, width - 1);
            const std::uint8_t* corners[] = {at(left, top), at(right, top), at(left, bottom), at(right, bottom)};
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
                texel[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::uint32_t Bitmap::argbAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) {
        return 0;
    }
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return std::uint32_t{pixel[3]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

void Bitmap::setOpaque(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    pixel[0] = (rgb >> 16) & 0xff;
    pixel[1] = (rgb >> 8) & 0xff;
    pixel[2] = rgb & 0xff;
    pixel[3] = 0xff;
}

} // namespace skyrowan
