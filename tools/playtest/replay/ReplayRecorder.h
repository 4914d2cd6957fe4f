#pragma once

#include "engine/core/Scope.h"
#include "game/records/levelfiles/Grid.h"
#include "playtest/replay/PlayMarks.h"
#include "playtest/replay/Replay.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace skyrowan {

/// Writes a play down as it goes, for a `Replay`, and tallies what it met on the way: the level's goals and map
/// symbols, the chips and obstacles on the field, the pairings of special chips swapped, the helpers and boosters
/// used and the ending, so that a set of replays can be chosen to cover the rules.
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
    void onInput(const DriverInput& input);
    void noteField();
    void notePairing(Point from, Point to);
    void noteLevel(const Value& level);
    static std::optional<GridPoint> cellAt(Point point);

    Driver& _game;
    Replay _replay;
    PlayMarks _marks;
    Scope _listening;
    std::set<std::string> _touched;
    std::map<int, int> _boostersAtStart;
    Point _pressedAt;
};

} // namespace skyrowan
