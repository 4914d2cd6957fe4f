#pragma once

#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

/// Chooses the colours that a field starts with, from the level's random (`LevelSession::rand`), so that no line stands
/// ready.
class FieldGenerator {
public:
    /// The symbols of each cell.
    using Stacks = Grid<FieldConverter::Texts>;

    FieldGenerator() = delete;

    /// A colour for every cell. A map whose own colours force a line gets it, and it blows at the start.
    static Grid<int> generateField(int key, const std::vector<std::string>& columns);
    /// Never the excluded one, unless there is no other.
    static int getRandomColor(int excludedColor = 0);
    /// The colours that the map fixes; 0 elsewhere.
    static Grid<int> getPresetedBalls(const Stacks& stacks);
    /// Which cells take part in matches.
    static Grid<bool> getCombinatedMatrix(const Stacks& stacks);
};

} // namespace skyrowan
