#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// Presents the boosters that are used.
// TODO(boosters): everything.
class BoosterAnimationController : public Object {
public:
    void init() {}
    void activate() {}
    void deactivate() {}
    void dispose() {}
};

} // namespace skyrowan
