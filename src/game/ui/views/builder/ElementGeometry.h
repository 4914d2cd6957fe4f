#pragma once

#include "engine/core/Geometry.h"

namespace skyrowan {

class BaseUIProperties;
class DisplayObject;

/// A size in points.
struct ViewSize {
    double width = 0;
    double height = 0;
};

/// What the four fractions of an element's bounds are multiplied by: the view's size, or the stage's where marked.
Rectangle getMultRect(const BaseUIProperties& record, ViewSize view);
/// Each of the fractions times its unit.
Rectangle inPoints(const Rectangle& fractions, const Rectangle& units);
/// The whole points that content takes in the bounds; a side of 0 keeps the content's proportions.
ViewSize getOriginSize(const Rectangle& units, const Rectangle& bounds, ViewSize content);
/// Sizes a picture at its container's origin; a negative side of the bounds mirrors it within that same area.
void resizedImage(DisplayObject& picture, ViewSize size, const Rectangle& bounds);
/// Gives a display the record's name, pivot, turn and position.
void placeElement(DisplayObject& display, const BaseUIProperties& record, const Rectangle& units);

} // namespace skyrowan
