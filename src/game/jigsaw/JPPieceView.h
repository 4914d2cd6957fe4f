#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/display/Sprite.h"
#include "game/jigsaw/JPPieceData.h"

namespace skyrowan {

class Image;
class JPPiece;
class JPTemplate;
class TouchEvent;

/// What a piece of the picture looks like, and where it meets others.
// TODO(jigsaw): cutting the picture through the template's mask with its decorations and shadow, and the selected
// glow. Until then the view is an empty cell of the size it is given.
class JPPieceView : public Sprite {
public:
    void construct(JPPiece* pieceModel, const JPPieceData& data);

    void cut(JPTemplate* shape, Image* picture, double cellWidth, double cellHeight);
    void setCellSize(double width, double height);

    /// The cell, without the tabs; the same for every piece of a picture.
    double width() const override { return _cellWidth * scaleX(); }
    double height() const override { return _cellHeight * scaleY(); }

    /// What the view covers in its container, tabs included.
    Rectangle visibleExtent() const;
    Rectangle topCollider() const;
    Rectangle rightCollider() const;
    Rectangle bottomCollider() const;
    Rectangle leftCollider() const;
    Rectangle centerCollider() const;

    /// Touches reach the piece from now on.
    void activate();
    /// Touches no longer reach the piece.
    void disable();
    JPPiece* pieceModel() const { return _pieceModel.get(); }
    void dispose() override;
    bool isActive() const { return _isActive; }

    bool selected = false;

private:
    Rectangle collider(double left, double top) const;
    void onTouch(TouchEvent& event);

    Weak<JPPiece> _pieceModel;

    JPPieceData _data;
    double _cellWidth = 0;
    double _cellHeight = 0;
    bool _isActive = false;
};

} // namespace skyrowan
