#pragma once

#include "engine/core/EventDispatcher.h"

namespace skyrowan {

/// Runs the teleport points' step of the queue.
// TODO(features): everything.
class TeleportController : public Object {
public:
    void construct(EventDispatcher&) {}
    void dispose() {}
};

} // namespace skyrowan
