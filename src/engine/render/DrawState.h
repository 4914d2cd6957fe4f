#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/PackedColor.h"

#include <array>
#include <cstdint>

namespace skyrowan {

class Surface;

/// A corner as the renderer takes it: it lands on the target's pixel (x / w, y / w), counted from the top left.
struct Vertex {
    float x;
    float y;
    float w;
    float u;
    float v;
    PackedColor color;
};

/// A rectangle of whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// What is done to each texel in place of plain tinting.
struct Shading {
    enum class Kind : std::uint8_t {
        /// `values`: four rows of five, applied to straight colours in 0…1; the fifth column is added.
        ColorMatrix,
        /// `values`: the step between samples in u and v, the samples on each side, the deviation in steps.
        Blur,
        /// The vertex colour in the shape of the texture. `values`: the factor on the texel's alpha.
        Silhouette,
    };

    Kind kind = Kind::ColorMatrix;
    std::array<float, 20> values{};
};

/// Everything that quads must share to be drawn in one call.
struct DrawState {
    /// Quads touch only pixels whose mask depth is `maskDepth`; `Raise` and `Lower` change that depth and no colour.
    enum class MaskStep : std::uint8_t { None, Raise, Lower };

    const Surface* texture = nullptr;
    const Shading* shading = nullptr;
    PixelRect clip;
    /// Texels whose alpha is not above this are left out; a negative value keeps all.
    float alphaThreshold = -1;
    BlendMode blendMode = BlendMode::Normal;
    bool smooth = true;
    MaskStep maskStep = MaskStep::None;
    std::uint8_t maskDepth = 0;

    bool operator==(const DrawState&) const = default;
};

} // namespace skyrowan
