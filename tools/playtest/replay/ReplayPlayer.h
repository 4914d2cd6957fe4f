#pragma once

#include "engine/core/Value.h"
#include "playtest/replay/Replay.h"

namespace skyrowan {

/// Plays a replay's inputs at their steps on a fresh game, and throws at the first step where the game does not
/// stand as it stood in the record, naming that step.
class ReplayPlayer {
public:
    /// The level that a replay begins in, read from its file.
    static Value levelOf(const Replay::Start& start, HostOptions host);

    /// In this process, which must hold no other game; with a renderer it draws one frame in `drawEvery`. Gives the
    /// outcome, the score, the hash and the steps.
    static Value play(const Replay& replay, DriverOptions options, int drawEvery = 1);
};

} // namespace skyrowan
