#pragma once

#include "engine/display/CullingSprite.h"

namespace skyrowan {

/// A map's scroll container: it draws only what meets its viewport, and finds tilted children by their flat bounds.
class QuadtreeSprite3D : public CullingSprite {
public:
    void construct(const Rectangle& worldBounds) { CullingSprite::construct(worldBounds, true); }

    void addChild(DisplayObject* child) override;
    void addChildAt(DisplayObject* child, int orderIndex) override;
    DisplayObject* addChildByPriority(DisplayObject* child, int orderIndex);
};

} // namespace skyrowan
