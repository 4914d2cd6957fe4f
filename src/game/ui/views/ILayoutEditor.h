#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// A developer's editor of a view's layout, as the view sees it.
class ILayoutEditor : public Object {
public:
    /// Takes its selection frame off the view.
    virtual void removeBorders() = 0;
};

} // namespace skyrowan
