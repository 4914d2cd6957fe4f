#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// Lets resting chips glint now and then.
// TODO(effects): everything.
class GameChipsPeriodicAnimationsManager : public Object {
public:
    void playAnimations() {}
    void clearAnimations() {}
    void destroy() {}
};

} // namespace skyrowan
