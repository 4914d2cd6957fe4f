#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "game/session/Service.h"

namespace skyrowan {

class DisplayObject;
class NodeData;

/// A node's picture in its dialog, drawn as the map draws the node's marker.
class NodePicture : public Object {
public:
    /// None where the picture could not be drawn.
    virtual DisplayObject* view() const = 0;
    /// Never empty.
    virtual Rectangle bounds() const = 0;
    /// Whether it plays an animation for a passed node.
    virtual bool playPassedAnimation() = 0;
    virtual void destroy() = 0;
};

/// What a node's dialog asks of the map: the picture of the node. The map answers it; its null implementation draws
/// no picture.
class NodePictures : public Service {
public:
    virtual Ref<NodePicture> make(NodeData* /*node*/) { return nullptr; }
};

} // namespace skyrowan
