/*
 * Draws a cell and answers questions about it from the board's records, with the rules themselves
 * left to `Gravity` and `ChipTypes`. Every cell of a level reads through one shared field
 * reference, which `initialize` sets and `destroy` clears; outside that span the answers come from
 * empty grids. A cell that lets chips out also owns an arrow and a decoration on the field's
 * foreground, and the end of the decoration's squash is what sends the chips flying.
 */
#include "game/field/model/CellMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "game/board/Gravity.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldConfig.h"
#include "game/session/Context.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/SubTexturesConfig.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr double EXIT_SQUASH_SECONDS = 0.4;
constexpr double EXIT_SQUASH_SCALE = 0.7;

/// The field whose grids the level's cells answer from.
struct CellsField {
    Ref<FieldMobile> field;
};

/// The outline's corner as the game's first field measured it.
struct OutlineCorner {
    double height = 0;
    double width = 0;
};

Ref<Image> addToForeground(const char* texture) {
    const auto image = ImageManagerMobile::createImage(texture);
    // The image lies over the field, so it must not take touches meant for what is below.
    image->setTouchable(false);
    context().level().field->layerForeground->addChild(image);
    return image;
}

} // namespace

void CellMobile::initialize() {
    // Copies the level's field as it is now, so the field must be in place before this call.
    context().level().one<CellsField>().field = context().level().field;
}

void CellMobile::destroy() {
    context().level().one<CellsField>().field.reset();
}

double CellMobile::horizontalStrokeHeight() {
    return context().one<OutlineCorner>().height;
}

double CellMobile::verticalStrokeWidth() {
    return context().one<OutlineCorner>().width;
}

const FieldGrids& CellMobile::grids() {
    static const FieldGrids none{};
    const Ref<FieldMobile>& field = context().level().one<CellsField>().field;
    return field ? *field : none;
}

const std::shared_ptr<BoardRecords>& CellMobile::board() {
    static const auto none = std::make_shared<BoardRecords>();
    const auto& board = grids().board;
    // The same holds for a field that has no board yet: lookups go to empty records instead of a
    // null pointer.
    return board ? board : none;
}

void CellMobile::construct(BoardRecords::CellShare cell, bool pairView) {
    Sprite::construct();
    _cell = std::move(cell);
    addChild(ImageManagerMobile::createImage(pairView ? SubTexturesConfig::CELL_BASE_TEXTURE
                                                      : SubTexturesConfig::CELL_LIGHT_TEXTURE));
    setTouchable(false);
}

void CellMobile::dispose() {
    // Both images hang on the foreground layer, not on this cell, so disposing of the cell would
    // leave them there. They are created together, so one test covers both.
    if (_dropDecoration) {
        _dropArrow->removeFromParent(true);
        _dropDecoration->removeFromParent(true);
    }
    Sprite::dispose();
}

void CellMobile::updateView() {
    if (isWhole()) {
        // A hole is hidden and never measured. Otherwise a height of 0 means that no outer corner
        // has been seen yet, and the first one found sets the size for the whole game.
        setVisible(false);
    } else if (OutlineCorner& measured = context().one<OutlineCorner>(); measured.height == 0 && isOuterCorner()) {
        const auto corner = ImageManagerMobile::createImage(SubTexturesConfig::CELL_CORNER_OUTER_TEXTURE);
        measured.height = corner->height();
        measured.width = corner->width();
    }
}

bool CellMobile::isOuterCorner() const {
    const BoardRecords& records = *board();
    const auto isOutside = [&](GridPoint offset) {
        const GridPoint neighbour = _cell->position + offset;
        return !records.cell(neighbour) || Gravity::isHole(records.blocker(neighbour));
    };
    constexpr GridPoint CORNERS[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    return std::ranges::any_of(CORNERS, [&](GridPoint corner) {
        // A corner is an outer one only if both sides and the diagonal are outside: for {-1, 1}
        // these are {-1, 0}, {-1, 1} and {0, 1}. A missing cell and a hole count alike.
        return isOutside({corner.x, 0}) && isOutside(corner) && isOutside({0, corner.y});
    });
}

Point CellMobile::centerPoint() const {
    return Point{x(), y()} + FieldConfig::ofGame()->halfCell();
}

Ref<BallMobile> CellMobile::ball() const {
    return grids().balls[_cell->position];
}

bool CellMobile::holdsBall() const {
    return board()->ball(_cell->position) != nullptr;
}

Ref<BallMobile> CellMobile::pretendent() const {
    // A claimed cell whose ball has gone gives null, in line with `isClaimed`.
    return _cell->claimed ? grids().balls[_cell->position] : nullptr;
}

bool CellMobile::isClaimed() const {
    return _cell->claimed && board()->ball(_cell->position) != nullptr;
}

bool CellMobile::isWhole() const {
    return Gravity::isHole(board()->blocker(_cell->position));
}

bool CellMobile::isBlocked() const {
    const BoardRecords& records = *board();
    const GridPoint at = _cell->position;
    return Gravity::blocks(records.blocker(at), records.ball(at), records.marker(at) != nullptr);
}

bool CellMobile::isSwapBlocked() const {
    const Chip* blocker = board()->blocker(_cell->position);
    // Either reason is enough: a blocker of a kind that stops swaps, or a marker or blocked ball
    // that holds the cell.
    return (blocker && ChipTypes::isBlockerBlockedSwapCell(blocker->type)) || isHeldInPlace();
}

bool CellMobile::isHeldInPlace() const {
    const BoardRecords& records = *board();
    const Chip* ball = records.ball(_cell->position);
    return records.marker(_cell->position) || (ball && ball->blocked);
}

bool CellMobile::isFree() const {
    // An empty cell can still be blocked, by a blocker or a marker, so both tests are needed.
    return !board()->ball(_cell->position) && !isBlocked();
}

bool CellMobile::accessible() const {
    return Gravity::accessible(BoardRecords::Reader(board()), _cell->position);
}

void CellMobile::showDropExit() {
    if (!removeCell() || _dropDecoration) {
        return;
    }
    // Rounds the margin down to whole units: a view of 25 in a cell of 60 gets 17, not 17.5.
    const auto centredX = [this](const DisplayObject& view) { return x() + std::floor((width() - view.width()) / 2); };
    _dropArrow = addToForeground(SubTexturesConfig::CELL_DROP_REMOVE_MARKER_TEXTURE);
    _dropArrow->moveTo(centredX(*_dropArrow), y() + height());

    _dropDecoration = addToForeground(SubTexturesConfig::CELL_DROP_REMOVE_MARKER_DECORATION_TEXTURE);
    _dropDecoration->setWidth(FieldConfig::ofGame()->cellSizeX);
    _dropDecorationScale = _dropDecoration->scaleX();
    // Repeats the horizontal scale that the new width gave, to keep the proportions. The stored
    // value is also the size to which the squash returns.
    _dropDecoration->setScaleY(_dropDecorationScale);
    _dropDecoration->alignPivot(Align::LEFT, Align::BOTTOM);
    // The pivot is at the bottom, so the image's own height is added to hang it below the cell:
    // with the cell's lower edge at 300 and a height of 20, it is placed at 320 and covers 300 to
    // 320.
    _dropDecoration->moveTo(centredX(*_dropDecoration), y() + height() + _dropDecoration->height());
}

void CellMobile::animateDropArrowDecoration() {
    // Without a decoration there is no squash, and so no `flyChips` from this cell.
    if (!_dropDecoration) {
        return;
    }
    Clock& clock = context().level().field->animationClock();
    // Two runs with the second reversed go down and back in 0.8 seconds; a scale of 0.5 dips to
    // 0.35. The completion comes after both.
    clock.tween(_dropDecoration, EXIT_SQUASH_SECONDS)
        .animate("scaleY", EXIT_SQUASH_SCALE * _dropDecorationScale)
        .setRepeatCount(2)
        .setReverse(true)
        .setOnComplete(callback(this, &CellMobile::onDropExitSquashed));
}

void CellMobile::onDropExitSquashed() {
    // Sets the exact scale again before the chips leave, so that repeated squashes cannot build up
    // an error.
    _dropDecoration->setScaleY(_dropDecorationScale);
    context().level().field->flyChips();
}

} // namespace skyrowan
