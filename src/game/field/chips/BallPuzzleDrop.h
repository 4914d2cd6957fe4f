#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

/// A puzzle piece to bring down.
// TODO(chips): everything.
class BallPuzzleDrop : public BallMobile {
public:
    static void setComponentsCount(int) {}
};

} // namespace skyrowan
