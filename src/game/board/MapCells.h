#pragma once

#include "game/board/Cell.h"
#include "game/records/levelfiles/FieldConverter.h"

#include <string>
#include <string_view>

namespace skyrowan {

class BoardRecords;
class LevelInfo;

/// The cells' records as a level's map makes them: holes, the holes that stop falls and those that spawn, drop exits,
/// conveyors and the spawn points above the columns. The board makes them before anything stands on a cell, and a
/// cell's view, where there is one, is given its record.
class MapCells {
public:
    MapCells() = delete;

    /// Whether a column with that spawn code has a spawn point above it.
    static bool isSpawningCode(std::string_view code);
    /// The spawn code of the column in the level's codes, one letter to a column; empty past their end.
    static std::string spawnCode(std::string_view codes, int column);
    /// The record of the cell that the map stacks those symbols on, with a spawn point above it or not.
    static Cell cellOf(GridPoint position, const FieldConverter::Texts& stack, bool underSpawnPoint);
    /// Makes every cell's record from the level's map, on a board of the map's side, and puts each on its cell.
    static void place(BoardRecords& board, const LevelInfo& level);
};

} // namespace skyrowan
