#pragma once

#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levelfiles/Grid.h"

#include <string>
#include <string_view>

namespace skyrowan {

class CellMobile;
class FieldMobile;
class LevelInfo;
class SpecialRootController;
class TeleportMobile;
class TransporterController;

/// Lays a level's map out on a new field; it lives only while `FieldMobile::generateField` runs.
class FieldBuilder {
public:
    FieldBuilder(FieldMobile& field, const LevelInfo& level, TransporterController& conveyors,
                 SpecialRootController& hiddenObjects)
        : _field(field), _level(level), _conveyors(conveyors), _hiddenObjects(hiddenObjects) {}

    /// Spawn points, cells, all that stands on them, the conveyors and the frame.
    void placeMap(const Grid<int>& colors);
    void finishCells();
    /// Pairs the map's teleports, and bridges its gaps with hidden ones.
    void linkTeleports();
    /// Needs the level's goals.
    void placeHiddenObjects();

private:
    void addSpawnPoint(int column);
    void addCell(GridPoint position, const FieldConverter::Texts& stack, int color);
    void makeRoomForSpecialGlass(GridPoint position, std::string_view symbol);
    void bridgeGaps(int column);
    void bridge(CellMobile* from, CellMobile* to);
    void placeHiddenObjects(std::string_view kind, int required);

    FieldMobile& _field;
    const LevelInfo& _level;
    TransporterController& _conveyors;
    SpecialRootController& _hiddenObjects;
};

} // namespace skyrowan
