#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scope.h"

#include <vector>

namespace skyrowan {

class EpisodeView;
class RewardBoxData;
class RewardBoxView;

/// The piggy banks of the main map: a box beside each level still to be won, up to the first of a closed episode, and
/// the box of the level just won for the first time, which bursts and pays. Its `EpisodeView` builds it with the
/// window of episodes and clears it with them.
class EpisodeRewardBoxes {
public:
    explicit EpisodeRewardBoxes(EpisodeView& map) : _map(map) {}

    /// Places the boxes, and waits for the box's event while a box's coins are due.
    void build();
    /// Stops waiting for the event and takes the boxes away.
    void clear();
    /// Shows the box of the level just won for the first time; the answer to the box's event.
    void showRewardAnimation();

    const std::vector<Ref<RewardBoxView>>& views() const { return _views; }

private:
    Ref<RewardBoxView> create(Ref<RewardBoxData> data);

    EpisodeView& _map;
    double _boxWidth = 0;
    /// The helper's records, as they stood at the last build.
    std::vector<Ref<RewardBoxData>> _data;
    std::vector<Ref<RewardBoxView>> _views;
    /// Waits for the box's event from a build while a box's coins are due until it comes or the map is rebuilt.
    Scope _listener;
};

} // namespace skyrowan
