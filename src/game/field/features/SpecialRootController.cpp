/*
 * Gathers the hidden objects of a level's map, puts a chip on the field for each, and makes up the
 * number that the goal asks for. addPart() collects cells while the map is read, initSpecialRoot()
 * places the objects of one kind, and addMissing() finds room for more of them at random. The
 * count of placed objects belongs to the kind last initialised, so addMissing() for a kind must
 * come before the next kind is initialised. Map objects share their cell lists with their chips,
 * so cells that a chip forgets vanish here too.
 */
#include "game/field/features/SpecialRootController.h"
#include "game/field/match/FieldRules.h"

#include "game/board/BoardRecords.h"
#include "game/board/SpecialRootGenerator.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/features/SpecialRootChip.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldConfig.h"
#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr auto GOAL_KEY = "tsr";
constexpr auto CLONE_GOAL_KEY = "tsrc";
constexpr int DEFAULT_SIZE = 2;

// The first condition with the key decides; a level without one has a goal of 0.
int goalCount(std::string_view key) {
    for (const auto& condition : context().get<FieldRules>().getTasksConditions()) {
        if (condition->conditionKey() == key) {
            return condition->count();
        }
    }
    return 0;
}

/// The cell furthest left, and of those the highest: for a rectangle, its top left corner.
GridPoint anchorOf(const std::vector<GridPoint>& cells) {
    // Needs at least one cell, which placeObject() checks beforehand.
    GridPoint anchor = cells.front();
    for (const GridPoint cell : cells) {
        // Rows count upwards here, so the larger y is the higher cell. Of (2, 3), (3, 3), (2, 4)
        // and (3, 4) it settles on (2, 4).
        if (cell.x <= anchor.x && cell.y >= anchor.y) {
            anchor = cell;
        }
    }
    return anchor;
}

} // namespace

void SpecialRootController::addPart(std::string_view symbol, GridPoint cell, std::string_view kind) {
    if (!FieldConverter::isHiddenObjectPart(symbol, kind)) {
        return;
    }
    // All cells with the same symbol make one object, wherever they lie on the map.
    auto& cells = _parts[std::string(symbol)];
    if (!cells) {
        cells = std::make_shared<std::vector<GridPoint>>();
        _kinds[std::string(symbol)] = kind;
    }
    cells->push_back(cell);
    _isEmpty[std::string(kind)] = false;
}

bool SpecialRootController::isEmpty(std::string_view kind) const {
    // A kind that no part was ever added for counts as empty.
    const auto found = _isEmpty.find(std::string(kind));
    return found == _isEmpty.end() || found->second;
}

int SpecialRootController::getTotalRootCount() const {
    return goalCount(GOAL_KEY);
}

int SpecialRootController::getTotalRootCloneCount() const {
    return goalCount(CLONE_GOAL_KEY);
}

void SpecialRootController::initSpecialRoot(FieldMobile* field, std::string_view kind) {
    _field = field;
    _layer = field->layerSpecialRoot;
    // Starts again for each kind, as addMissing() compares it with the total of one kind.
    _placedCount = 0;
    for (const auto& [id, cells] : _parts) {
        if (_kinds[id] == kind) {
            placeObject(cells, kind);
        }
    }
}

void SpecialRootController::placeObject(const Cells& cells, std::string_view kind) {
    if (cells->empty() || !_layer || !_field) {
        return;
    }
    const Ref<SpecialRootChip> chip = kind == GameConfig::SPECIAL_ROOT_CLONE_PREF
                                          ? Ref<SpecialRootChip>(make<SpecialRootCloneChip>(cells))
                                          : make<SpecialRootChip>(cells);
    // Taken before forgetBare() below, which may shorten the list and so move the anchor.
    const GridPoint anchor = anchorOf(*cells);
    const Point corner = FieldConfig::ofGame()->cornerOf(anchor);
    chip->setPosition(anchor);
    chip->moveTo(corner.x, corner.y);
    _layer->addChild(chip);
    chip->forgetBare(_field->board->glasses());
    ++_placedCount;
}

std::map<std::string, std::vector<GridPoint>> SpecialRootController::allParts() const {
    std::map<std::string, std::vector<GridPoint>> parts;
    for (const auto& [id, cells] : _parts) {
        // Copies the cells, so that the caller's map is cut off from the lists that the chips
        // share.
        parts[id] = *cells;
    }
    return parts;
}

void SpecialRootController::addMissing(int total, int generationSize, std::string_view kind) {
    if (total <= _placedCount || !_field) {
        return;
    }
    // With a total of 5 and 3 objects from the map, 2 are still to be placed.
    const int missing = total - _placedCount;
    const int size = generationSize == 0 ? DEFAULT_SIZE : generationSize;
    if (!SpecialRootGenerator::isSupportedSize(size)) {
        return;
    }
    if (!_generator) {
        _generator = make<SpecialRootGenerator>();
    }
    BooleanCellsMatrix matrix = _generator->getCellsMatrix(_field->board->glasses());
    // Takes out the cells of the map's objects of both kinds, not just of this one.
    _generator->clearUsed(matrix, allParts());
    auto placements = _generator->getRandomPositions(matrix, size, missing);
    if (!placements) {
        // The quick search tries only the lowest free cell of each column, and may miss a place that fits.
        placements = _generator->getAnyPositions(matrix, size, missing);
    }
    // It is all or nothing: if the full number does not fit, no object is added and the shortfall
    // is logged.
    if (!placements) {
        FieldMobile::log("SpecialRootController - addMissing | no room for", missing, "objects of", kind, "error");
        return;
    }
    for (const auto& placement : *placements) {
        for (const GridPoint cell : placement) {
            // The chosen cells are marked as taken before the shuffle, which works on the same
            // matrix.
            matrix.setCell(false, cell.x, cell.y);
        }
    }
    _generator->shuffle(matrix, *placements, size);
    for (const auto& placement : *placements) {
        // Each generated object gets a list of its own. It does not enter _parts, so allParts()
        // and rootPositions() do not report it.
        placeObject(std::make_shared<std::vector<GridPoint>>(placement), kind);
    }
}

// Lets go of the field but keeps the parts and the layer. addMissing() does nothing from here
// until initSpecialRoot() sets a field again.
void SpecialRootController::clear() {
    _field = nullptr;
    _generator = nullptr;
}

void SpecialRootController::destroy() {
    _parts.clear();
    _kinds.clear();
    _isEmpty.clear();
    _rootPositions.reset();
    if (const auto layer = std::exchange(_layer, nullptr)) {
        // Goes from the last child down, because each removal shifts the indices of those behind
        // it.
        for (int index = layer->numChildren() - 1; index >= 0; --index) {
            layer->getChildAt(index)->removeFromParent(true);
        }
        layer->removeFromParent(true);
    }
    _field = nullptr;
    _generator = nullptr;
}

const std::vector<GridPoint>& SpecialRootController::rootPositions() {
    // Gathered on the first call and kept until destroy(). Parts added or cells forgotten after
    // that call do not show, so the moment of the first call matters.
    if (!_rootPositions) {
        _rootPositions.emplace();
        for (const auto& [id, cells] : _parts) {
            _rootPositions->insert(_rootPositions->end(), cells->begin(), cells->end());
        }
    }
    return *_rootPositions;
}

} // namespace skyrowan
