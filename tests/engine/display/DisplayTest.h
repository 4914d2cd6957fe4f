/*
 * Shares colours, matchers and a fixture between display tests; its helpers place an object,
 * attach it to a parent and hand it back for further checks.
 */
#pragma once

#include "engine/display/Image.h"
#include "support/Harness.h"

#include <fmt/format.h>

namespace skyrowan {

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xffffff;
constexpr std::uint32_t RED = 0xff0000;
constexpr std::uint32_t GREEN = 0x00ff00;
constexpr std::uint32_t BLUE = 0x0000ff;

MATCHER_P(IsNearPoint, expected, fmt::format("is near ({}, {})", expected.x, expected.y)) {
    *result_listener << fmt::format("({}, {})", arg.x, arg.y);
    return arg.distanceTo(expected) < 0.01;
}

// Both corners share one tolerance: a box moved by 0.006 is off by 0.006 at each corner, 0.012 in
// all, and does not match.
MATCHER_P(IsNearBox, expected, "") {
    *result_listener << fmt::format("({}, {}, {}, {})", arg.x, arg.y, arg.width, arg.height);
    return arg.topLeft().distanceTo(expected.topLeft()) + arg.bottomRight().distanceTo(expected.bottomRight()) < 0.01;
}

/// A bare stage on which things are put in one line.
class DisplayTest : public HarnessTest {
protected:
    explicit DisplayTest(bool render = false) : HarnessTest({.render = render}) {}

    // A null parent means the root. The same reference is returned, so an object can be made and
    // placed in one expression.
    template <class T>
    Ref<T> put(Ref<T> object, Point at = {}, DisplayObjectContainer* parent = nullptr) {
        object->moveTo(at.x, at.y);
        (parent ? parent : &root())->addChild(object);
        return object;
    }

    Ref<Quad> putQuad(const Rectangle& area, std::uint32_t color = WHITE, DisplayObjectContainer* parent = nullptr) {
        return put(make<Quad>(area.width, area.height, color), area.topLeft(), parent);
    }
};

} // namespace skyrowan
