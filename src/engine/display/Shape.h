#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Patch.h"

#include <vector>

namespace skyrowan {

/// Filled rectangles, circles and polygons, touched exactly where they are filled.
class Shape : public DisplayObject {
public:
    void dispose() override;

    /// Sets the fill of what is drawn next; it starts as opaque white.
    void beginFill(std::uint32_t color = 0xffffff, double alpha = 1);
    void endFill() { beginFill(); }
    void drawRectangle(double x, double y, double width, double height);
    void drawCircle(double centerX, double centerY, double radius);
    /// Fills the given box.
    void drawEllipse(double x, double y, double width, double height);
    /// The outline may be concave, but must not cross itself.
    void drawPolygon(std::vector<Point> outline);
    void clear();

    DisplayObject* hitTest(Point localPoint) override;
    void render(Painter& painter) override;

protected:
    Rectangle localBounds() const override;

private:
    void addTriangle(Point a, Point b, Point c);

    std::vector<Patch> _triangles;
    std::uint32_t _fillColor = 0xffffff;
    double _fillAlpha = 1;
};

} // namespace skyrowan
