/*
 * Hangs a thread image from the top of a column and keeps its lower end on a bone of the spider. A
 * change of column moves the hanging point or removes the thread, and a move within the column
 * only changes its visibility. While the image exists, the object sits on the main clock, and each
 * tick stretches and turns the image anew.
 */
#include "game/field/chips/view/SpiderWeb.h"

#include "engine/display/Image.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/chips/view/BallGingermanAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr double PLAIN_THREAD_WIDTH = 3;

/// The highest row that is no hole; -1 when there is none.
int topRowOf(int column) {
    const FieldMobile* field = context().level().field;
    for (int row = field ? field->cells.size() - 1 : -1; row >= 0; --row) {
        if (const auto& cell = field->cells[{column, row}]; cell && !cell->isWhole()) {
            return row;
        }
    }
    return -1;
}

/// In the field's foreground.
std::optional<Point> topPointOf(int column) {
    const int row = topRowOf(column);
    const auto cell = row < 0 ? std::nullopt : context().level().field->getCellBounds(column, row);
    if (!cell) {
        return std::nullopt;
    }
    return context().level().field->layerForeground->globalToLocal({cell->x + std::floor(cell->width / 2), cell->y});
}

} // namespace

void SpiderWeb::construct(BallGingermanAnimation* spider, GridPoint cell) {
    _spider = spider;
    updateSpiderPosition(cell);
}

void SpiderWeb::remove() {
    removeView();
    _spider.reset();
}

void SpiderWeb::updateSpiderPosition(GridPoint cell) {
    if (!_cell || _cell->x != cell.x) {
        hangInColumn(cell.x);
    }
    if (_view) {
        // With the top row at 8, a spider in row 5 shows its thread and one in row 8 hides it.
        _view->setVisible(topRowOf(cell.x) > cell.y);
    }
    // Stored last, because `removeView` inside `hangInColumn` clears it.
    _cell = cell;
}

void SpiderWeb::hangInColumn(int column) {
    const auto top = topPointOf(column);
    if (!top || !_spider) {
        removeView();
        return;
    }
    if (!_view) {
        createView();
    }
    _view->moveTo(top->x, top->y);
    // Fits the thread at once rather than at the next tick.
    advanceTime(0);
}

void SpiderWeb::advanceTime(double /*seconds*/) {
    const IBoneAnimation* body = _spider && _view && _view->parent() ? _spider->animation() : nullptr;
    const auto bone = body ? body->getBonePosition(_spider->anchorName()) : std::nullopt;
    if (!bone) {
        return;
    }
    const Point reach = body->localToSpace(*bone, _view->parent()) - Point{_view->x(), _view->y()};
    // Upright first, because a height is measured in the parent's space.
    _view->setRotation(0);
    _view->setHeight(reach.length());
    // An unturned image points down, hence the quarter turn taken off. A reach of (30, 40) gives
    // height 50 and about 53 - 90 = -37 degrees, in radians.
    _view->setRotation(std::atan2(reach.y, reach.x) - PI / 2);
}

void SpiderWeb::createView() {
    Ref<Texture> texture = DisplayManager::getTexture(_spider->additionalTextureName());
    if (!texture) {
        texture = ImageManagerMobile::getEmptyTexture(PLAIN_THREAD_WIDTH / DisplayManager::scaleFactor(),
                                                      FieldMobile::config()->cellSizeY);
    }
    _view = make<Image>(texture);
    // With the pivot at the top centre, turning and stretching leave the hanging point in place.
    _view->alignPivot(Align::CENTER, Align::TOP);
    _view->setTouchable(false);
    context().level().field->layerForeground->addChild(_view);
    Clock::main().add(this);
}

void SpiderWeb::removeView() {
    if (const auto view = std::exchange(_view, nullptr)) {
        view->removeFromParent(true);
    }
    _cell.reset();
    Clock::main().remove(this);
}

} // namespace skyrowan
