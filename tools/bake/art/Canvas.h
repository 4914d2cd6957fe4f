#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

namespace skyrowan::bake {

/// A rectangle of whole texels.
struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory with premultiplied alpha, transparent at first.
class Canvas {
public:
    using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Canvas(int width, int height);

    /// With a top and the drawing's whole height, the canvas holds the band of the drawing's rows from that top down.
    /// The band is cut from the whole drawing: drawn on a smaller canvas, its texels would not all be the same.
    static Canvas fromSvg(std::string_view svg, int width, int height, int top = 0, int drawingHeight = 0);

    /// A drawing context; the canvas is read only after it is gone.
    Pen pen();

    /// Copies raw texels in and repeats their outermost ones once around, so that filtering at an edge stays clean.
    void paste(std::string_view texels, const Region& region);

    int width() const { return _width; }
    int height() const { return _height; }
    /// Draws this picture with its centre at the pen's origin.
    void paintCentred(cairo_t* pen, double alpha) const;

    bool isOpaque() const;
    /// The largest rectangle of texels whose alpha is full, in raw texels of this size; empty when there is none.
    static Region opaqueInterior(std::string_view texels, int width, int height);
    std::string raw() const;
    std::string png() const;
    std::string jpeg() const;
    /// The game's texture file of a PNG picture: its texels premultiplied exactly as the game would premultiply them
    /// after reading the PNG.
    static std::string textureOf(std::string_view png);
    /// The picture of the game's texture file, so that a developer can look at it as a PNG.
    static Canvas fromTexture(std::string_view texture);

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    Surface surface() const;

    int _width;
    int _height;
    std::vector<std::uint32_t> _texels;
};

} // namespace skyrowan::bake
