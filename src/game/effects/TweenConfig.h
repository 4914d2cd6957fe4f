#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// One tween of the animation configuration.
// TODO(effects): everything.
class TweenConfig : public Record<TweenConfig> {
public:
    double duration = 0;
    std::string ease = "linear";
    Value targetProperties;
};

} // namespace skyrowan
