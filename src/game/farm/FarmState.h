#pragma once

#include "game/shell/states/EmptyState.h"

namespace skyrowan {

/// The screen of the helpers' farm.
// TODO(farm): everything.
class FarmState : public EmptyState {
public:
    void construct() { State::construct("Farm"); }
};

} // namespace skyrowan
