#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

/// A ball with a mark to collect.
// TODO(chips): everything.
class BallMarkedCandy : public BallMobile {
public:
    static void initialize() {}
    static void deinitialize() {}
};

} // namespace skyrowan
