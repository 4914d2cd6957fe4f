#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// A piggy bank on the main map; its place counts from the top of its episode.
class RewardBoxData : public Object {
public:
    double x = 0;
    double y = 0;
    /// Its place in the list of boxes, from 1; nothing reads it.
    unsigned id = 0;
    /// The level whose first win pays it.
    int level = 0;
    /// Nothing sets it: the coins that the box pays come from the platform's settings.
    unsigned reward = 0;
};

} // namespace skyrowan
