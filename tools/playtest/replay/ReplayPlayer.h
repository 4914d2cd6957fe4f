#pragma once

#include "engine/core/Value.h"
#include "playtest/replay/Replay.h"

#include <filesystem>

namespace skyrowan {

/// Plays a replay's moves at their steps on a fresh game, each on what it names as the screen now shows it, and
/// throws at the first move where the game does not stand as it stood in the record, naming that step.
class ReplayPlayer {
public:
    /// The level that a replay begins in, read from its file.
    static Value levelOf(const Replay::Start& start, HostOptions host);

    /// In this process, which must hold no other game; with a renderer it draws one frame in `drawEvery`. Gives the
    /// outcome, the score, the hash and the steps. With a file to write its moves to, a recorder writes the play down
    /// as it goes, in moves, as a replay of the same hash: so a replay of touches becomes one of moves.
    static Value play(const Replay& replay, DriverOptions options, int drawEvery = 1,
                      const std::filesystem::path& writeMovesTo = {});
};

} // namespace skyrowan
