#include "engine/display/RenderTexture.h"

#include "engine/core/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Painter.h"
#include "engine/display/PixelReadAhead.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

std::uint64_t currentRevision = 0;

int texelsFor(double points, double scale) {
    constexpr double ROUNDING_NOISE = 1e-6;
    return std::clamp(toInt32(std::ceil(points * scale - ROUNDING_NOISE)), 1, Renderer::MAX_SURFACE_SIZE);
}

} // namespace

void RenderTexture::construct(double width, double height, bool persistent, double scale) {
    const Bitmap size{texelsFor(width, scale), texelsFor(height, scale), {}};
    Texture::construct(std::make_shared<TexturePage>(size), width, height);
    _isPersistent = persistent;
}

void RenderTexture::draw(DisplayObject& object, double alpha) {
    draw(object, object.transformationMatrix(), alpha);
}

void RenderTexture::draw(DisplayObject& object, const Matrix& placement, double alpha) {
    drawBundled([&] {
        if (Renderer::current().drawsPixels() && width() > 0 && height() > 0) {
            PixelReadAhead::startWithin(object);
            _painter->paint(object, placement, alpha);
        }
    });
}

void RenderTexture::drawAtFirstUse(Ref<DisplayObject> object) {
    if (!Renderer::current().drawsPixels()) {
        return;
    }
    page()->paintAtFirstUse(
        [canvas = Weak<RenderTexture>(this), object] {
            if (canvas) {
                canvas->draw(*object);
            }
        },
        [object] { PixelReadAhead::startWithin(*object); });
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    if (_painter) {
        drawing();
        return;
    }
    if (Renderer::current().drawsPixels()) {
        // A picture still to be drawn at first use goes under what this pass draws.
        page()->surface();
    }
    if (!_isPersistent) {
        clear();
    }
    const Matrix toTexels = Matrix::scaling(page()->width() / width(), page()->height() / height());
    Camera camera = Camera::facing(width(), height());
    camera.center = toTexels.transformPoint(camera.center);

    Painter painter;
    painter.begin({page(), {0, 0, page()->width(), page()->height()}, toTexels, camera, toTexels.a});
    const auto endPass = [this](Painter*) { _painter = nullptr; };
    const std::unique_ptr<Painter, decltype(endPass)> pass(_painter = &painter, endPass);
    drawing();
    painter.finish();
    ++currentRevision;
}

void RenderTexture::clear(std::uint32_t color, double alpha) {
    if (_painter) {
        _painter->flush();
    }
    if (alpha > 0 || !page()->isBlank()) {
        Renderer::current().clear(&page()->surface(), PackedColor::of(color, alpha));
        ++currentRevision;
    }
}

Bitmap RenderTexture::readPixels() const {
    return Renderer::current().read(&page()->surface());
}

std::uint64_t RenderTexture::revision() {
    return currentRevision;
}

} // namespace skyrowan
