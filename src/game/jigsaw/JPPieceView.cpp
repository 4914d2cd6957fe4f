/*
 * Gives a jigsaw piece its collision areas and passes touches on to its JPPiece. A piece starts
 * disabled after construct and reacts to touches only between activate and disable. The colliders
 * are worked out from the current extent at each call, so they follow the piece as it moves.
 */
#include "game/jigsaw/JPPieceView.h"

#include "engine/display/input/Touch.h"
#include "engine/display/input/TouchEvent.h"
#include "game/jigsaw/JPPiece.h"
#include "game/jigsaw/JPPiecesGroup.h"
#include "game/shell/sound/SoundManager.h"

namespace skyrowan {
namespace {

constexpr double COLLIDER_SIZE = 0.15;

} // namespace

void JPPieceView::construct(JPPiece* pieceModel, const JPPieceData& data) {
    _pieceModel = pieceModel;
    _data = data;
    disable();
}

void JPPieceView::cut(JPTemplate*, Image*, double cellWidth, double cellHeight) {
    setCellSize(cellWidth, cellHeight);
}

void JPPieceView::setCellSize(double width, double height) {
    _cellWidth = width;
    _cellHeight = height;
}

Rectangle JPPieceView::visibleExtent() const {
    // With children and a parent the extent is measured in the parent's coordinates, so colliders
    // of pieces under one parent can be compared directly.
    if (numChildren() > 0 && parent()) {
        return getBounds(parent());
    }
    return {x(), y(), width(), height()};
}

Rectangle JPPieceView::collider(double left, double top) const {
    const Rectangle extent = visibleExtent();
    // Offsets and size are shares of the extent: for one at 10,20 measuring 100 by 200, the right
    // collider starts at 95,50 and measures 15 by 30.
    return {extent.x + left * extent.width, extent.y + top * extent.height, COLLIDER_SIZE * extent.width,
            COLLIDER_SIZE * extent.height};
}

Rectangle JPPieceView::topCollider() const {
    return collider(0.15, 0);
}

Rectangle JPPieceView::rightCollider() const {
    // 0.85 plus the size of 0.15 ends exactly at the right edge. The left collider has the same
    // top offset, so those of two level neighbours of equal height face each other.
    return collider(0.85, 0.15);
}

Rectangle JPPieceView::bottomCollider() const {
    return collider(0.15, 0.85);
}

Rectangle JPPieceView::leftCollider() const {
    return collider(0, 0.15);
}

Rectangle JPPieceView::centerCollider() const {
    // 0.425 is half of what 0.15 leaves over, which centres the square.
    return collider(0.425, 0.425);
}

void JPPieceView::activate() {
    // Repeated activation must not add a second listener.
    if (!_isActive) {
        addEventListener(TouchEvent::TOUCH, callback(this, &JPPieceView::onTouch));
    }
    _isActive = true;
    setTouchable(true);
}

void JPPieceView::disable() {
    removeEventListener(TouchEvent::TOUCH, callback(this, &JPPieceView::onTouch));
    _isActive = false;
    setTouchable(false);
}

void JPPieceView::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    JPPiece* piece = _pieceModel.get();
    if (!touch || !piece || !_isActive) {
        return;
    }
    switch (touch->phase()) {
    case TouchPhase::Began:
        piece->onTouchBegan();
        break;
    case TouchPhase::Moved:
        piece->onMoved(touch->getMovement(this));
        break;
    case TouchPhase::Ended:
        SoundManager::playSound("sound_puzzle_click");
        piece->onTouchEnded();
        break;
    default:
        break;
    }
}

void JPPieceView::dispose() {
    // Touches are cut off before the model is dropped and the sprite disposed of.
    disable();
    _pieceModel = nullptr;
    Sprite::dispose();
}

} // namespace skyrowan
