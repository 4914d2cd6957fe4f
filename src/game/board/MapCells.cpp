/*
 * Builds one record per cell from the level's map, column by column. Each column's text is split
 * into cells and each cell into its stack of symbols, whose features add up on a single record.
 * The spawn codes are read separately, by column, and matter to the top row alone.
 */
#include "game/board/MapCells.h"

#include "game/board/BoardRecords.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levelfiles/MapSymbol.h"
#include "game/records/levels/LevelInfo.h"

#include <memory>

namespace skyrowan {

namespace {

using Feature = MapSymbol::Feature;

// The cases run from the most specific down and fall through on purpose: a spawning hole sets all
// three hole flags, a stopping hole sets `blocking` and `empty`, and a gap sets `empty` alone.
// Reordering them would change what a hole means.
void markFeature(Cell& cell, Feature feature) {
    switch (feature) {
    case Feature::SpawningHole:
        cell.isCustomCreation = true;
        [[fallthrough]];
    case Feature::StoppingHole:
        cell.blocking = true;
        [[fallthrough]];
    case Feature::Gap:
        cell.empty = true;
        break;
    case Feature::DropExit:
        cell.dropExit = true;
        break;
    default:
        break;
    }
}

} // namespace

bool MapCells::isSpawningCode(std::string_view code) {
    return code == GameConfig::CELL_CREATIVE || code == GameConfig::CELL_CREATIVE_DROP ||
           code == GameConfig::CELL_CREATIVE_GINGERMAN || code == GameConfig::CELL_CREATIVE_MARKED_CANDY;
}

std::string MapCells::spawnCode(std::string_view codes, int column) {
    // For codes "ab", column 1 gives "b" and column 2 gives an empty text. The column must not be
    // negative.
    return column < std::ssize(codes) ? std::string(codes.substr(static_cast<std::size_t>(column), 1)) : "";
}

Cell MapCells::cellOf(GridPoint position, const FieldConverter::Texts& stack, bool underSpawnPoint) {
    Cell cell;
    cell.position = position;
    cell.isCreationCell = underSpawnPoint;
    const std::string conveyorPart = FieldConverter::findConveyorPart(stack);
    cell.onConveyor = !conveyorPart.empty();
    for (const std::string& written : stack) {
        const std::string symbol = FieldConverter::resolveRandom(written);
        // The conveyor's part is the cell's, and places nothing on it.
        const MapSymbol* meaning = symbol == conveyorPart ? nullptr : MapSymbol::find(symbol);
        if (meaning) {
            markFeature(cell, meaning->feature);
        }
    }
    return cell;
}

void MapCells::place(BoardRecords& board, const LevelInfo& level) {
    const std::string codes = level.creationCells().value_or("");
    // Rows count upwards from 0, so on a board of side 9 the spawn point belongs to row 8.
    const int top = board.size() - 1;
    for (int x = 0; x < board.size(); ++x) {
        const FieldConverter::Texts column = FieldConverter::getColumnsFromString(level.map()[x]);
        const bool spawns = isSpawningCode(spawnCode(codes, x));
        for (int y = 0; y < board.size(); ++y) {
            const GridPoint point{x, y};
            const Cell cell = cellOf(point, FieldConverter::getElementsFromString(column[y]), spawns && y == top);
            board.setCell(point, std::make_shared<Cell>(cell));
        }
    }
}

} // namespace skyrowan
