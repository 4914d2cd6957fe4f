#include "engine/display/Painter.h"

#include "engine/core/Numbers.h"
#include "engine/display/Quad.h"
#include "engine/display/filters/Filter.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace skyrowan {
namespace {

using MaskStep = DrawState::MaskStep;

bool isOpaque(std::span<const Patch> patches) {
    return std::ranges::all_of(patches, [](const Patch& patch) {
        return std::ranges::all_of(patch.corners, [](const Patch::Corner& corner) { return corner.alpha >= 1; });
    });
}

} // namespace

void Painter::begin(Target target) {
    _isOnScreen = !target.page || target.isShownAsScreen;
    _batch.begin(std::move(target.page));
    _state = {target.transform};
    _camera = target.camera;
    _clip = target.clip;
    _pixelsPerPoint = target.pixelsPerPoint;
    _painting = target.painting;
    _cover = {};
    _maskStep = MaskStep::None;
    _maskDepth = 0;
}

void Painter::finish() {
    _batch.flush();
    _batch.begin(nullptr);
}

void Painter::paint(DisplayObject& object) {
    if (!object._visible || object._alpha == 0 || object._scaleX == 0 || object._scaleY == 0 || object.isMask()) {
        return;
    }
    if (object._isTilted) {
        paintTilted(object);
    } else {
        paint(object, object.transformationMatrix());
    }
}

void Painter::paint(DisplayObject& object, const Matrix& placement, double alpha) {
    const State outer = _state;
    _state.transform = outer.transform * placement;
    inherit(object, alpha);
    paintPlaced(object);
    _state = outer;
}

void Painter::paintContents(DisplayObject& object) {
    object.render(*this);
    object._requiresRedraw = false;
}

void Painter::inherit(const DisplayObject& object, double alpha) {
    _state.alpha *= object._alpha * alpha;
    if (object._blendMode != BlendMode::Auto) {
        _state.blendMode = object._blendMode;
    }
}

void Painter::paintTilted(DisplayObject& object) {
    const State outer = _state;
    Matrix3D plane = object.transformationMatrix3D().then(Matrix3D::from(outer.transform));
    if (outer.plane) {
        plane = plane.then(*outer.plane);
    }
    _state.plane = &plane;
    _state.transform = {};
    inherit(object, 1);
    paintPlaced(object);
    _state = outer;
}

void Painter::paintPlaced(DisplayObject& object) {
    if (_maskStep != MaskStep::None) {
        paintContents(object);
        return;
    }
    if (!_painting) {
        paintWhole(object);
        return;
    }
    const Cover outer = std::exchange(_cover, {});
    paintWhole(object);
    object._paintedPixels = _cover.pixels();
    object._painting = _painting;
    _cover.add(outer);
}

void Painter::paintWhole(DisplayObject& object) {
    if (object._mask) {
        paintMasked(object, *object._mask);
    } else {
        paintUnmasked(object);
    }
}

void Painter::paintUnmasked(DisplayObject& object) {
    if (object._filter) {
        object._filter->paint(*this, object);
    } else {
        paintContents(object);
    }
}

void Painter::paintMasked(DisplayObject& object, DisplayObject& mask) {
    const Matrix placement = object.maskPlacement();
    if (const std::optional<PixelRect> clip = clipFor(mask, placement)) {
        const PixelRect outer = std::exchange(_clip, *clip);
        mask._requiresRedraw = false;
        paintUnmasked(object);
        _clip = outer;
        return;
    }
    stencil(mask, placement, MaskStep::Raise);
    ++_maskDepth;
    paintUnmasked(object);
    stencil(mask, placement, MaskStep::Lower);
    --_maskDepth;
}

void Painter::stencil(DisplayObject& mask, const Matrix& placement, MaskStep step) {
    _maskStep = step;
    paint(mask, placement);
    _maskStep = MaskStep::None;
}

/// An upright rectangle masks by clipping, which draws nothing.
std::optional<PixelRect> Painter::clipFor(const DisplayObject& mask, const Matrix& placement) const {
    const Matrix toPixels = _state.transform * placement;
    const auto* quad = as<Quad>(&mask);
    if (!quad || quad->texture() || _state.plane || toPixels.b != 0 || toPixels.c != 0) {
        return std::nullopt;
    }
    return pixelsOf(toPixels.transformBounds(mask.localBounds()).intersection(rectangleOf(_clip)));
}

void Painter::draw(std::span<const Patch> patches, const Brush& brush) {
    static const std::shared_ptr<TexturePage> noPage;
    draw(patches, brush.texture ? brush.texture->page() : noPage, brush);
}

void Painter::draw(std::span<const Patch> patches, const std::shared_ptr<TexturePage>& page, const Brush& brush) {
    const bool isMasking = _maskStep != MaskStep::None;
    const bool needsPage = page && (!isMasking || brush.alphaThreshold >= 0);
    if (needsPage && page->isBlank()) {
        return;
    }
    DrawState state{
        .texture = needsPage ? &page->surface() : nullptr,
        .shading = brush.shading,
        .clip = _clip,
        .alphaThreshold = static_cast<float>(brush.alphaThreshold),
        .blendMode = brush.blendMode == BlendMode::Auto ? _state.blendMode : brush.blendMode,
        .smooth = brush.smooth,
        .maskStep = _maskStep,
        .maskDepth = _maskDepth,
    };
    // A premultiplied colour without alpha adds under normal blending, so glows need no batch of their own.
    const bool adds = state.blendMode == BlendMode::Add && _isOnScreen;
    if (adds) {
        state.blendMode = BlendMode::Normal;
    } else if (needsPage && page->isBackdrop() && state.blendMode == BlendMode::Normal && _state.alpha >= 1 &&
               isOpaque(patches)) {
        state.blendMode = BlendMode::None;
    }
    for (const Patch& patch : patches) {
        std::array<Vertex, 4> quad;
        if (place(patch, adds, quad.data())) {
            _batch.add(state, page, quad);
        }
    }
}

void Painter::drawTexture(const Texture& texture, const Matrix& placement, std::uint32_t color, double alpha,
                          BlendMode blendMode) {
    Patch patch = Patch::showing(texture);
    patch.transform(placement);
    patch.tint(color, alpha);
    draw(patch, {&texture, blendMode});
}

/// False when the quad lies wholly outside the clip, where the renderer would only cut it away.
bool Painter::place(const Patch& patch, bool adds, Vertex* vertices) {
    const Patch::Corner& first = patch.corners[0];
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = -left;
    float bottom = -left;
    bool isBehindEye = false;
    const PackedColor firstColor = PackedColor::of(first.color, first.alpha * _state.alpha);
    for (const Patch::Corner& corner : patch.corners) {
        const bool isLikeFirst = corner.color == first.color && corner.alpha == first.alpha;
        PackedColor color = isLikeFirst ? firstColor : PackedColor::of(corner.color, corner.alpha * _state.alpha);
        if (adds) {
            color.alpha = 0;
        }
        const Point point = _state.transform.transformPoint(corner.position());
        *vertices = {static_cast<float>(point.x), static_cast<float>(point.y), 1, corner.u, corner.v, color};
        if (_state.plane) {
            project(*vertices);
        }
        if (_painting && _maskStep == MaskStep::None) {
            const double w = vertices->w > 0 ? vertices->w : 0;
            _cover.add(vertices->x / w, vertices->y / w);
        }
        isBehindEye = isBehindEye || vertices->w <= 0;
        left = std::min(left, vertices->x / vertices->w);
        right = std::max(right, vertices->x / vertices->w);
        top = std::min(top, vertices->y / vertices->w);
        bottom = std::max(bottom, vertices->y / vertices->w);
        ++vertices;
    }
    return isBehindEye || (right > static_cast<float>(_clip.x) && left < static_cast<float>(_clip.x + _clip.width) &&
                           bottom > static_cast<float>(_clip.y) && top < static_cast<float>(_clip.y + _clip.height));
}

/// Leaves the division by w to the GPU, which keeps textures straight and cuts off what lies behind the eye.
void Painter::project(Vertex& vertex) const {
    const Point3D point = _state.plane->apply({vertex.x, vertex.y, 0});
    const double w = _camera.shrinkageAt(point.z);
    vertex.x = static_cast<float>(point.x + _camera.center.x * (w - 1));
    vertex.y = static_cast<float>(point.y + _camera.center.y * (w - 1));
    vertex.w = static_cast<float>(w);
}

Matrix Painter::pixelTransform() const {
    if (!_state.plane) {
        return _state.transform;
    }
    const Point3D& axis = _state.plane->xAxis;
    const double scale = std::sqrt(std::abs(_state.transform.determinant())) * std::hypot(axis.x, axis.y, axis.z);
    return Matrix::scaling(scale, scale);
}

void Painter::Cover::add(double x, double y) {
    // A corner behind the eye, or one that is not a number, could be anywhere.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        constexpr double ANYWHERE = std::numeric_limits<double>::infinity();
        left = top = -ANYWHERE;
        right = bottom = ANYWHERE;
        isEmpty = false;
        return;
    }
    left = isEmpty ? x : std::min(left, x);
    top = isEmpty ? y : std::min(top, y);
    right = isEmpty ? x : std::max(right, x);
    bottom = isEmpty ? y : std::max(bottom, y);
    isEmpty = false;
}

void Painter::Cover::add(const Cover& other) {
    if (!other.isEmpty) {
        add(other.left, other.top);
        add(other.right, other.bottom);
    }
}

/// Every pixel that a vertex's edge may touch, one more on each side for smoothing.
PixelRect Painter::Cover::pixels() const {
    if (isEmpty) {
        return {};
    }
    constexpr double LIMIT = 1 << 24;
    const int x0 = toInt32(std::floor(std::clamp(left, -LIMIT, LIMIT))) - 1;
    const int y0 = toInt32(std::floor(std::clamp(top, -LIMIT, LIMIT))) - 1;
    const int x1 = toInt32(std::ceil(std::clamp(right, -LIMIT, LIMIT))) + 1;
    const int y1 = toInt32(std::ceil(std::clamp(bottom, -LIMIT, LIMIT))) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Painter::pixelsOf(const Rectangle& area) {
    const int left = toInt32(std::round(area.x));
    const int top = toInt32(std::round(area.y));
    return {left, top, toInt32(std::round(area.right())) - left, toInt32(std::round(area.bottom())) - top};
}

Rectangle Painter::rectangleOf(const PixelRect& pixels) {
    return {1.0 * pixels.x, 1.0 * pixels.y, 1.0 * pixels.width, 1.0 * pixels.height};
}

} // namespace skyrowan
