#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// The offer of unlimited lives.
// TODO(map): everything.
class UnlimitedLives {
public:
    static void setIsNeedShow(bool) {}
};

} // namespace skyrowan
