/*
 * Draws a border around the playable cells and strings its lights into loops. createField() turns
 * the level's columns into a grid of playable cells, drawFrame() lays the pieces cell by cell and
 * then sorts the straight ones into loops, and includeAnimation() passes these on, so the three
 * must run in that order. Pieces are a third of a cell wide and centred on a lattice of that step,
 * which lets the lights find their neighbours by slot. The helper at the end needs no frame: it
 * reads the current level's map and walks the outline itself.
 */
#include "game/field/features/FieldFrame.h"

#include "engine/display/Image.h"
#include "game/field/effects/LightAnimation.h"
#include "game/field/model/FieldConfig.h"
#include "game/records/levelfiles/FieldConverter.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/SubTexturesConfig.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr int PIECES_PER_CELL = 3;

// The four cells that meet at a point.
constexpr unsigned UPPER_LEFT = 1;
// Each cell has its own bit, so that the playable cells around a point add up to one number from 0
// to 15.
constexpr unsigned UPPER_RIGHT = 2;
constexpr unsigned LOWER_LEFT = 4;
constexpr unsigned LOWER_RIGHT = 8;
constexpr unsigned ALL_FOUR = 15;

/// The piece on a point, by which cells around it are playable; the owner is the cell that draws it.
constexpr struct {
    // The whole set must match, not just some of its bits. A point amid four playable cells has no
    // entry and so gets no piece, while two cells that touch only by their corners have two
    // entries, one drawn by each. An owner in the lower row is asked only when the cell above it
    // is not playable, so an entry with such an owner must leave that upper cell out.
    unsigned playable;
    unsigned owner;
    FieldFrame::Kind kind;
    bool isMirrored;
} CORNERS[] = {
    {LOWER_RIGHT, LOWER_RIGHT, FieldFrame::OUTER_TOP_COLOR, false},
    {LOWER_LEFT, LOWER_LEFT, FieldFrame::OUTER_TOP_COLOR, true},
    {UPPER_RIGHT, UPPER_RIGHT, FieldFrame::OUTER_BOTTOM_COLOR, false},
    {UPPER_LEFT, UPPER_LEFT, FieldFrame::OUTER_BOTTOM_COLOR, true},
    {LOWER_LEFT | LOWER_RIGHT, LOWER_RIGHT, FieldFrame::TOP_COLOR, false},
    {UPPER_LEFT | UPPER_RIGHT, UPPER_RIGHT, FieldFrame::BOTTOM_COLOR, false},
    {UPPER_LEFT | LOWER_LEFT, UPPER_LEFT, FieldFrame::BORDER_COLOR, true},
    {UPPER_RIGHT | LOWER_RIGHT, UPPER_RIGHT, FieldFrame::BORDER_COLOR, false},
    {ALL_FOUR ^ UPPER_LEFT, UPPER_RIGHT, FieldFrame::INNER_BOTTOM_COLOR, false},
    {ALL_FOUR ^ UPPER_RIGHT, UPPER_LEFT, FieldFrame::INNER_BOTTOM_COLOR, true},
    {ALL_FOUR ^ LOWER_LEFT, UPPER_RIGHT, FieldFrame::INNER_TOP_COLOR, false},
    {ALL_FOUR ^ LOWER_RIGHT, UPPER_LEFT, FieldFrame::INNER_TOP_COLOR, true},
    {UPPER_LEFT | LOWER_RIGHT, UPPER_LEFT, FieldFrame::INNER_BOTTOM_COLOR, true},
    {UPPER_LEFT | LOWER_RIGHT, LOWER_RIGHT, FieldFrame::INNER_TOP_COLOR, false},
    {UPPER_RIGHT | LOWER_LEFT, UPPER_RIGHT, FieldFrame::INNER_TOP_COLOR, true},
    {UPPER_RIGHT | LOWER_LEFT, LOWER_LEFT, FieldFrame::INNER_BOTTOM_COLOR, false},
};

// One such symbol anywhere in a cell's stack makes the cell unplayable.
bool isHole(std::string_view symbol) {
    return symbol == GameConfig::MAP_WHOLE || symbol == GameConfig::MAP_WHOLE_BLOCKING ||
           symbol == GameConfig::MAP_WHOLE_SPAWN;
}

/// With rows from the top.
Grid<bool> playableCells(const std::vector<FieldConverter::Texts>& columns) {
    Grid<bool> playable(FieldConfig::ofGame()->fieldSize);
    for (const GridPoint cell : playable.points()) {
        // Columns and cells that the map lacks are left unset, and those beyond the field's size
        // are not read.
        if (cell.x < std::ssize(columns) && cell.y < std::ssize(columns[cell.x])) {
            const auto stack = FieldConverter::getElementsFromString(columns[cell.x][cell.y]);
            // The map counts rows from the bottom and this grid from the top: in a field of 9, row
            // 0 becomes row 8. An empty stack counts as playable.
            playable.set({cell.x, playable.size() - 1 - cell.y}, std::ranges::none_of(stack, isHole));
        }
    }
    return playable;
}

Ref<Image> centredImage(const std::string& textureName) {
    const auto texture = DisplayManager::getTexture(textureName);
    const auto image = texture ? make<Image>(texture) : nullptr;
    if (image) {
        image->alignPivot();
    }
    return image;
}

/// The cell in front of a grid point, on the walker's right.
GridPoint aheadRight(GridPoint point, GridPoint heading) {
    // The grid point is a corner where four cells meet, and cell (x, y) lies to its lower right.
    // Walking up from (3, 3), the cell ahead on the right is (3, 2); walking left, it is (2, 2).
    return {point.x - (heading.x < 0 || heading.y > 0), point.y - (heading.x < 0 || heading.y < 0)};
}

} // namespace

void FieldFrameSegment::construct(int kind) {
    Sprite::construct();
    _kind = kind;
    // Without a texture the segment stays empty, and addPiece() then leaves its size alone.
    if (const auto image = centredImage(SubTexturesConfig::CELL_FRAME_PREFIX + std::to_string(kind))) {
        addChild(image);
    }
}

void FieldFrameSegment::setLightPosition() {
    // Measured before the light becomes a child, since the light would count towards the width.
    const double reach = width() / 2;
    if (_light || !(_light = centredImage(SubTexturesConfig::CELL_FRAME_LIGHT))) {
        return;
    }
    _light->setScale(LIGHT_SIZE);
    _light->setVisible(false);
    if (_kind == FieldFrame::BORDER_COLOR) {
        // The light sits on the outer side. A right-hand piece is mirrored by a negative scale,
        // which carries its light over to the right as well.
        _light->setX(-reach);
    } else if (_kind == FieldFrame::TOP_COLOR || _kind == FieldFrame::BOTTOM_COLOR) {
        _light->setY(_kind == FieldFrame::TOP_COLOR ? -reach : reach);
    } else {
        return;
    }
    addChild(_light);
}

void FieldFrameSegment::setTurn(bool on) {
    if (_light) {
        _light->setVisible(on);
    }
}

void FieldLights::init() {
    // Straight neighbours come before diagonal ones, so that a run is followed to its end before
    // the walk cuts a corner. The diagonals are needed because bent corner pieces are not in the
    // list and leave a gap.
    static constexpr GridPoint NEIGHBOURS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const double side = FieldConfig::ofGame()->cellSizeX / PIECES_PER_CELL;
    // Both ends of the lattice carry pieces, hence the extra slot: a field of 9 cells needs slots
    // 0 to 27.
    Grid<Ref<FieldFrameSegment>> slots(FieldConfig::ofGame()->fieldSize * PIECES_PER_CELL + 1);
    for (const auto& piece : _pieces) {
        piece->setLightPosition();
        slots.set({toInt32(piece->pX() / side), toInt32(piece->pY() / side)}, piece);
    }
    for (GridPoint slot : slots.points()) {
        Pieces loop;
        while (slots[slot]) {
            loop.push_back(slots[slot]);
            // Emptying the slot keeps a piece from entering a second loop and lets the walk come
            // to an end.
            slots.set(slot, nullptr);
            const auto* next =
                std::ranges::find_if(NEIGHBOURS, [&](GridPoint offset) { return slots[slot + offset] != nullptr; });
            // With no neighbour left the slot stays the same and is now empty, which ends the
            // loop.
            slot = next == std::end(NEIGHBOURS) ? slot : slot + *next;
        }
        if (!loop.empty()) {
            _loops.push_back(std::move(loop));
        }
    }
}

void FieldLights::destroy() {
    for (const auto& piece : std::exchange(_pieces, {})) {
        piece->removeFromParent(true);
    }
    _loops.clear();
}

void FieldFrame::dispose() {
    // This removes only the straight pieces; the corners are still children and are left to the
    // base class.
    _lights.destroy();
    _patterns.clear();
    _substrates.clear();
    _playable = {};
    Sprite::dispose();
}

void FieldFrame::createField(const std::vector<std::vector<std::string>>& columns) {
    // No columns leave the grid as it was; if it was never filled, drawFrame() draws nothing.
    if (!columns.empty()) {
        _cellSize = FieldConfig::ofGame()->cellSizeX;
        _playable = playableCells(columns);
    }
}

void FieldFrame::drawFrame() {
    if (_playable.size() == 0) {
        return;
    }
    for (int row = 0; row < _playable.size(); ++row) {
        for (int column = 0; column < _playable.size(); ++column) {
            if (_playable[{column, row}]) {
                drawCell(column, row);
            }
        }
    }
    setTouchable(false);
    // The lights get a copy of the list but share the segments, so they can be sorted only after
    // all cells are drawn.
    _lights = FieldLights(_patterns);
    _lights.init();
}

void FieldFrame::drawCell(int column, int row) {
    const Rectangle cell{column * _cellSize, row * _cellSize, _cellSize, _cellSize};
    const auto substrate = make<Quad>(_cellSize, _cellSize, 0x000000);
    substrate->moveTo(cell.x, cell.y);
    substrate->setVisible(_substrateVisible);
    addChild(_substrates.emplace_back(substrate));

    // Half a piece. In a cell of 60 a piece is 20 wide and the two on an edge cover 10 to 50; the
    // pieces on the grid points, centred there, fill the 10 left at either end.
    const double inset = _cellSize / (2 * PIECES_PER_CELL);
    const auto drawEdge = [&](Point start, Point direction, Kind kind, bool isMirrored = false) {
        addPiece(start + direction * inset, kind, isMirrored);
        addPiece(start + direction * std::floor(_cellSize / 2), kind, isMirrored);
    };
    // At the border of the field this asks for column -1 and relies on the grid answering false
    // there.
    if (!_playable[{column - 1, row}]) {
        drawEdge({cell.left() - inset, cell.top()}, {0, 1}, BORDER_COLOR);
    }
    if (!_playable[{column + 1, row}]) {
        drawEdge({cell.right() - inset, cell.top()}, {0, 1}, BORDER_COLOR, true);
    }
    if (!_playable[{column, row - 1}]) {
        drawEdge({cell.left(), cell.top() - inset}, {1, 0}, TOP_COLOR);
        // The upper points are needed only here: with a playable cell above, that cell draws them
        // as its own lower points.
        drawCorner({column, row}, LOWER_RIGHT);
        drawCorner({column + 1, row}, LOWER_LEFT);
    }
    if (!_playable[{column, row + 1}]) {
        drawEdge({cell.left(), cell.bottom() - inset}, {1, 0}, BOTTOM_COLOR);
    }
    drawCorner({column, row + 1}, UPPER_RIGHT);
    drawCorner({column + 1, row + 1}, UPPER_LEFT);
}

void FieldFrame::drawCorner(GridPoint point, unsigned owner) {
    const auto flag = [&](GridPoint offset, unsigned cell) { return _playable[point + offset] ? cell : 0; };
    const unsigned playable =
        flag({-1, -1}, UPPER_LEFT) | flag({0, -1}, UPPER_RIGHT) | flag({-1, 0}, LOWER_LEFT) | flag({0, 0}, LOWER_RIGHT);
    const double inset = _cellSize / (2 * PIECES_PER_CELL);
    for (const auto& corner : CORNERS) {
        if (corner.playable == playable && corner.owner == owner) {
            addPiece({point.x * _cellSize - inset, point.y * _cellSize - inset}, corner.kind, corner.isMirrored);
        }
    }
}

void FieldFrame::addPiece(Point corner, Kind kind, bool isMirrored) {
    const double side = _cellSize / PIECES_PER_CELL;
    const double half = std::floor(side / 2);
    const auto piece = make<FieldFrameSegment>(kind);
    if (piece->numChildren() > 0) {
        piece->setSize(side, side);
    }
    // Whole coordinates for the centre, since the segment's image is pivoted there.
    piece->moveTo(std::trunc(corner.x + half), std::trunc(corner.y + half));
    if (isMirrored) {
        // Must follow setSize(), so that the size is already in the scale that is flipped.
        piece->setScaleX(-piece->scaleX());
    }
    // Puts the piece beneath everything drawn so far, the substrates included.
    addChildAt(piece, 0);
    if (kind == TOP_COLOR || kind == BORDER_COLOR || kind == BOTTOM_COLOR) {
        _patterns.push_back(piece);
    }
}

void FieldFrame::includeAnimation() {
    for (const auto& loop : _lights.loops()) {
        LightAnimation::ofLevel().addLoop({loop.begin(), loop.end()});
    }
}

void FieldFrame::setSubstrateVisible(bool visible) {
    // Kept for cells drawn later, which take their visibility from it.
    _substrateVisible = visible;
    for (const auto& substrate : _substrates) {
        substrate->setVisible(visible);
    }
}

std::vector<Point> FieldFrameHelper::getCornerPoints() {
    if (!context().flags().currentLevel) {
        return {};
    }
    std::vector<FieldConverter::Texts> columns;
    std::ranges::transform(context().flags().currentLevel->map(), std::back_inserter(columns),
                           FieldConverter::getColumnsFromString);
    const Grid<bool> playable = playableCells(columns);
    std::optional<GridPoint> start;
    for (const GridPoint cell : playable.points()) {
        // Once a column has given a start, only later cells of that column may replace it; this
        // finds the leftmost column as long as points() goes column by column.
        if (playable[cell] && (!start || start->x == cell.x)) {
            start = {cell.x, cell.y + 1};
        }
    }
    if (!start) {
        return {};
    }

    // Along the cells' edges, with the field on the right hand.
    const FieldConfig& config = *FieldConfig::ofGame();
    std::vector<Point> corners;
    GridPoint point = *start;
    // The cell ahead on the right is then the one left of the start cell. When that is not
    // playable, the first pass turns upwards and records the start as a corner.
    GridPoint heading{-1, 0};
    do {
        const GridPoint before = heading;
        const GridPoint left{heading.y, -heading.x};
        // Turns right where the cell ahead on the right is missing, left where both cells ahead
        // are playable, and goes straight on otherwise. Cells that touch only by a corner are thus
        // not joined.
        if (!playable[aheadRight(point, heading)]) {
            heading = {-heading.y, heading.x};
        } else if (playable[aheadRight(point, left)]) {
            heading = left;
        }
        // Only turns are recorded. A single cell (0, 0) of size 60 gives (0, 60), (0, 0), (60, 0)
        // and (60, 60).
        if (heading != before) {
            corners.push_back({point.x * config.cellSizeX, point.y * config.cellSizeY});
        }
        point = point + heading;
    } while (point != *start);
    return corners;
}

} // namespace skyrowan
