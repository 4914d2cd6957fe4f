#pragma once

#include "engine/core/Scope.h"
#include "game/records/levelfiles/Grid.h"
#include "playtest/replay/PlayMarks.h"
#include "playtest/replay/Replay.h"
#include "playtest/replay/TouchTargets.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace skyrowan {

/// Writes a play down as it goes, for a `Replay`, in the game's own terms: each touch from its press to its release
/// becomes the move that it was, named by what it landed on, and a touch that is none of the moves that a replay
/// keeps throws at its input. It also tallies what the play met on the way: the level's goals and map symbols, the
/// chips and obstacles on the field, the pairings of special chips swapped, the helpers and boosters used and the
/// ending, so that a set of replays can be chosen to cover the rules.
class ReplayRecorder {
public:
    /// Starts when the level has been entered and before its first input.
    ReplayRecorder(Driver& game, Replay::Start start, const Value& level);
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    ~ReplayRecorder();

    /// The play as it stands when it has ended with `outcome`, as `Bot::nameOf` spells it.
    Replay finish(const std::string& outcome);
    /// Sorted, each once.
    ValueList touched() const;
    /// What a level asks and holds before it is played, as `touched` names it: its goal bits, the kinds of the
    /// symbols of its map, and its own helper.
    static std::set<std::string> kindsOf(const Value& level);

private:
    /// A touch from its press on.
    struct Touch {
        std::int64_t step = 0;
        std::string mark;
        Point pressedAt;
        Point lastAt;
        int moves = 0;
        std::optional<TouchTarget> target;
        /// What the last move of the finger reached.
        std::optional<TouchTarget> movedTo;
        /// Of a jigsaw's piece: where it and the finger stood at the press, in cells of the board.
        Point pieceAt;
        Point fingerAt;
    };

    void onInput(const DriverInput& input);
    void onRelease();
    [[noreturn]] void refuse(std::string_view why) const;
    void noteField();
    void notePairing(GridPoint from, GridPoint to);
    void noteLevel(const Value& level);

    Driver& _game;
    TouchTargets _targets;
    Replay _replay;
    PlayMarks _marks;
    std::optional<Touch> _touch;
    Scope _listening;
    std::set<std::string> _touched;
    std::map<int, int> _boostersAtStart;
};

} // namespace skyrowan
