#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// The comic between episodes.
// TODO(map): everything.
class EpisodeComix {
public:
    static bool isOnScene() { return false; }
};

} // namespace skyrowan
