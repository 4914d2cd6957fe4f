#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

/// A drop item.
// TODO(chips): everything.
class BallIngradientMobile : public BallMobile {
public:
    bool isOnRemoveCell() { return false; }
};

} // namespace skyrowan
