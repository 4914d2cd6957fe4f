#pragma once

#include "engine/core/Object.h"
#include "game/records/levelfiles/Grid.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class FieldMobile;
class Sprite;
class SpecialRootGenerator;

/// Places the objects that are hidden under special glass, from the map and at random; a kind is "sr" or "src".
class SpecialRootController : public Object {
public:
    using Cells = std::shared_ptr<std::vector<GridPoint>>;

    /// Notes the cell when the symbol is a part of that kind.
    void addPart(std::string_view symbol, GridPoint cell, std::string_view kind);
    bool isEmpty(std::string_view kind) const;
    /// The goals' counts of "tsr" and "tsrc"; 0 without such a goal.
    int getTotalRootCount() const;
    int getTotalRootCloneCount() const;
    /// Places the map's objects of the kind.
    void initSpecialRoot(FieldMobile* field, std::string_view kind);
    /// Places at random the objects that the goal asks for beyond the map's.
    void addMissing(int total, int generationSize, std::string_view kind);
    /// Lets go of the field's grids after the set-up.
    void clear();
    void destroy();

    /// The map's cells that were still covered when this was first asked.
    const std::vector<GridPoint>& rootPositions();

private:
    void placeObject(const Cells& cells, std::string_view kind);
    std::map<std::string, std::vector<GridPoint>> allParts() const;

    std::map<std::string, Cells> _parts;
    std::map<std::string, std::string> _kinds;
    std::map<std::string, bool> _isEmpty;
    int _placedCount = 0;
    FieldMobile* _field = nullptr;
    Ref<Sprite> _layer;
    Ref<SpecialRootGenerator> _generator;
    std::optional<std::vector<GridPoint>> _rootPositions;
};

} // namespace skyrowan
