#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// The curves and the scaling of one flight.
// TODO(screen): its members.
class FlyingObjectConfig : public Record<FlyingObjectConfig> {
public:
    Value leftToRight;
    Value maskConfig;
    std::string flyingScaleTransition = "linear";
    bool saveProportions = true;
};

} // namespace skyrowan
