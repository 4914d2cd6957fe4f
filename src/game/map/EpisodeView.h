#pragma once

namespace skyrowan {

/// The scrolling map.
// TODO(map): everything.
class EpisodeView {
public:
    static void setForceMoveAvatar(bool) {}
};

} // namespace skyrowan
