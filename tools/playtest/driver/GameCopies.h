#pragma once

#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace skyrowan {

class Driver;

/// Plays in copies of a game that is set up once, so that a play costs what follows the set-up and not the launch.
/// Each copy starts from the game as it stood, with the save folder as it was, and goes on as if the game had been
/// launched with a seed of its own. Only a game whose set-up does not depend on the seed gives each copy what a
/// launch with its seed would have given; one without threads, a renderer or a server.
class GameCopies {
public:
    /// Lets go of the game's files and keeps its save folder as it stands. The game takes no turn meanwhile.
    explicit GameCopies(Driver& game);
    GameCopies(const GameCopies&) = delete;
    GameCopies& operator=(const GameCopies&) = delete;
    /// Puts the save folder back and takes the files again, so that the game can go on or shut down; in a copy that
    /// `branch` made, nothing.
    ~GameCopies();

    /// Runs the work in a copy of this process, one at a time. The copy ends as soon as it has answered
    /// (`ChildProcess::endWith`), or, where it unwinds, ends its game as a closed window would.
    ChildProcess::Outcome play(std::uint32_t seed, const std::function<Value()>& work);

    /// Makes a copy that goes on from here, in the middle of a turn if need be, with the files taken again and its own
    /// seed, and waits for it: here the copy's outcome, with the save folder put back; in the copy none. The copy ends
    /// as `ChildProcess::branch` tells.
    std::optional<ChildProcess::Outcome> branch(std::uint32_t seed);

private:
    void restoreSaveFolder() const;

    Driver& _game;
    TemporaryFolder _kept;
    int _maker;
};

} // namespace skyrowan
