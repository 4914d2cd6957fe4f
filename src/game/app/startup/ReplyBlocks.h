#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Writes the blocks of a reply into the player model, and hands the others to their owners.
class ReplyBlocks {
public:
    ReplyBlocks() = delete;

    /// Does nothing unless the reply's "success" is exactly true.
    static void apply(const Value& reply);
};

} // namespace skyrowan
