#pragma once

#include "game/session/Service.h"

namespace skyrowan {

/// What the level's state asks of the folders above it: the player's moves left, and the close of a move once the
/// level is ready for the next turn. Every program's context answers it (`assembleContext`); unanswered, the player
/// has no moves and a move's close goes unheard.
class Turns : public Service {
public:
    virtual int movesLeft() { return 0; }
    virtual void moveComplete() {}
};

} // namespace skyrowan
