/*
 * One jigsaw piece: its data, its view, links to its four neighbours and the geometry that tells
 * when sides meet and how far to move. It passes touches on through callbacks and leaves the
 * decisions to the field and the groups. Being joined is not stored as a flag but follows from two
 * neighbours sharing a group. The places it returns to are kept separately for portrait and
 * landscape.
 */
#include "game/puzzle/JPPiece.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// Where a piece's middle lies off the screen, the points of a grid of that many steps each way over the piece are
/// tried as a finger would try the part that shows.
constexpr int COVER_PROBES = 4;

} // namespace

void JPPiece::construct(const JPPieceData& data) {
    _data = data;
    _view = make<JPPieceView>(this, data);
}

void JPPiece::cut(JPTemplate* shape, Image* picture, double cellWidth, double cellHeight) {
    if (_view) {
        _view->cut(shape, picture, cellWidth, cellHeight);
    }
}

void JPPiece::onTouchBegan() {
    onTouchBeganCallback(this);
}

void JPPiece::onMoved(Point movement) {
    onMovedCallback(this, movement);
}

void JPPiece::onTouchEnded() {
    onTouchEndedCallback(this);
}

// The view stops taking touches before the event goes out, so listeners meet a piece that can no
// longer be dragged.
void JPPiece::onLocked() {
    if (_view) {
        _view->disable();
    }
    context().bus().dispatch(GameEvents::JIGSAW_PIECE_BINDED, Value(Ref<Object>(this)));
}

// Links both ways, so one call per pair is enough. Null leaves this side without a neighbour.
void JPPiece::setTopNeighbour(JPPiece* piece) {
    _top = piece;
    if (piece) {
        piece->setBottomNeighbour(this);
    }
}

void JPPiece::setLeftNeighbour(JPPiece* piece) {
    _left = piece;
    if (piece) {
        piece->setRightNeighbour(this);
    }
}

bool JPPiece::isNeighbour(const JPPiece* piece) const {
    return piece && (piece == _top.get() || piece == _right.get() || piece == _bottom.get() || piece == _left.get());
}

// A side without a neighbour makes an edge piece, so the answer holds only once all links are set.
// In a full grid of 3 by 3 only the middle piece is none.
bool JPPiece::isEdgePiece() const {
    return !_top || !_right || !_bottom || !_left;
}

// A missing neighbour counts as linked, since nothing can be joined on that side. Two pieces that
// both have no group are not linked.
bool JPPiece::isLinkedWithNeighbour(const JPPiece* piece) const {
    return !piece || (piece->group() && piece->group() == group());
}

// False once every side is joined or on the border, which spares inner pieces the collider tests.
bool JPPiece::isIntersectable() const {
    return !(isLinkedWithNeighbour(_top.get()) && isLinkedWithNeighbour(_right.get()) &&
             isLinkedWithNeighbour(_bottom.get()) && isLinkedWithNeighbour(_left.get()));
}

// Compares facing sides only, such as this top with the other's bottom, so pieces that merely
// overlap elsewhere do not join.
bool JPPiece::isIntersectsWithNeighbour(const JPPiece* piece) const {
    if (!_view || !isIntersectable() || !isNeighbour(piece) || isLinkedWithNeighbour(piece) || !piece->view()) {
        return false;
    }
    const JPPieceView& other = *piece->view();
    if (piece == _top.get()) {
        return _view->topCollider().intersects(other.bottomCollider());
    }
    if (piece == _right.get()) {
        return _view->rightCollider().intersects(other.leftCollider());
    }
    if (piece == _bottom.get()) {
        return _view->bottomCollider().intersects(other.topCollider());
    }
    // The left side needs no test of its own: `isNeighbour` has passed and the other three are
    // ruled out.
    return _view->leftCollider().intersects(other.rightCollider());
}

bool JPPiece::isIntersectsWithBoard() const {
    return _view && _boardCollider && _view->centerCollider().intersects(*_boardCollider);
}

// The move that puts this piece exactly beside its neighbour. With a right neighbour at x 100 and
// a width of 40 the target is 60, so from 55 the delta is 5. It uses this piece's own size, which
// relies on all cells being equal, and is empty for a piece that is no neighbour.
std::optional<Point> JPPiece::deltaToNeighbour(const JPPiece* piece) const {
    if (!_view || !isNeighbour(piece) || !piece->view()) {
        return std::nullopt;
    }
    const JPPieceView& other = *piece->view();
    const double w = _view->width();
    const double h = _view->height();
    Point target{other.x(), other.y()};
    if (piece == _top.get()) {
        target.y += h;
    } else if (piece == _right.get()) {
        target.x -= w;
    } else if (piece == _bottom.get()) {
        target.y -= h;
    } else {
        target.x += w;
    }
    return Point{target.x - _view->x(), target.y - _view->y()};
}

// Moves this view alone; other pieces of its group stay where they are.
void JPPiece::attachToNeighbour(const JPPiece* piece) {
    if (const auto delta = deltaToNeighbour(piece)) {
        _view->moveTo(_view->x() + delta->x, _view->y() + delta->y);
    }
}

// A missing view or target gives a zero move, so the caller cannot tell it from a piece already in
// place.
Point JPPiece::deltaToTargetBoardPosition() const {
    if (!_view || !_targetBoardPosition) {
        return {};
    }
    return {_targetBoardPosition->x - _view->x(), _targetBoardPosition->y - _view->y()};
}

Point JPPiece::deltaToInitialPosition() const {
    const auto& place = initialPosition();
    if (!_view || !place) {
        return {};
    }
    return {place->x - _view->x(), place->y - _view->y()};
}

const std::optional<Point>& JPPiece::initialPosition() const {
    return DisplayManager::isLandscapeOrientation() ? initialPositionLandscape : initialPositionPortrait;
}

// Writes the place for the current orientation only; the other one keeps its value.
void JPPiece::setInitialPosition(std::optional<Point> position) {
    (DisplayManager::isLandscapeOrientation() ? initialPositionLandscape : initialPositionPortrait) = position;
}

void JPPiece::setIndex(int index) {
    if (_view && _view->parent()) {
        _view->parent()->setChildIndex(_view.get(), index);
    }
}

void JPPiece::toTop() {
    if (_view && _view->parent()) {
        // The last child is drawn on top, hence the count less one.
        setIndex(_view->parent()->numChildren() - 1);
    }
}

void JPPiece::hide() {
    if (_view) {
        _view->setVisible(false);
    }
}

void JPPiece::show() {
    if (_view) {
        _view->setVisible(true);
    }
}

void JPPiece::animateBinding() {
    if (!_view) {
        return;
    }
    Clock::main().tween(_view.get(), 0.125).scaleTo(1.1);
    // Waits as long as the first tween runs, so the piece grows to 1.1 and then shrinks back.
    Clock::main().tween(_view.get(), 0.125).scaleTo(1).setDelay(0.125);
}

bool JPPiece::isOutOfBounds() const {
    if (!_view || !_view->stage()) {
        return false;
    }
    const Rectangle onScreen = _view->getBounds(_view->stage());
    // Only the middle half counts. At x -70 and 80 wide, it spans -50 to -10: the piece is out of
    // bounds although a strip of 10 still shows.
    const Rectangle middle{onScreen.x + onScreen.width / 4, onScreen.y + onScreen.height / 4, onScreen.width / 2,
                           onScreen.height / 2};
    const Rectangle screen{0, 0, static_cast<double>(DisplayManager::stageWidth()),
                           static_cast<double>(DisplayManager::stageHeight())};
    return !middle.intersects(screen);
}

// Asks the stage what a finger would hit. Pieces share one parent, so a hit on any of them counts
// as reaching this one.
bool JPPiece::isCovered() const {
    if (!_view || !_view->stage() || !_view->parent()) {
        return false;
    }
    const Rectangle onScreen = _view->getBounds(_view->stage());
    const Rectangle screen{0, 0, static_cast<double>(DisplayManager::stageWidth()),
                           static_cast<double>(DisplayManager::stageHeight())};
    // Another piece over it can be moved away.
    const auto reaches = [this](const DisplayObject* hit) {
        for (; hit; hit = hit->parent()) {
            if (hit == _view->parent()) {
                return true;
            }
        }
        return false;
    };
    const Point middle{onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2};
    if (screen.contains(middle)) {
        const DisplayObject* hit = _view->stage()->hitTest(middle);
        // Hitting nothing, or just the stage, means that nothing lies over the piece, so it is not
        // covered.
        return hit && hit != _view->stage() && !reaches(hit);
    }
    // The bounds are inclusive, which makes 5 by 5 points: a width of 80 is tried at 0, 20, 40, 60
    // and 80. One reachable point on screen is enough; with none the piece counts as covered.
    for (int row = 0; row <= COVER_PROBES; ++row) {
        for (int column = 0; column <= COVER_PROBES; ++column) {
            const Point point{onScreen.x + onScreen.width * column / COVER_PROBES,
                              onScreen.y + onScreen.height * row / COVER_PROBES};
            if (screen.contains(point) && reaches(_view->stage()->hitTest(point))) {
                return false;
            }
        }
    }
    return true;
}

// Compares whole units, so 10.2 and 10.9 are the same place, and accepts the place of either
// orientation.
bool JPPiece::isOnInitialPosition() const {
    if (!_view) {
        return false;
    }
    const auto isOn = [this](const std::optional<Point>& place) {
        return place && std::trunc(_view->x()) == std::trunc(place->x) &&
               std::trunc(_view->y()) == std::trunc(place->y);
    };
    return isOn(initialPositionPortrait) || isOn(initialPositionLandscape);
}

// The link is recorded before this piece is moved against the other; a piece that is no neighbour
// is ignored.
void JPPiece::onLinked(JPPiece* linkedPiece, bool isAlignToLinked) {
    if (!isNeighbour(linkedPiece)) {
        return;
    }
    onLinkedFeedback(linkedPiece);
    if (isAlignToLinked) {
        attachToNeighbour(linkedPiece);
    }
}

void JPPiece::onLinkedFeedback(JPPiece* linkedPiece) {
    if (!isNeighbour(linkedPiece)) {
        return;
    }
    // Repeated links to the same piece are kept once. The entries are weak and do not keep a piece
    // alive.
    const bool isKnown = std::any_of(_linked.begin(), _linked.end(),
                                     [linkedPiece](const Weak<JPPiece>& piece) { return piece.get() == linkedPiece; });
    if (!isKnown) {
        _linked.emplace_back(linkedPiece);
    }
}

void JPPiece::dispose() {
    onTouchBeganCallback = nullptr;
    onMovedCallback = nullptr;
    onTouchEndedCallback = nullptr;
    _group = nullptr;
    _top = _right = _bottom = _left = nullptr;
    _linked.clear();
    if (_view) {
        // Tweens go before the view does, so that a pulse still running does not act on a view
        // already disposed of.
        Clock::main().removeTweens(_view.get());
        _view->removeFromParent(true);
        _view = nullptr;
    }
}

} // namespace skyrowan
