#pragma once

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "game/records/levelfiles/Grid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// What a chip on the board is and what has happened to it, apart from how it looks: the record that its view holds
/// and answers from, and that the board's rules read without a view.
struct Chip {
    static constexpr int DEFAULT_COLOR_ID = -1;
    /// Names a chip on the board.
    using Id = std::uint64_t;
    /// A ball leaves the board for good: told as it goes, before it counts as destroyed. The data is the chip.
    static constexpr auto DESTROYED = EventName{"Chip::DESTROYED"};
    /// A rule that names itself (a colour bomb that turns chips into others, a start booster) has put a chip in
    /// another's place, before the other goes. The data is the new chip.
    static constexpr auto REPLACED = EventName{"Chip::REPLACED"};

    /// The bus carries a copy of the record as it stood when told, boxed apart from the game's objects, so that
    /// telling it takes no id that an object made later would have had. A listener takes it as a `const Chip&`.
    using ConvertsToValue = void;
    Value toValue() const;
    /// The record that a value carries, or a default one when it carries none.
    static Chip fromValue(const Value& value);
    /// The record that a value carries, or none.
    static const Chip* toldIn(const Value& value);

    /// Gives it a type: one of a kind that is made special makes it special for good (`special`).
    void setType(std::string_view kind);
    /// The id of a chip that joins the board, from the game's count: no two chips of a game share one, and one made
    /// later has a greater one.
    static Id newId();

    /// Its name on the board, which the rules that keep chips by name use; 0 for a record that no chip holds.
    Id chipId = 0;
    GridPoint position;
    /// The number within the kind: a drop item's kind, a puzzle piece's index, a licorice's layers.
    int id = 0;
    /// 1 to 6; kinds that never match carry numbers far outside that.
    int colorId = DEFAULT_COLOR_ID;
    /// One of `ChipTypes`.
    std::string type;
    /// The goal key of the kind.
    std::string typeId;
    /// The map symbol, which some kinds note.
    std::string map;
    /// The type of whatever hit it.
    std::string blower;
    /// The charges left of a blocker that has them.
    int charges = 0;
    /// A movable net lost a charge since the field last came to rest.
    bool chargeTaken = false;
    /// The carrier that a movable marker rides, which keeps every hit off it; 0 once it stands alone (`Markers::ride`).
    Id carrier = 0;

    /// Spawned, and not yet taken over by gravity.
    bool justCreated = false;
    /// The blasts that it has still to fire.
    unsigned blowsCount = 1;
    bool blowed = false;
    /// A strike on a kind that blows only once holds it (`Blows::takesStrike`).
    bool struck = false;
    /// A hit holds it while its blow shows, another meanwhile taking nothing (`Licorice::hit`).
    bool held = false;
    /// Armed: its own blast is still to be fired.
    bool fallAfterBlowComplete = true;
    /// Its removal has begun.
    bool removed = false;
    /// It has gone to the goals, which count it once (`GoalHandOver::takes`).
    bool handedOver = false;
    /// It counts among the chips of a kind that the level's settings spawn (`Spawns::joins`).
    bool inSpawnCount = false;
    bool destroyed = false;
    /// It stands on no cell of the board as a chip of its own, whatever its kind's records say of it: a blocker taken
    /// off its cells, or a cell that a chip of several cells covers beside its main one (a dish's), whose hits reach
    /// that chip.
    bool offBoard = false;
    /// A blocked ball neither falls nor lets others fall through its cell.
    bool blocked = false;
    /// It counts for a goal.
    bool isTaskAvailable = false;
    /// A helper's chip ignores the blocker on its cell, and may blow from outside the grid.
    bool isHelpersChip = false;

    // What only the kinds that live in the grid of balls use.

    /// Unless this is empty, a swap in any other direction is taken back.
    std::vector<std::string> allowedSwitches;
    /// The cell through which it came in from a spawn point; none for a chip of the map or of a match.
    std::optional<GridPoint> spawnEntry;
    /// Cleared on chips that must not count for a goal.
    bool canBeInTask = true;
    /// It is being swapped.
    bool isSwapped = false;
    /// It is part of a matched run.
    bool inLine = false;
    bool inVerticalLine = true;
    /// The head cell of that run, as "column_row".
    std::string headCombinationID;
    /// Made as a striped, wrapped or diagonal chip or a colour bomb, whatever type a pairing gives it later.
    bool special = false;
    /// A special chip that the next match pass will blow.
    bool activated = false;
    bool blowDelay = false;
    bool isBigBlow = false;
    bool noScoresForBall = false;
    bool isFlying = false;
    /// It is falling or walking, and cannot be blown.
    bool isMoved = false;
};

} // namespace skyrowan
