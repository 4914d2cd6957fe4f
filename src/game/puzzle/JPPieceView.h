#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/puzzle/JPPieceData.h"

namespace skyrowan {

class DropShadowFilter;
class Filter;
class GlowFilter;
class Image;
class JPPiece;
class JPTemplate;
class RenderTexture;
class TouchEvent;
class Tween;

/// What a piece of the picture looks like, and where it meets others: the picture cut through the piece's shape,
/// its edges drawn over it, baked into one image with a shadow.
class JPPieceView : public Sprite {
public:
    /// The share of the view's extent that a collider measures.
    static constexpr double COLLIDER_SCALE = 0.15;
    static constexpr auto DECORATION_TEXTURE_NAME_TEMPLATE = "decorations_{0}_{1}";

    void construct(JPPiece* pieceModel, const JPPieceData& data);

    /// Cuts the piece's cell and the shape's gaps out of the picture, masks it by the shape, lays the edges over it
    /// and bakes it; the shape may go right after.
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
    bool isActive() const { return _isActive; }
    /// A pulsing glow while true, as the tutorial points at the piece.
    void setSelected(bool selected);
    bool selected() const { return _isSelected; }
    /// Whether the glow's pulse runs.
    bool isPulsing() const;
    Image* bakedImage() const { return _baked.get(); }
    void dispose() override;

    /// The decoration of one side: its form's digit and the side's letter.
    static std::string decorationTextureName(int form, char side);

private:
    Rectangle collider(double left, double top) const;
    void onTouch(TouchEvent& event);
    void buildFilters();
    void pulseTo(std::uint32_t color);

    Weak<JPPiece> _pieceModel;
    JPPieceData _data;
    double _cellWidth = 0;
    double _cellHeight = 0;
    bool _isActive = false;
    bool _isSelected = false;
    Ref<Image> _baked;
    Ref<RenderTexture> _bakedTexture;
    Ref<Filter> _regularFilter;
    Ref<Filter> _selectedFilter;
    Ref<GlowFilter> _glow;
    /// The glow's running leg.
    Ref<Tween> _pulse;
};

} // namespace skyrowan
