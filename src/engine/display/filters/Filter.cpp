/*
 * Draws an object into a page of its own, lets the subclass process that page, and keeps the
 * result on the object for later frames. paint asks canReuse whether the kept picture still fits
 * and calls produce if not. Since the picture lives with the object, one filter can serve several
 * objects, and changed has to reach each of them. Subclasses supply process, and through reach and
 * inputResolution they decide the size of the page.
 */
#include "engine/display/filters/Filter.h"

#include "engine/core/Property.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/filters/FilterCache.h"
#include "engine/display/filters/FilterPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr double LEAST_RESOLUTION = 0.1;
/// Leaves room for the rim that `wholePixelsAround` adds.
constexpr double LONGEST_SIDE = Renderer::MAX_SURFACE_SIZE - 4;

bool differsOnlyInPlace(const Matrix& first, const Matrix& second) {
    // The translation is left out: the kept patch lies in the object's space and moves with it.
    // Any change of scale, turn or skew counts, however small.
    return first.a == second.a && first.b == second.b && first.c == second.c && first.d == second.d;
}

Rectangle padded(const Rectangle& area, const Padding& padding, double scale) {
    return Rectangle::fromEdges(area.x - padding.left * scale, area.y - padding.top * scale,
                                area.right() + padding.right * scale, area.bottom() + padding.bottom * scale);
}

/// With a transparent rim, which smooths the edge when the result is moved.
Rectangle wholePixelsAround(const Rectangle& area) {
    // Rounding adds less than one pixel at each end and the rim one more, so a side grows by less
    // than four: 2.5 to 7.2 becomes 1 to 9.
    return Rectangle::fromEdges(std::floor(area.x) - 1, std::floor(area.y) - 1, std::ceil(area.right()) + 1,
                                std::ceil(area.bottom()) + 1);
}

} // namespace

const Property* Filter::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {Property::of<&Filter::resolution, &Filter::setResolution>("resolution")};
    return Property::find(PROPERTIES, name, Object::findProperty(name));
}

void Filter::cache() {
    // Dropping the old result makes the next paint take the picture that is then frozen; a
    // repeated call takes a new one.
    _isCached = true;
    changed();
}

void Filter::clearCache() {
    _isCached = false;
    changed();
}

void Filter::setPadding(const Padding& padding) {
    _padding = padding;
    changed();
}

void Filter::changed() {
    // Chains are told as well, because their objects are registered with the chain and not with
    // this filter.
    for (DisplayObject* object : _objects) {
        object->_filterCache.reset();
        object->placementChanged();
    }
    for (Filter* chain : _chains) {
        chain->changed();
    }
}

void Filter::paint(Painter& painter, DisplayObject& object) {
    std::unique_ptr<FilterCache>& kept = object._filterCache;
    if (!kept || !canReuse(*kept, painter, object)) {
        kept = produce(painter, object);
    }
    if (kept->page) {
        painter.draw({&kept->patch, 1}, kept->page);
    } else {
        // Nothing shows, but only a painted object reports its next change.
        painter.paintContents(object);
    }
}

bool Filter::canReuse(const FilterCache& kept, const Painter& painter, const DisplayObject& object) const {
    // Checked before the frozen case, so even a frozen picture is made anew after the renderer's
    // generation changes.
    if (kept.generation != Renderer::generation()) {
        return false;
    }
    // A frozen picture that was taken while its object was still growing into view would stay blurred.
    constexpr double MOST_GROWTH_IN_AREA = 1.2;
    const Matrix pixelTransform = painter.pixelTransform();
    if (_isCached) {
        const double keptArea = std::abs(kept.pixelTransform.determinant());
        // Areas are compared, so a picture frozen at scale 1 serves up to about 1.095 on both
        // axes: 1.09 gives 1.19, while 1.1 gives 1.21 and is made anew. Shrinking never renews it.
        // Without a page nothing is frozen yet, and each paint tries again.
        return kept.page && std::abs(pixelTransform.determinant()) <= keptArea * MOST_GROWTH_IN_AREA;
    }
    return !object.requiresRedraw() && kept.textureRevision == RenderTexture::revision() &&
           differsOnlyInPlace(kept.pixelTransform, pixelTransform);
}

std::unique_ptr<FilterCache> Filter::produce(const Painter& painter, DisplayObject& object) const {
    auto result = std::make_unique<FilterCache>();
    result->pixelTransform = painter.pixelTransform();
    result->textureRevision = RenderTexture::revision();
    result->generation = Renderer::generation();

    const Rectangle contents = result->pixelTransform.transformBounds(object.getBounds(&object));
    const Rectangle onScreen = padded(contents, reach() + _padding, painter.pixelsPerPoint());
    if (onScreen.isEmpty() || !std::isfinite(onScreen.width + onScreen.height)) {
        // The result has no page but carries its transform and revisions, so canReuse can accept
        // it while nothing changes.
        return result;
    }
    // The limit on the longest side comes last and may push the scale below LEAST_RESOLUTION,
    // since a page must fit a surface at any cost in sharpness.
    const double scale = std::min(std::clamp(inputResolution(painter.pixelsPerPoint()), LEAST_RESOLUTION, 1.0),
                                  LONGEST_SIDE / std::max(onScreen.width, onScreen.height));
    const Rectangle area = wholePixelsAround(Matrix::scaling(scale, scale).transformBounds(onScreen));
    // Moves the area's corner to the page's origin. At scale 0.5, contents from 100 on the screen
    // start at 50, the area at 49, and so they land on 1, inside the rim.
    const Matrix screenToPage{scale, 0, 0, scale, -area.x, -area.y};
    const Matrix objectToPage = screenToPage * result->pixelTransform;
    const PixelRect pixels = Painter::pixelsOf({0, 0, area.width, area.height});

    FilterPass pass(pixels.width, pixels.height, painter.pixelsPerPoint() * scale);
    const Page input = pass.newPage();
    const Camera camera{screenToPage.transformPoint(painter.camera().center), painter.camera().focalLength};
    Painter inner;
    inner.begin({input, pixels, objectToPage, camera, painter.pixelsPerPoint() * scale});
    inner.paintContents(object);
    // The input has to be finished before process reads it.
    inner.finish();

    result->page = process(pass, input);
    if (_isCached && result->page) {
        // A frozen picture is drawn from for as long as its object shows, and never into.
        result->page->keepOnCopy();
    }
    result->patch = Patch::showingPage(Painter::rectangleOf(pixels));
    // Takes the patch from the page back into the object's space, where paint draws it.
    result->patch.transform(objectToPage.inverted());
    return result;
}

} // namespace skyrowan
