/*
 * Shows text in a box and lays it out only when something needs the result. Changes drop the
 * cached layout; bounds, line count, letter size and rendering all ask for it again, which builds
 * it at most once until the next change. A layout made with a fallback font is also replaced once
 * the wanted font can be found.
 */
#include "engine/display/text/TextField.h"

#include "engine/core/Numbers.h"
#include "engine/core/Property.h"
#include "engine/display/Painter.h"
#include "engine/display/PixelReadAhead.h"
#include "engine/display/text/TextLayout.h"

#include <cmath>

namespace skyrowan {

TextAutoSize textAutoSizeNamed(std::string_view name) {
    if (name == "horizontal") {
        return TextAutoSize::Horizontal;
    }
    if (name == "vertical") {
        return TextAutoSize::Vertical;
    }
    // An unknown name means no automatic sizing.
    return name == "bothDirections" ? TextAutoSize::BothDirections : TextAutoSize::None;
}

const Property* TextField::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        {"fontSize", [](Object& field) { return static_cast<TextField&>(field).format().size(); },
         [](Object& field, double size) { static_cast<TextField&>(field).format().setSize(size); }},
    };
    return Property::find(PROPERTIES, name, DisplayObject::findProperty(name));
}

TextField::TextField() {
    _format._field = this;
}

TextField::~TextField() = default;

void TextField::construct(double width, double height, std::string text, const TextFormat& format) {
    _boxWidth = width;
    _boxHeight = height;
    _text = std::move(text);
    _format = format;
}

void TextField::dispose() {
    // Invalidating clears the disposed flag, so the flag has to be set afterwards. Any later
    // invalidation makes the field drawable again.
    invalidate();
    _isDisposed = true;
    DisplayObject::dispose();
}

void TextField::setText(std::string text) {
    change(_text, std::move(text));
}

void TextField::setWidth(double width) {
    // The box is kept in unscaled units: a width of 200 at a scale of 2 or -2 stores 100. At scale
    // 0 the width is stored as given, which avoids a division by zero.
    change(_boxWidth, scaleX() == 0 ? width : width / std::abs(scaleX()));
}

void TextField::setHeight(double height) {
    change(_boxHeight, scaleY() == 0 ? height : height / std::abs(scaleY()));
}

void TextField::invalidate() {
    _layout.reset();
    _isDisposed = false;
    setRequiresRedraw();
    // Pixels are read ahead only for a field that is on a stage.
    if (stage()) {
        PixelReadAhead::note(*this);
    }
}

void TextField::prefetchPixels() const {
    // While the font is not registered there is nothing to read, and the fallback is not read in
    // its place.
    if (const BitmapFont* font = BitmapFont::find(_format.font())) {
        font->prefetch();
    }
}

const TextLayout& TextField::layout() const {
    // The font is searched for again only while the fallback is in use.
    const bool hasFontArrived = _layout && _layout->usesFallback && BitmapFont::find(_format.font());
    if (!_layout || hasFontArrived) {
        const bool both = _autoSize == TextAutoSize::BothDirections;
        // A direction that sizes itself has no limit: with horizontal sizing the width is infinite
        // and the height stays the box's.
        const TextLayout::Box box{both || _autoSize == TextAutoSize::Horizontal ? INFINITE : _boxWidth,
                                  both || _autoSize == TextAutoSize::Vertical ? INFINITE : _boxHeight, _wordWrap,
                                  _autoScale};
        _layout = std::make_unique<TextLayout>(TextLayout::of(_text, _format, box));
    }
    return *_layout;
}

Rectangle TextField::localBounds() const {
    // A fixed box is known without laying out the text.
    if (_autoSize == TextAutoSize::None) {
        return {0, 0, _boxWidth, _boxHeight};
    }
    return {0, 0, layout().width, layout().height};
}

Rectangle TextField::textBounds() const {
    return Patch::boundsOf(layout().patches);
}

int TextField::numLines() const {
    return layout().numLines;
}

double TextField::letterSize() const {
    return layout().size;
}

bool TextField::overflows() const {
    return layout().overflows;
}

void TextField::render(Painter& painter) {
    // Leaving before the layout is asked for keeps a disposed field from building it anew.
    if (_isDisposed) {
        return;
    }
    const TextLayout& laidOut = layout();
    painter.draw(laidOut.patches, {laidOut.texture, BlendMode::Auto, laidOut.font->smoothing()});
    if (_border) {
        renderBorder(painter);
    }
}

void TextField::renderBorder(Painter& painter) const {
    const Rectangle box = localBounds();
    // The four sides lie inside the bounds, each 1 thick: in a box of 100 × 20 the bottom one
    // starts at y = 19 and the right one at x = 99.
    for (const Rectangle& side : {Rectangle{0, 0, box.width, 1}, Rectangle{0, box.height - 1, box.width, 1},
                                  Rectangle{0, 0, 1, box.height}, Rectangle{box.width - 1, 0, 1, box.height}}) {
        Patch patch = Patch::covering(side);
        patch.tint(_format.color());
        painter.draw(patch, Brush{});
    }
}

} // namespace skyrowan
