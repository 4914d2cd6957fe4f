#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// The boss's entrance.
// TODO(bosses): everything.
class BossSplashAnimation : public Object {
public:
    void init() {}
    bool isAvailable() const { return false; }
    void activate() {}
    void deactivate() {}
};

} // namespace skyrowan
