#pragma once

#include "game/records/levelfiles/Grid.h"

#include <vector>

namespace skyrowan {

/// A chip that covers several cells.
class ICompositeChip {
public:
    virtual const std::vector<GridPoint>& positions() const = 0;
    virtual void setPositions(std::vector<GridPoint> positions) = 0;

protected:
    ~ICompositeChip() = default;
};

} // namespace skyrowan
