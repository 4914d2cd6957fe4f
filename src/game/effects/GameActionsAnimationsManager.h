#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// The field's reactions to what the player does.
// TODO(effects): everything.
class GameActionsAnimationsManager : public Object {
public:
    void activate() {}
    void deactivate() {}
    void destroy() {}
};

} // namespace skyrowan
