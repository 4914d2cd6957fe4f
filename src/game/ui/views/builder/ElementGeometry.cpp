/*
 * Turns the fractional bounds of a record into points and applies them to displays. Units are
 * chosen for each of the four values first, the fractions are multiplied by them, and the results
 * size a picture or position an element. The sign of a side survives the multiplication, because
 * it later decides on mirroring.
 */
#include "game/ui/views/builder/ElementGeometry.h"

#include "engine/display/DisplayObject.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/views/records/BaseUIProperties.h"

#include <cmath>

namespace skyrowan {
namespace {

/// Rounds up, but not for the noise of a product such as 0.1 × 3 × 10.
double wholePoints(double length) {
    constexpr double NOISE = 1e-6;
    // Works on the absolute value: 120.2 and -120.2 both become 121.
    return std::ceil(std::abs(length) - NOISE);
}

} // namespace

Rectangle getMultRect(const BaseUIProperties& record, ViewSize view) {
    const auto& [stageX, stageY, stageWidth, stageHeight] = record.boundsConditions;
    const double shortSide = DisplayManager::stageWidth();
    const double longSide = DisplayManager::stageHeight();
    return {stageX ? shortSide : view.width, stageY ? longSide : view.height, stageWidth ? shortSide : view.width,
            stageHeight ? longSide : view.height};
}

Rectangle inPoints(const Rectangle& fractions, const Rectangle& units) {
    return {fractions.x * units.x, fractions.y * units.y, fractions.width * units.width,
            fractions.height * units.height};
}

ViewSize getOriginSize(const Rectangle& units, const Rectangle& bounds, ViewSize content) {
    const Rectangle given = inPoints(bounds, units);
    // With content of 200 × 100, a width of 0.5 in 800 units and a height of 0, the width is 400
    // and the height 400 × 100 / 200 = 200. The content's sides must not be zero where they
    // divide.
    return {wholePoints(bounds.width == 0 ? given.height * content.width / content.height : given.width),
            wholePoints(bounds.height == 0 ? given.width * content.height / content.width : given.height)};
}

void resizedImage(DisplayObject& picture, ViewSize size, const Rectangle& bounds) {
    // Resets earlier scaling and mirroring, so that repeated calls do not add up.
    picture.setScale(1);
    picture.setSize(size.width, size.height);
    if (bounds.width < 0) {
        picture.setScaleX(-picture.scaleX());
        // A negative scale draws to the left of x. Moving a picture 400 wide to x = 400 brings it
        // back to the area from 0 to 400.
        picture.setX(size.width);
    }
    if (bounds.height < 0) {
        picture.setScaleY(-picture.scaleY());
        picture.setY(size.height);
    }
}

void placeElement(DisplayObject& display, const BaseUIProperties& record, const Rectangle& units) {
    const Rectangle place = inPoints(*record.bounds, units);
    display.setName(record.name);
    display.alignPivot(Align::validateHAlign(record.hAlign()), Align::validateVAlign(record.vAlign()));
    display.setRotation(record.rotation());
    display.moveTo(place.x, place.y);
}

} // namespace skyrowan
