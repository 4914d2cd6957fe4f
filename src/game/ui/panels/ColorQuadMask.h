#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

class DisplayObject;

/// Tints the screen behind an object for a moment.
// TODO(panels): everything.
class ColorQuadMask : public Object {
public:
    void show(DisplayObject*, const Value& /*config*/) {}
    void remove() {}
};

} // namespace skyrowan
