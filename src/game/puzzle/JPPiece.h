#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/puzzle/JPPieceData.h"

#include <optional>
#include <vector>

namespace skyrowan {

class Image;
class JPPieceView;
class JPPiecesGroup;
class JPTemplate;

/// One piece of a jigsaw picture: its neighbours, its group, its cell on the board and its place in a side zone.
class JPPiece : public Object {
public:
    void construct(const JPPieceData& data);

    void cut(JPTemplate* shape, Image* picture, double cellWidth, double cellHeight);

    /// The touch phases of the view, handed to the field.
    void onTouchBegan();
    void onMoved(Point movement);
    void onTouchEnded();
    /// Bound to the board for good: no more touches, and the goal hears of it.
    void onLocked();

    const JPPieceData& data() const { return _data; }
    int id() const { return _data.id; }
    JPPieceView* view() const { return _view.get(); }
    JPPiecesGroup* group() const { return _group.get(); }
    void setGroup(JPPiecesGroup* group) { _group = group; }

    JPPiece* topNeighbour() const { return _top.get(); }
    JPPiece* rightNeighbour() const { return _right.get(); }
    JPPiece* bottomNeighbour() const { return _bottom.get(); }
    JPPiece* leftNeighbour() const { return _left.get(); }
    /// Also makes this piece the other's bottom neighbour.
    void setTopNeighbour(JPPiece* piece);
    void setRightNeighbour(JPPiece* piece) { _right = piece; }
    void setBottomNeighbour(JPPiece* piece) { _bottom = piece; }
    /// Also makes this piece the other's right neighbour.
    void setLeftNeighbour(JPPiece* piece);

    bool isNeighbour(const JPPiece* piece) const;
    bool isEdgePiece() const;
    /// The border and pieces of the same group count as linked.
    bool isLinkedWithNeighbour(const JPPiece* piece) const;
    /// Some side is still open to a neighbour of another group.
    bool isIntersectable() const;
    bool isIntersectsWithNeighbour(const JPPiece* piece) const;
    bool isIntersectsWithBoard() const;

    /// The shift that puts this piece exactly beside a neighbour; none for a piece that is not one.
    std::optional<Point> deltaToNeighbour(const JPPiece* piece) const;
    void attachToNeighbour(const JPPiece* piece);
    Point deltaToTargetBoardPosition() const;
    Point deltaToInitialPosition() const;

    const std::optional<Rectangle>& boardCollider() const { return _boardCollider; }
    void setBoardCollider(std::optional<Rectangle> collider) { _boardCollider = collider; }
    const std::optional<Point>& targetBoardPosition() const { return _targetBoardPosition; }
    void setTargetBoardPosition(std::optional<Point> position) { _targetBoardPosition = position; }
    /// The place dealt in the current orientation.
    const std::optional<Point>& initialPosition() const;
    void setInitialPosition(std::optional<Point> position);
    std::optional<Point> initialPositionPortrait;
    std::optional<Point> initialPositionLandscape;

    void setIndex(int index);
    void toTop();
    void hide();
    void show();
    /// A short swell and back, as the piece lands.
    void animateBinding();
    /// Half of the piece, about its middle, lies off the screen.
    bool isOutOfBounds() const;
    /// Whether something above the pieces, such as a panel of the screen, takes the touches wherever the piece shows
    /// on the screen, so that no finger can pick it up again: at its middle, and where that lies off the screen, at
    /// every point of the rest of it that the screen shows.
    bool isCovered() const;
    bool isOnInitialPosition() const;

    /// Unused by the game: which pieces are linked is told by the groups alone.
    void onLinked(JPPiece* linkedPiece, bool isAlignToLinked = true);
    void onLinkedFeedback(JPPiece* linkedPiece);

    void dispose();

    Callback<JPPiece*> onTouchBeganCallback;
    Callback<JPPiece*, Point> onMovedCallback;
    Callback<JPPiece*> onTouchEndedCallback;

private:
    JPPieceData _data;
    Ref<JPPieceView> _view;
    Weak<JPPiecesGroup> _group;
    Weak<JPPiece> _top;
    Weak<JPPiece> _right;
    Weak<JPPiece> _bottom;
    Weak<JPPiece> _left;
    std::vector<Weak<JPPiece>> _linked;
    std::optional<Rectangle> _boardCollider;
    std::optional<Point> _targetBoardPosition;
};

} // namespace skyrowan
