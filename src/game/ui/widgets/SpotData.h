#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/BlendMode.h"

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;

/// Remembers where and how an object stood while a `Spotlight` borrows it.
class SpotData {
public:
    explicit SpotData(DisplayObject& object, bool saveParent = false);

    DisplayObject* object() const { return _object; }
    void restoreObjectParams() const;
    /// Restores, and disposes the object when it is a shape that was made as a hole.
    void destroy();

private:
    void returnToParent() const;

    Ref<DisplayObject> _object;
    Point _position;
    Point _scale;
    double _alpha;
    BlendMode _blendMode;
    Weak<DisplayObjectContainer> _parent;
    Weak<DisplayObjectContainer> _grandParent;
    int _childIndex = 0;
};

} // namespace skyrowan
