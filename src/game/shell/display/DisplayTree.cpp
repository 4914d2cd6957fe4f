/*
 * Answers ancestry questions by climbing parent links and by asking containers what they hold.
 */
#include "game/shell/display/DisplayTree.h"

#include "engine/display/DisplayObjectContainer.h"

namespace skyrowan {

DisplayObject* DisplayTree::commonParent(DisplayObject* first, DisplayObject* second) {
    // Only the second object climbs, until it is the first, holds the first, or runs out of
    // parents and gives null.
    while (first && second && second != first && !isParentOf(second, first)) {
        second = second->parent();
    }
    return first ? second : nullptr;
}

bool DisplayTree::isParentOf(const DisplayObject* ancestor, const DisplayObject* object) {
    const auto* container = as<DisplayObjectContainer>(ancestor);
    return container && object && object != ancestor && container->contains(object);
}

} // namespace skyrowan
