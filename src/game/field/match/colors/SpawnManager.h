#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Turns new chips into the kinds that a level asks for.
// TODO(match): everything.
class SpawnManager {
public:
    static void init(const Value& /*blockerSettings*/) {}
    static void destroy() {}
};

} // namespace skyrowan
