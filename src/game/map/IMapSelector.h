#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace skyrowan {

class DisplayObject;

/// What the map can focus and walk to: a level's marker or a node.
class IMapSelector {
public:
    virtual DisplayObject* selectorView() = 0;
    /// Empty without a record.
    virtual std::string id() const = 0;
    /// In map units.
    virtual Point selectorPosition() const = 0;

protected:
    ~IMapSelector() = default;
};

} // namespace skyrowan
