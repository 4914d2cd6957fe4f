/*
 * Builds a jigsaw from a level's settings and runs it from the first touch to the completion
 * event. `init` cuts one piece per cell and puts each in a group of its own; touches reach the
 * field through the pieces' callbacks and are passed to the group that holds the piece. Releases
 * merge groups, so `_groups` shrinks as play goes on, and the puzzle ends when every group is
 * locked or one is left. A finished and a skipped puzzle both go through `endPlay`, a delay and
 * `onCompleted`.
 */
#include "game/puzzle/JPField.h"

#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCall.h"
#include "game/puzzle/JPManager.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/puzzle/JPTargetBoard.h"
#include "game/puzzle/template/JPTemplate.h"
#include "game/puzzle/template/JPTemplateBuilder.h"
#include "game/puzzle/template/JPTemplatePool.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/jigsaw/JPPictureSettings.h"
#include "game/records/jigsaw/JPPicturesManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// As long as the two halves of 0.125 in `JPPiece::animateBinding` together, so the last piece's
// pulse can run out first.
constexpr double COMPLETION_DELAY = 0.25;
// Longer than the usual delay, because after a skip the pieces still have to glide to their cells.
constexpr double SKIP_COMPLETION_DELAY = 1;

} // namespace

// Null settings leave the default grid of 2 by 2 and an empty texture name. Meant to run once per
// field, before any other use.
void JPField::init(JPLevelSettings* settings) {
    if (settings) {
        _rows = settings->rows;
        _columns = settings->columns;
    }
    const auto picture = settings ? settings->getPictureSettings(context().one<JPPicturesManager>()) : nullptr;
    _board = make<JPTargetBoard>();
    _board->setup(_rows, _columns, picture ? picture->textureName : std::string());
    _boardWidth = _board->width();
    _boardHeight = _board->height();
    addChild(_board.get());

    _fieldData = context().one<JPManager>().generateFieldData(_rows, _columns);
    Image* boardPicture = _board->targetImage();
    // Without a picture or columns the cell size is 0, which also avoids a division by zero.
    const double cellWidth = boardPicture && _columns > 0 ? boardPicture->width() / _columns : 0;
    const double cellHeight = boardPicture && _rows > 0 ? boardPicture->height() / _rows : 0;
    for (const auto& line : _fieldData) {
        for (const JPPieceData& data : line) {
            const auto shape = context().one<JPManager>().templateBuilder().getTemplate(data.topEdge, data.rightEdge,
                                                                                        data.bottomEdge, data.leftEdge);
            // A cell without a shape gets no piece. Its neighbours then have nothing on that side
            // and count as edge pieces.
            if (!shape) {
                continue;
            }
            shape->updateSize(cellWidth, cellHeight);
            const auto piece = make<JPPiece>(data);
            piece->cut(shape.get(), boardPicture, cellWidth, cellHeight);
            shape->dispose();
            const auto group = make<JPPiecesGroup>();
            group->addPiece(piece.get());
            _groups.push_back(group);
            // Linking up and left is enough, because cells come row by row from the left and each
            // setter links back. Piece (1,1) finds (0,1) and (1,0) already in `_groups`, and they
            // receive it as their bottom and right neighbour.
            piece->setTopNeighbour(getPiece(data.row - 1, data.column));
            piece->setLeftNeighbour(getPiece(data.row, data.column - 1));
            piece->onTouchBeganCallback = callback(this, &JPField::onPieceTouchBegan);
            piece->onMovedCallback = callback(this, &JPField::onPieceMoved);
            piece->onTouchEndedCallback = callback(this, &JPField::onPieceTouchEnded);
            piece->setBoardCollider(_board->getCollider(piece.get()));
            piece->setTargetBoardPosition(_board->getTargetPosition(piece.get()));
        }
    }
    JPTemplatePool::resetUsage();
    _board->addPieces(_groups);

    EventDispatcher& bus = context().bus();
    _busListeners.listen(bus, GameEvents::JIGSAW_EDGE_BOOSTER_ACTIVATE,
                         callback(this, [this] { enableEdgePiecesMode(); }));
    _busListeners.listen(bus, GameEvents::JIGSAW_PREVIEW_BOOSTER_ACTIVATE,
                         callback(this, [this] { showBoardTargetPreview(); }));
    _busListeners.listen(bus, GameEvents::JIGSAW_SKIPED, callback(this, &JPField::onSkip));
}

double JPField::shuffle(const std::vector<DisplayObject*>& zones, bool isInstant) {
    return _board ? _board->shuffle(_groups, &zones, isInstant) : 0;
}

void JPField::checkOutOfBounds() {
    // Walks a copy, which keeps the groups alive and the loop valid even if a call changes
    // `_groups`.
    for (const auto& group : std::vector<Ref<JPPiecesGroup>>(_groups)) {
        group->onMoveEnded();
    }
}

// Scales each random number to an index: 0.6 with 4 rows gives 2.4 and so row 2. The result is
// null if that cell has no piece.
JPPiece* JPField::getRandomPiece() const {
    const int row = static_cast<int>(std::floor(ShowChance::random() * _rows));
    const int column = static_cast<int>(std::floor(ShowChance::random() * _columns));
    return getPiece(row, column);
}

// Searches the groups, as merges move pieces between them. A negative index yields null, which
// lets `init` ask for the neighbours of the first row and column.
JPPiece* JPField::getPiece(int row, int column) const {
    if (row < 0 || column < 0) {
        return nullptr;
    }
    for (const auto& group : _groups) {
        if (JPPiece* piece = group->getPieceByIndex(row, column)) {
            return piece;
        }
    }
    return nullptr;
}

JPPiecesGroup* JPField::groupOf(const JPPiece* piece) const {
    for (const auto& group : _groups) {
        if (group->hasPiece(piece)) {
            return group.get();
        }
    }
    return nullptr;
}

// Drops only the field's reference and does not dispose of the group; a caller that still needs it
// must hold its own.
void JPField::removeGroup(const JPPiecesGroup* group) {
    std::erase_if(_groups, [group](const Ref<JPPiecesGroup>& own) { return own.get() == group; });
}

void JPField::onPieceTouchBegan(JPPiece* piece) {
    if (_isFinished) {
        return;
    }
    if (JPPiecesGroup* group = groupOf(piece)) {
        // The finger takes the group where it is, also while it glides back to its zone.
        group->stopReturning();
        group->toTop();
    }
}

void JPField::onPieceMoved(JPPiece* piece, Point movement) {
    if (_isFinished) {
        return;
    }
    if (JPPiecesGroup* group = groupOf(piece)) {
        group->onMoved(movement);
    }
}

// The order counts: the groups met are merged first, then the joined group is tested against the
// board, and only then is the end of the puzzle checked.
void JPField::onPieceTouchEnded(JPPiece* piece) {
    if (_isFinished) {
        return;
    }
    // A counted reference, since `removeGroup` below may drop the field's own one while the group
    // is still in use.
    Ref<JPPiecesGroup> current = groupOf(piece);
    if (!current) {
        return;
    }
    current->onMoveEnded();
    std::vector<Ref<JPPiecesGroup>> met;
    // Collected before merging, because each merge removes a group from the list walked here.
    for (const auto& group : _groups) {
        if (current->isIntersects(*group)) {
            met.push_back(group);
        }
    }
    // Copied before the merges, so that it names just the pieces the player let go of.
    const std::vector<Ref<JPPiece>> dropped = current->piecesList();
    // Each group met takes in the result so far. If D is dropped on A and B, A takes D, then B
    // takes A, and B is the group that stays in the field and is used below.
    for (const auto& group : met) {
        group->merge(*current);
        removeGroup(current.get());
        current = group;
    }
    const bool isMerged = !met.empty();
    current->toTop();
    current->checkBoardBinding();
    if (current->isLocked()) {
        // When the drop joins others and locks, only the dropped pieces pulse; a group that locks
        // by itself, or joins but stays loose, pulses whole.
        if (isMerged) {
            for (const auto& each : dropped) {
                each->animateBinding();
            }
        } else {
            current->animateBinding();
        }
        updateLayers();
        // The group just locked may have held the last loose edge piece, which ends the edge mode.
        checkEdgePiecesMode();
    } else if (isMerged) {
        current->animateBinding();
    }

    const bool isAllLocked =
        std::all_of(_groups.begin(), _groups.end(), [](const Ref<JPPiecesGroup>& group) { return group->isLocked(); });
    if (isAllLocked) {
        finishGame();
    } else if (_groups.size() == 1) {
        // With one group left all pieces are joined, so the picture is whole wherever it lies and
        // needs no further dragging.
        _groups.front()->bindGroup();
        finishGame();
    }
    // The board takes a piece only on its own cell: a loose group left over the picture goes back to the zones.
    if (!current->isLocked() && _board && current->isOver(_board->pictureArea())) {
        current->returnToZone();
    }
}

// Gives the bound pieces the lowest child indices, which leaves loose ones drawn above them and
// within reach.
void JPField::updateLayers() {
    std::vector<Ref<JPPiece>> bound;
    for (const auto& group : _groups) {
        if (group->isLocked()) {
            bound.insert(bound.end(), group->piecesList().begin(), group->piecesList().end());
        }
    }
    std::sort(bound.begin(), bound.end(), [](const Ref<JPPiece>& first, const Ref<JPPiece>& second) {
        return JPPiecesGroup::sortByPriorityFunction(*first, *second) < 0;
    });
    // Runs upwards on purpose: a child moved to index 2 comes from there or from behind, so those
    // already at 0 and 1 keep their places.
    for (std::size_t index = 0; index < bound.size(); ++index) {
        bound[index]->setIndex(static_cast<int>(index));
    }
}

bool JPField::hasLooseEdgeGroup() const {
    return std::any_of(_groups.begin(), _groups.end(),
                       [](const Ref<JPPiecesGroup>& group) { return !group->isLocked() && group->hasEdgePiece(); });
}

void JPField::checkEdgePiecesMode() {
    if (_isEdgePiecesMode && !hasLooseEdgeGroup()) {
        disableEdgePiecesMode();
    }
}

void JPField::showBoardTargetPreview() {
    if (_isPreviewMode) {
        return;
    }
    _isPreviewMode = true;
    if (_board) {
        _board->showPreview();
    }
}

void JPField::hideBoardTargetPreview() {
    if (!_isPreviewMode) {
        return;
    }
    _isPreviewMode = false;
    if (_board) {
        _board->hidePreview();
    }
}

void JPField::enableEdgePiecesMode() {
    if (_isEdgePiecesMode) {
        return;
    }
    _isEdgePiecesMode = true;
    for (const auto& group : _groups) {
        // A loose group stays visible as a whole if even one of its pieces is on the edge; locked
        // groups are never hidden.
        if (!group->isLocked() && !group->hasEdgePiece()) {
            group->hideGroup();
        }
    }
    // Without a loose border piece nothing would be left to touch, and the puzzle could not be finished.
    checkEdgePiecesMode();
}

void JPField::disableEdgePiecesMode() {
    if (!_isEdgePiecesMode) {
        return;
    }
    _isEdgePiecesMode = false;
    // Which groups were hidden is not recorded, and merges may have changed them since, so every
    // group is shown.
    for (const auto& group : _groups) {
        group->showGroup();
    }
}

// Closes each way in: the flag stops the touch handlers, the cancelled scope stops boosters and
// skip, and the disabled views stop taking touches.
void JPField::endPlay() {
    _isFinished = true;
    _busListeners.cancel();
    for (const auto& group : _groups) {
        for (const auto& piece : group->piecesList()) {
            if (JPPieceView* view = piece->view()) {
                view->disable();
            }
        }
    }
}

void JPField::finishGame() {
    if (_isFinished) {
        return;
    }
    endPlay();
    // Held in `_pending` so that `dispose` can cancel the call before it reaches a field already
    // taken down.
    _pending.hold(Clock::main().delayCall(callback(this, &JPField::onCompleted), COMPLETION_DELAY));
}

void JPField::onSkip() {
    if (_isFinished || !_board) {
        return;
    }
    // The gliding pieces stay untouchable: a release now would finish the puzzle a second time.
    endPlay();
    _board->autoBind(&_groups, nullptr);
    _pending.hold(Clock::main().delayCall(callback(this, &JPField::onCompleted), SKIP_COMPLETION_DELAY));
}

// The completion event goes out first; then hidden groups are shown again and the preview goes
// before the board does its own finish.
void JPField::onCompleted() {
    sendCompletion();
    disableEdgePiecesMode();
    hideBoardTargetPreview();
    if (_board) {
        _board->finishGame();
    }
}

void JPField::sendCompletion() {
    if (_isCompletionSent) {
        return;
    }
    // Set before the dispatch, so a listener that leads back here cannot send the event twice.
    _isCompletionSent = true;
    context().bus().dispatch(GameEvents::JIGSAW_PUZZLE_COMPLETED);
}

// A board of 400 at scale 0.5 is 200 wide. The absolute value keeps the width positive for a
// mirrored field.
double JPField::width() const {
    return _boardWidth * std::abs(scaleX());
}

void JPField::setWidth(double width) {
    // Before `init` there is no board size to divide by, and the call changes nothing.
    if (_boardWidth > 0) {
        setScaleX(width / _boardWidth);
    }
}

double JPField::height() const {
    return _boardHeight * std::abs(scaleY());
}

void JPField::setHeight(double height) {
    if (_boardHeight > 0) {
        setScaleY(height / _boardHeight);
    }
}

// With the sprite at 100, a pivot of 40 and a scale of 0.5, the corner is at 80, and `setX(80)`
// puts the sprite back at 100.
double JPField::x() const {
    return Sprite::x() - pivotX() * scaleX();
}

// Uses the scale of the moment, so set the size before the position; a later change of scale moves
// the corner.
void JPField::setX(double x) {
    Sprite::setX(x + pivotX() * scaleX());
}

double JPField::y() const {
    return Sprite::y() - pivotY() * scaleY();
}

// As with `setX`, the vertical scale has to be final before this call.
void JPField::setY(double y) {
    Sprite::setY(y + pivotY() * scaleY());
}

// The delayed completion and the bus listeners are cancelled first, so that neither can run on
// groups or a board already disposed of.
void JPField::dispose() {
    _pending.cancel();
    _busListeners.cancel();
    _fieldData.clear();
    for (const auto& group : _groups) {
        group->dispose();
    }
    _groups.clear();
    if (_board) {
        _board->dispose();
        _board = nullptr;
    }
    Sprite::dispose();
}

} // namespace skyrowan
