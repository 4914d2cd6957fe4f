#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// The base of all boosters, and their registry.
// TODO(boosters): everything.
class BoosterMobile : public Object {
public:
    static void updateUser() {}
};

} // namespace skyrowan
