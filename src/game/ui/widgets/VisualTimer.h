#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

class DisplayObject;
class TextField;

/// Counts the number in a text field down.
// TODO(ui): everything.
class VisualTimer : public Object {
public:
    void init(TextField*, DisplayObject* /*decoration*/) {}
    void start() {}
    void pause() {}
};

} // namespace skyrowan
