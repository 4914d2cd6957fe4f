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
    /// Texels per unit of the drawing's viewBox.
    double scale = 1;
    /// Where the picture is a band of the drawing: its first row, and the drawing's whole height, in texels.
    int bandTop = 0;
    int drawingHeight = 0;
    /// The units of the drawing's viewBox down its height.
    double unitsTall = 0;
    /// What a band's texture shows of its rows, so that its texels lie exactly where its units do: from this far below
    /// its first row, and this many texels; a height of 0 shows every row.
    double shownTop = 0;
    double shownHeight = 0;

    static Picture compose(const Drawing& drawing, const DrawingLibrary& library);

    /// The rows of this picture from `top` down, `unitsHigh` of them, both in its units, drawn as they are in the
    /// whole picture. Its last band ends with the picture's last row.
    Picture band(int top, int unitsHigh) const;

    /// The whole picture at a share of its texels across and down, drawn from the drawing itself.
    Picture scaled(double share) const;

    Canvas render() const {
        return Canvas::fromSvg(svg, width, height, bandTop, drawingHeight > 0 ? drawingHeight : height);
    }
};

} // namespace skyrowan::bake
