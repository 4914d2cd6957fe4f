/*
 * Passes children straight to one container, which construct() must set before any other call; the
 * layer number has no effect.
 */
#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// Keeps decorations in numbered layers.
// TODO(effects): the layers.
class IngameDecorationLayerController : public Object {
public:
    void construct(DisplayObjectContainer* container) { _container = container; }
    void addChildAtLayer(DisplayObject* child, int /*layer*/) { _container->addChild(child); }
    void removeChild(DisplayObject* child) { _container->removeChild(child); }
    bool hasChild(const DisplayObject* child) const { return child->parent() == _container; }

private:
    // Weak, so the controller does not keep the container alive.
    Weak<DisplayObjectContainer> _container;
};

} // namespace skyrowan
