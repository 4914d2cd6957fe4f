/*
 * Keeps a count of children per layer and works out container indices from it, so a child's layer
 * is never stored with the child. Adding and removing must both go through here, or the counts no
 * longer match the container.
 */
#include "game/field/effects/IngameDecorationLayerController.h"

#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>

namespace skyrowan {

void IngameDecorationLayerController::construct(DisplayObjectContainer* container) {
    _container = container;
}

DisplayObject* IngameDecorationLayerController::addChildAtLayer(DisplayObject* child, int layer) {
    if (!_container || !child || layer < 0) {
        return nullptr;
    }
    int index = 0;
    for (const auto& [number, count] : _counts) {
        // With two children in layer 0 and one in layer 2, a child for layer 1 gets index 2: above
        // the former, below the latter.
        index += number <= layer ? count : 0;
    }
    ++_counts[layer];
    _container->addChildAt(child, std::min(index, _container->numChildren()));
    return child;
}

DisplayObject* IngameDecorationLayerController::removeChild(DisplayObject* child) {
    if (!_container || !child) {
        return nullptr;
    }
    if (hasChild(child)) {
        // The layer follows from the child's index, so it is looked up before the child leaves the
        // container.
        int& count = _counts[layerOfIndex(_container->getChildIndex(child))];
        count = std::max(0, count - 1);
        _container->removeChild(child);
    }
    return child;
}

bool IngameDecorationLayerController::hasChild(const DisplayObject* child) const {
    return child && _container && child->parent() == _container;
}

int IngameDecorationLayerController::layerOfIndex(int index) const {
    for (const auto& [layer, count] : _counts) {
        // With counts of 2 and 1, index 2 goes to 0 and then to -1, which gives the second layer.
        index -= count;
        if (index < 0) {
            return layer;
        }
    }
    return 0;
}

} // namespace skyrowan
