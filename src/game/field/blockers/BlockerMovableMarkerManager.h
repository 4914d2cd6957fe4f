#pragma once

#include "engine/core/Object.h"
#include "game/board/Markers.h"
#include "game/field/match/FieldTimeline.h"

#include <optional>
#include <vector>

namespace skyrowan {

class BlockerMovableMarker;

/// Moves the markers of a level together, every "mmT" + 1 runs of their step of the post-move queue, to the wrappers
/// and cakes with the most charges, as the board says and carries out (`Markers::carryOut`). It acts beside the
/// queue's own answer to the step, which it leaves in place.
class BlockerMovableMarkerManager : public Object, private Markers::JumpHands {
public:
    /// The level's, made on first use, by the first marker.
    static const Ref<BlockerMovableMarkerManager>& ofLevel();
    /// Leaves the step and drops the level's.
    static void destroy();
    static void removeMarker(BlockerMovableMarker* marker);

    void construct();
    void addMarker(BlockerMovableMarker* marker);
    const std::vector<Ref<BlockerMovableMarker>>& markers() const { return _markers; }

private:
    void onGameStarted();
    void onQueueStep();
    void jump(const Markers::Jump& jump) override;
    void stopListening();

    std::vector<Ref<BlockerMovableMarker>> _markers;
    Markers::Countdown _countdown;
    /// The board's timeline on the field's clock, and the answer to the last jump, which the level's end cancels.
    std::optional<FieldTimeline> _timeline;
    Timeline::CallId _answer = 0;
};

} // namespace skyrowan
