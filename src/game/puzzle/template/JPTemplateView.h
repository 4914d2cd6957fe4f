#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/puzzle/JPPieceData.h"

namespace skyrowan {

class RenderTexture;

/// The baked silhouette of a piece shape, and how far it reaches beyond its cell on each side.
class JPTemplateView : public Sprite {
public:
    /// Body and the edges of the four forms, from the jigsaw's atlas.
    static constexpr const char* BODY_TEXTURE = "part_x";
    static constexpr const char* MOUNTAIN_TEXTURE = "part_0";
    static constexpr const char* VALLEY_TEXTURE = "part_1";
    static constexpr const char* FLAT_TEXTURE = "part_2";

    void init(const JPPieceData& data);
    /// Lays the body and the four edges over each other and bakes them into the mask.
    void buildTemplate(const JPPieceData* data);
    /// Scales the mask and the gaps from the body's size to the cell.
    void updateSize(double width, double height);
    void dispose() override;

    /// The cell: the body's size after the bake, the target size after `updateSize`.
    double width() const override { return _baseWidth; }
    double height() const override { return _baseHeight; }

    Image* maskImage() const { return _maskImage.get(); }
    const JPPieceData& data() const { return _data; }
    double topGap() const { return _topGap; }
    double rightGap() const { return _rightGap; }
    double bottomGap() const { return _bottomGap; }
    double leftGap() const { return _leftGap; }

private:
    static const char* edgeTexture(int form);

    JPPieceData _data;
    Ref<Sprite> _inner;
    Ref<Image> _maskImage;
    Ref<RenderTexture> _maskTexture;
    double _baseWidth = 0;
    double _baseHeight = 0;
    double _bodyWidth = 0;
    double _bodyHeight = 0;
    double _topGap = 0;
    double _rightGap = 0;
    double _bottomGap = 0;
    double _leftGap = 0;
};

} // namespace skyrowan
