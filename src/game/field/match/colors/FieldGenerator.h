#pragma once

#include "game/field/model/GVars.h"
#include "game/field/model/LevelInfo.h"
#include "game/field/model/map/Grid.h"

namespace skyrowan {

/// Chooses the colours that a field starts with.
// TODO(match): random colours that heed the map; this is a fixed pattern without lines.
class FieldGenerator {
public:
    static Grid<int> generateField(int /*key*/, const std::vector<std::string>& columns) {
        Grid<int> colors(static_cast<int>(columns.size()));
        for (const GridPoint cell : colors.points()) {
            colors.set(cell, 1 + (cell.x / 2 + cell.y) % GVars::currentLevel()->ballsCount());
        }
        return colors;
    }
};

} // namespace skyrowan
