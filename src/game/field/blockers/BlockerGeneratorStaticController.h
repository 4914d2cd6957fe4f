#pragma once

#include "engine/core/EventDispatcher.h"

namespace skyrowan {

/// Runs the colour generators' step of the queue.
// TODO(blockers): everything.
class BlockerGeneratorStaticController : public Object {
public:
    void construct(EventDispatcher&) {}
    void destroy() {}
};

} // namespace skyrowan
