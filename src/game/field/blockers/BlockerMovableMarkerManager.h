#pragma once

namespace skyrowan {

/// Moves the markers from wrapper to wrapper.
// TODO(blockers): everything.
class BlockerMovableMarkerManager {
public:
    static void destroy() {}
};

} // namespace skyrowan
