#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// A piggy bank on the main map; its place counts from the top of its episode.
class RewardBoxData : public Object {
public:
    int level = 0;
    double x = 0;
    double y = 0;
};

} // namespace skyrowan
