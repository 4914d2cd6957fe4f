/*
 * Lays a body image and four turned edge images over each other, bakes them into one mask texture
 * and works out how far each edge reaches past the body. init has to come before updateSize, which
 * takes its scale from the body size found during the bake.
 */
#include "game/puzzle/template/JPTemplateView.h"

#include "engine/display/RenderTexture.h"
#include "foundation/Log.h"
#include "game/shell/DisplayManager.h"

#include <array>
#include <numbers>

namespace skyrowan {

const char* JPTemplateView::edgeTexture(int form) {
    if (form == 1) {
        return MOUNTAIN_TEXTURE;
    }
    // Any form other than 1 and -1 is drawn as flat.
    return form == -1 ? VALLEY_TEXTURE : FLAT_TEXTURE;
}

void JPTemplateView::init(const JPPieceData& data) {
    _data = data;
    buildTemplate(&_data);
}

void JPTemplateView::buildTemplate(const JPPieceData* data) {
    if (!data) {
        return;
    }
    _inner = make<Sprite>();
    addChild(_inner.get());
    const Ref<Texture> body = DisplayManager::getTexture(BODY_TEXTURE);
    if (!body) {
        Log::warning("JPTemplateView - no texture", BODY_TEXTURE);
        return;
    }
    const auto bodyImage = make<Image>(body);
    _inner->addChild(bodyImage.get());
    _baseWidth = _bodyWidth = body->width();
    _baseHeight = _bodyHeight = body->height();
    const Point centre{_baseWidth / 2, _baseHeight / 2};

    // Each edge is drawn for the top side, from the centre upwards; turning it about the centre serves the others.
    const std::array forms{data->topEdge, data->rightEdge, data->bottomEdge, data->leftEdge};
    // Starts at 0, so an edge whose texture is missing counts as having no reach.
    std::array<double, 4> reach{};
    for (std::size_t side = 0; side < forms.size(); ++side) {
        const Ref<Texture> texture = DisplayManager::getTexture(edgeTexture(forms[side]));
        if (!texture) {
            Log::warning("JPTemplateView - no texture", edgeTexture(forms[side]));
            continue;
        }
        const auto edge = make<Image>(texture);
        // The pivot is the middle of the lower border, which then sits on the body's centre, so
        // the edge turns about that point. Index 2, for example, turns by pi and points down.
        edge->setPivotX(texture->width() / 2);
        edge->setPivotY(texture->height());
        edge->moveTo(centre.x, centre.y);
        edge->setRotation(static_cast<double>(side) * std::numbers::pi / 2);
        _inner->addChild(edge.get());
        reach[side] = texture->height();
    }
    // Reach is measured from the centre, so half the body is taken off: an edge 70 high on a body
    // 100 high gives a gap of 20.
    _topGap = reach[0] - _baseHeight / 2;
    _rightGap = reach[1] - _baseWidth / 2;
    _bottomGap = reach[2] - _baseHeight / 2;
    _leftGap = reach[3] - _baseWidth / 2;

    const Rectangle content = _inner->getBounds(this);
    _maskTexture = make<RenderTexture>(std::max(1.0, content.width), std::max(1.0, content.height));
    // A tab on the left or top lies at negative coordinates; shifting by those gaps brings it
    // inside the texture. With a left gap of 20, x = -20 lands at 0.
    _maskTexture->draw(*_inner, Matrix::translation(_leftGap, _topGap));
    _maskImage = make<Image>(_maskTexture);

    // The mask now holds the drawn shape, so the separate images are no longer needed.
    _inner->removeChildren(0, -1, true);
}

void JPTemplateView::updateSize(double width, double height) {
    // A body size of 0, as after a missing body texture, gives scale 0 instead of a division by
    // zero.
    const double sx = _bodyWidth > 0 ? width / _bodyWidth : 0;
    const double sy = _bodyHeight > 0 ? height / _bodyHeight : 0;
    _baseWidth = width;
    _baseHeight = height;
    if (_maskImage) {
        _maskImage->setScaleX(sx);
        _maskImage->setScaleY(sy);
    }
    _leftGap *= sx;
    _rightGap *= sx;
    _topGap *= sy;
    _bottomGap *= sy;
}

void JPTemplateView::dispose() {
    // The image goes before the texture it shows.
    if (_maskImage) {
        _maskImage->dispose();
        _maskImage = nullptr;
    }
    if (_maskTexture) {
        _maskTexture->dispose();
        _maskTexture = nullptr;
    }
    if (_inner) {
        _inner->removeChildren(0, -1, true);
        _inner = nullptr;
    }
    _baseWidth = _baseHeight = _bodyWidth = _bodyHeight = 0;
    Sprite::dispose();
}

} // namespace skyrowan
