/*
 * Adds children to the culling base by order index, and lays a Sprite3D flat while it is inserted.
 */
#include "game/map/QuadtreeSprite3D.h"

#include "engine/display/Sprite3D.h"

#include <algorithm>

namespace skyrowan {

void QuadtreeSprite3D::addChild(DisplayObject* child) {
    const auto highest = highestOrderIndex();
    // A child already at the highest index keeps it; others go above both the count and that
    // index: 3 children with a highest index of 7 give 8.
    if (highest && orderIndexOf(child) == highest) {
        addChildAt(child, *highest);
    } else {
        addChildAt(child, std::max(dynamicNumChildren(), highest.value_or(0)) + 1);
    }
}

void QuadtreeSprite3D::addChildAt(DisplayObject* child, int orderIndex) {
    Sprite3D* tilted = as<Sprite3D>(child);
    if (!tilted) {
        addChildByPriority(child, orderIndex);
        return;
    }
    const double aboutX = tilted->rotationX(), aboutY = tilted->rotationY(), aboutZ = tilted->rotationZ();
    const auto rotate = [tilted](double x, double y, double z) {
        tilted->setRotationX(x);
        tilted->setRotationY(y);
        tilted->setRotationZ(z);
    };
    // The base class takes the child in unrotated; its own angles return straight afterwards.
    rotate(0, 0, 0);
    addChildByPriority(child, orderIndex);
    rotate(aboutX, aboutY, aboutZ);
}

DisplayObject* QuadtreeSprite3D::addChildByPriority(DisplayObject* child, int orderIndex) {
    if (child) {
        CullingSprite::addChildAt(child, orderIndex);
    }
    return child;
}

} // namespace skyrowan
