#pragma once

#include <string>

#include "bake/art/Canvas.h"
#include "bake/art/DrawingLibrary.h"

namespace skyrowan::bake {

/// A drawing as an SVG document that holds just what it needs, and so changes only when its look may.
struct Picture {
    std::string svg;
    int width = 0;
    int height = 0;

    static Picture compose(const Drawing& drawing, const DrawingLibrary& library);

    Canvas render() const { return Canvas::fromSvg(svg, width, height); }
};

} // namespace skyrowan::bake
