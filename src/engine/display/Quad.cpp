#include "engine/display/Quad.h"

#include "engine/core/Numbers.h"
#include "engine/core/Property.h"
#include "engine/display/Painter.h"
#include "engine/display/PixelReadAhead.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace skyrowan {

const Property* Quad::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&Quad::threshold, &Quad::setThreshold>("threshold"),
        {"color", [](Object& quad) -> double { return static_cast<Quad&>(quad).color(); },
         [](Object& quad, double color) { static_cast<Quad&>(quad).setColor(toUint32(color)); }},
    };
    return Property::find(PROPERTIES, name, DisplayObject::findProperty(name));
}

void Quad::construct(double width, double height, std::uint32_t color) {
    _patch.tint(color & 0xffffff);
    readjustSize(width, height);
}

void Quad::constructShowing(Ref<Texture> texture, double widthWithoutTexture, double heightWithoutTexture) {
    _patch.tint(0xffffff);
    const bool isNewTexture = _texture != texture;
    if (isNewTexture) {
        _texture = std::move(texture);
        _isEmptied = false;
    }
    _naturalWidth = _texture ? _texture->width() : widthWithoutTexture;
    _naturalHeight = _texture ? _texture->height() : heightWithoutTexture;
    layOutPatch();
    if (isNewTexture && stage()) {
        PixelReadAhead::note(*this);
    }
}

void Quad::dispose() {
    _texture.reset();
    _isEmptied = true;
    redrawPatch();
    DisplayObject::dispose();
}

void Quad::setTexture(Ref<Texture> texture) {
    if (_texture == texture) {
        return;
    }
    _texture = std::move(texture);
    _isEmptied = false;
    layOutPatch();
    if (stage()) {
        PixelReadAhead::note(*this);
    }
}

void Quad::prefetchPixels() const {
    if (_texture) {
        _texture->prefetch();
    }
}

void Quad::readjustSize() {
    if (_texture) {
        readjustSize(_texture->width(), _texture->height());
    }
}

void Quad::readjustSize(double width, double height) {
    _naturalWidth = width;
    _naturalHeight = height;
    layOutPatch();
}

void Quad::setTextureSmoothing(bool smooth) {
    _textureSmoothing = smooth;
    setRequiresRedraw();
}

void Quad::setColor(std::uint32_t color) {
    for (int corner = TOP_LEFT; corner <= BOTTOM_RIGHT; ++corner) {
        setVertexColor(corner, color);
    }
}

void Quad::setVertexColor(int corner, std::uint32_t color) {
    const std::uint32_t rgb = color & 0xffffff;
    if (std::exchange(_patch.corners.at(corner).color, rgb) != rgb) {
        redrawPatch();
    }
}

void Quad::setVertexAlpha(int corner, double alpha) {
    _patch.corners.at(corner).alpha = static_cast<float>(alpha);
    redrawPatch();
}

Point Quad::getTexCoords(int corner) const {
    return {_texCoords.at(corner)[0], _texCoords.at(corner)[1]};
}

void Quad::setTexCoords(int corner, double u, double v) {
    _texCoords.at(corner) = {static_cast<float>(u), static_cast<float>(v)};
    layOutPatch();
}

std::optional<double> Quad::maskThreshold() const {
    return _maskThreshold < 0 ? std::nullopt : std::optional(_maskThreshold);
}

void Quad::setMaskThreshold(std::optional<double> threshold) {
    _maskThreshold = threshold ? std::max(0.0, *threshold) : -1;
    setRequiresRedraw();
}

std::span<const Patch> Quad::patches() const {
    return {&_patch, _isEmptied ? 0U : 1U};
}

void Quad::render(Painter& painter) {
    painter.draw(patches(), {_texture, BlendMode::Auto, _textureSmoothing, _maskThreshold});
}

void Quad::layOutPatch() {
    Patch laidOut = Patch::covering(localBounds());
    if (_texture && _texture->width() > 0 && _texture->height() > 0) {
        const Rectangle& shown = _texture->trimmedBounds();
        laidOut = Patch::covering(shown);
        laidOut.transform(Matrix::scaling(_naturalWidth / _texture->width(), _naturalHeight / _texture->height()));
        for (std::size_t i = 0; i < _texCoords.size(); ++i) {
            const auto [u, v] = _texCoords[i];
            laidOut.corners[i].show(_texture->toPage(shown.x + u * shown.width, shown.y + v * shown.height));
        }
    }
    for (std::size_t i = 0; i < laidOut.corners.size(); ++i) {
        laidOut.corners[i].color = _patch.corners[i].color;
        laidOut.corners[i].alpha = _patch.corners[i].alpha;
    }
    _patch = laidOut;
    redrawPatch();
}

void Quad::redrawPatch() {
    patchChanged();
    setRequiresRedraw();
}

} // namespace skyrowan
