#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace skyrowan {

class Texture;

/// Four corners to be filled with a colour or a piece of a texture's page.
struct Patch {
    struct Corner {
        float x = 0;
        float y = 0;
        /// On the page: see `Texture::toPage`.
        float u = 0;
        float v = 0;
        std::uint32_t color = 0xffffff;
        float alpha = 1;

        Point position() const { return {x, y}; }
        void show(Point onPage) {
            u = static_cast<float>(onPage.x);
            v = static_cast<float>(onPage.y);
        }
    };

    /// Top left, top right, bottom left, bottom right; a triangle repeats its last corner.
    std::array<Corner, 4> corners;

    static Patch covering(const Rectangle& area);
    /// A texture at its natural size.
    static Patch showing(const Texture& texture);
    /// A part of a texture stretched over an area; nothing when that part was trimmed away.
    static std::optional<Patch> showing(const Texture& texture, const Rectangle& part, const Rectangle& area);
    /// A whole page stretched over an area.
    static Patch showingPage(const Rectangle& area);
    static Patch triangle(Point a, Point b, Point c);
    static Rectangle boundsOf(std::span<const Patch> patches);

    void tint(std::uint32_t color, double alpha = 1);
    void transform(const Matrix& matrix);
};

} // namespace skyrowan
