#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

/// The colour bomb.
// TODO(chips): everything.
class BallBombMobile : public BallMobile {
public:
    static void setBlowedAlready(bool) {}
    /// Forgets the bombs that were blowing when a level was left, and that one was playing.
    static void resetSharedState() {}
    void setFromBooster(bool) {}
};

} // namespace skyrowan
