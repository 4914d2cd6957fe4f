#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scope.h"

#include <functional>
#include <optional>
#include <vector>

namespace skyrowan {

class JPPiece;

/// Pieces joined in their exact arrangement of the picture: they move, merge, return and bind as one.
class JPPiecesGroup : public Object {
public:
    static constexpr double RETURN_SECONDS = 0.3;

    static int sortByPriorityFunction(const JPPiece& first, const JPPiece& second);

    void addPiece(JPPiece* piece);
    bool hasPiece(const JPPiece* piece) const;
    JPPiece* getPieceByIndex(int row, int column) const;
    const std::vector<Ref<JPPiece>>& piecesList() const { return _pieces; }

    /// Some open piece of this group meets a neighbour of the other at facing sides.
    bool isIntersects(const JPPiecesGroup& other) const;
    /// Takes in the other group's pieces, moved to lie exactly beside this group's.
    void merge(JPPiecesGroup& other);

    void onMoved(Point movement);
    /// A group dropped wholly off screen, or wholly under a panel that keeps the finger from it, goes back to where
    /// its last piece was dealt.
    void onMoveEnded();
    /// A loose group dropped over the picture, where it lies on cells that are not its own, glides back to where its
    /// last piece was dealt: the board takes a piece only on its own cell.
    void returnToZone();
    /// Stops the glide back, where the group then lies: a finger that takes hold of it, a merge or a binding moves it
    /// from there, and a glide left running would pull it away again.
    void stopReturning();
    bool isGroupOutOfBounds() const;
    bool isGroupCovered() const;
    void toTop();

    /// Whether the centre of some piece lies within the area.
    bool isOver(const Rectangle& area) const;
    /// Binds at the first piece that lies over its own cell.
    void checkBoardBinding();
    /// Moves every piece by one shift onto the board, by default the first piece's.
    void bindGroup(std::optional<Point> deltaToTargetBoardPosition = std::nullopt, bool isAnimate = false);
    bool isLocked() const { return _isLocked; }

    bool hasEdgePiece() const;
    void hideGroup();
    void showGroup();
    void animateBinding();
    void dispose();

private:
    void sortPieces();
    void shift(Point delta);

    std::vector<Ref<JPPiece>> _pieces;
    /// Pieces whose four sides are linked; it only grows.
    std::vector<Weak<JPPiece>> _closedPieces;
    bool _isLocked = false;
    /// The glides of `returnToZone` while they run.
    Scope _returning;
};

} // namespace skyrowan
