/*
 * Turns a level's map into the cells, chips, conveyors, teleports and hidden objects of a field.
 * Laying the map goes column by column and, on the way, gathers conveyor parts and hidden object
 * parts in two controllers, which are put to use once every cell exists. Later steps read the
 * finished grid: the cells are refreshed, the teleports are paired, and only then are gaps in the
 * columns bridged, because bridging looks at the links that pairing has set. Row 0 is the bottom
 * of a column and the highest row its top.
 */
#include "game/field/match/FieldBuilder.h"

#include "game/board/MapCells.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/features/FieldFrame.h"
#include "game/field/features/SpecialRootController.h"
#include "game/field/features/TeleportMobile.h"
#include "game/field/features/TransporterController.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellTransporterMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"

namespace skyrowan {

namespace {

bool isGap(const CellMobile* cell) {
    return cell->empty() && !cell->blocking();
}

// Takes its place from the cell, which must therefore already have been moved to its position.
Ref<TeleportMobile> makeHiddenEnd(CellMobile* cell, bool isEntrance, const std::string& key) {
    const auto end = make<TeleportMobile>(cell->x(), cell->y(), cell->position(), isEntrance, false);
    end->setCell(cell);
    end->setPairType(key);
    return end;
}

} // namespace

void FieldBuilder::placeMap(const Grid<int>& colors) {
    _conveyors.clear();
    // The board comes first, because `addCell` builds each cell from the board's record for that
    // position.
    MapCells::place(*_field.board, _level);
    std::vector<FieldConverter::Texts> columns;
    for (int x = 0; x < _field.cells.size(); ++x) {
        addSpawnPoint(x);
        columns.push_back(FieldConverter::getColumnsFromString(_level.map()[x]));
        // The same size bounds columns and rows, so the field is square and the map needs that
        // many entries both ways.
        for (int y = 0; y < _field.cells.size(); ++y) {
            addCell({x, y}, FieldConverter::getElementsFromString(columns[x][y]), colors[{x, y}]);
        }
    }
    // Waits for the loops above, since `addCell` hands over the conveyor parts one by one.
    if (_conveyors.canMove()) {
        _conveyors.initCellsView(&_field, _level.baseObject());
        _conveyors.update(&_field);
    }
    if (FieldFrame* frame = _field.layerFieldFrame) {
        frame->createField(columns);
        frame->drawFrame();
        frame->includeAnimation();
    }
}

void FieldBuilder::addSpawnPoint(int column) {
    const std::string code = MapCells::spawnCode(_level.creationCells().value_or(""), column);
    if (MapCells::isSpawningCode(code)) {
        // The row is one above the top: on a field of 9 the cells have rows 0 to 8 and the spawn
        // point gets row 9. A column without a spawning code gets no spawn point.
        const auto spawnPoint = make<CreationCellMobile>(column, _field.cells.size(), code);
        spawnPoint->setX(column * FieldMobile::config()->cellSizeX);
        _field.layerCells->addChild(spawnPoint);
        _field.creationCells[column] = spawnPoint;
    }
}

void FieldBuilder::addCell(GridPoint position, const FieldConverter::Texts& stack, int color) {
    const std::string conveyorPart = FieldConverter::findConveyorPart(stack);
    const bool isEven = (position.x + position.y) % 2 == 0;
    const BoardRecords::CellShare& record = _field.board->cellShare(position);
    Ref<CellMobile> cell;
    if (conveyorPart.empty()) {
        cell = make<CellMobile>(record, isEven);
    } else {
        cell = make<CellTransporterMobile>(record, isEven);
        _conveyors.addPart(position, conveyorPart);
    }
    const FieldConfig& config = *FieldMobile::config();
    _field.cells.set(position, cell);
    _field.layerCells->addChild(cell);
    cell->moveTo(config.cornerOf(position).x, config.cornerOf(position).y);
    cell->setSize(config.cellSizeX, config.cellSizeY);

    for (const std::string& written : stack) {
        // Looks at the symbol as written, before a random one is resolved, and has to clear the
        // slot before the new element is added.
        makeRoomForSpecialGlass(position, written);
        // Resolved once, so that the field and the hidden object records below all work with the
        // same outcome.
        const std::string symbol = FieldConverter::resolveRandom(written);
        // The conveyor's own symbol has already gone to `_conveyors` and is not an element. The
        // test for an empty part keeps a cell without a conveyor from comparing its symbols with
        // an empty text.
        if (conveyorPart.empty() || symbol != conveyorPart) {
            CreateManager::addElementByMapId(symbol, color, cell);
            _hiddenObjects.addPart(symbol, position, GameConfig::SPECIAL_ROOT_PREF);
            _hiddenObjects.addPart(symbol, position, GameConfig::SPECIAL_ROOT_CLONE_PREF);
        }
    }
}

void FieldBuilder::makeRoomForSpecialGlass(GridPoint position, std::string_view symbol) {
    const auto& glass = _field.glasses[position];
    const bool isSpecial = FieldConverter::isHiddenObjectPart(symbol, GameConfig::SPECIAL_BLOCKER_PREF);
    // A special glass that is already there stays; another kind gives up its slot in the grid.
    if (glass && isSpecial && glass->type() != ChipTypes::SPECIAL_GLASS) {
        _field.glasses.set(position, nullptr);
    }
}

void FieldBuilder::finishCells() {
    // Reads a cell at every point without a null check, so `placeMap` must have filled the grid.
    for (const GridPoint point : _field.cells.points()) {
        _field.addBall(point, _field.balls[point]);
        _field.cells[point]->updateView();
    }
}

void FieldBuilder::linkTeleports() {
    for (const auto& [letter, end] : _field.teleports) {
        end->setPair(_field.teleports.at(end->pairType()));
    }
    // Each cell knows the cell of the other end of what stands on it, once both ends are there.
    for (const auto& [letter, end] : _field.teleports) {
        const Cell::PortalEnd link{end->pair()->cell()->position(), end->displayed()};
        if (end->inner()) {
            end->cell()->setTeleportIn(link);
        } else {
            end->cell()->setTeleportOut(link);
        }
    }
    // Comes after the loops above, because a gap that already holds a map teleport's end is
    // treated differently.
    for (int x = 0; x < _field.cells.size(); ++x) {
        bridgeGaps(x);
    }
}

// Joins the cell under each run of gaps to the cell above it. With cells at rows 0 and 3 and gaps
// at 1 and 2, the search starts at row 1, keeps row 0 as `below`, climbs to row 3 and bridges 3 to
// 0.
void FieldBuilder::bridgeGaps(int column) {
    const auto cellAt = [&](int row) { return _field.cells[{column, row}].get(); };
    const int top = _field.cells.size() - 1;
    for (int row = 1; row <= top; ++row) {
        if (!isGap(cellAt(row)) || cellAt(row)->teleportOut()) {
            continue;
        }
        CellMobile* below = cellAt(row - 1);
        // Stops at the top row at the latest, so a gap that reaches the top has its entrance on
        // the top cell itself.
        while (row < top && isGap(cellAt(row)) && !cellAt(row)->teleportIn()) {
            ++row;
        }
        bridge(cellAt(row), below);
    }
}

void FieldBuilder::bridge(CellMobile* from, CellMobile* to) {
    // The row is written from one: an entrance at column 3, row 5 gives the keys "t36" for the
    // exit and "T36" for the entrance.
    const std::string place = fmt::format("{}{}", from->position().x, from->position().y + 1);
    const auto exit = makeHiddenEnd(to, false, "t" + place);
    const auto entrance = makeHiddenEnd(from, true, "T" + place);
    // Paired by hand, as the pairing loop in `linkTeleports` has already run. The cells' links
    // carry false because neither end is displayed.
    exit->setPair(entrance);
    entrance->setPair(exit);
    to->setTeleportOut({from->position(), false});
    from->setTeleportIn({to->position(), false});
    _field.addTeleport(entrance, entrance->pairType());
    _field.addTeleport(exit, exit->pairType());
}

void FieldBuilder::placeHiddenObjects() {
    placeHiddenObjects(GameConfig::SPECIAL_ROOT_PREF, _hiddenObjects.getTotalRootCount());
    placeHiddenObjects(GameConfig::SPECIAL_ROOT_CLONE_PREF, _hiddenObjects.getTotalRootCloneCount());
    // Emptied only after both kinds are placed, since both read the parts gathered from the map.
    _hiddenObjects.clear();
}

void FieldBuilder::placeHiddenObjects(std::string_view kind, int required) {
    // A kind is skipped only when the map has no part of it and none is required. With no parts
    // but 3 required, the controller is still set up and asked for the missing ones.
    if (!_hiddenObjects.isEmpty(kind) || required != 0) {
        _hiddenObjects.initSpecialRoot(&_field, kind);
        _hiddenObjects.addMissing(required, _level.specialRootGenerationSize(), kind);
    }
}

} // namespace skyrowan
