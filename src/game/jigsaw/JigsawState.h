#pragma once

#include "game/shell/states/EmptyState.h"

namespace skyrowan {

/// The screen of a jigsaw level.
// TODO(jigsaw): everything.
class JigsawState : public EmptyState {
public:
    void construct() { State::construct("Jigsaw"); }
};

} // namespace skyrowan
