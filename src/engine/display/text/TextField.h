#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/text/TextFormat.h"

#include <memory>
#include <string>

namespace skyrowan {

struct TextLayout;

/// The directions in which a text field takes the size of its text.
enum class TextAutoSize { None, Horizontal, Vertical, BothDirections };

/// The value that data calls "horizontal", "vertical" or "bothDirections"; otherwise `None`.
TextAutoSize textAutoSizeNamed(std::string_view name);

/// A box of UTF-8 text in a bitmap font.
class TextField : public DisplayObject {
public:
    const Property* findProperty(std::string_view name) const override;

    TextField();
    ~TextField() override;
    void construct(double width, double height, std::string text = {}, const TextFormat& format = {});
    /// Draws nothing until the text or the format changes.
    void dispose() override;

    const std::string& text() const { return _text; }
    virtual void setText(std::string text);
    /// The field's own format: changing it changes the field.
    TextFormat& format() { return _format; }
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format) { _format = format; }

    /// These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// On at first.
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap) { change(_wordWrap, wrap); }
    /// Makes the letters smaller until the text fits the box.
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool scale) { change(_autoScale, scale); }
    TextAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextAutoSize directions) { change(_autoSize, directions); }
    /// A thin frame around the box, to see a layout by.
    bool border() const { return _border; }
    void setBorder(bool border) { change(_border, border); }

    /// What the letters cover, in the field's own space.
    Rectangle textBounds() const;
    int numLines() const;
    /// The size of the letters in the field's own space, after `autoScale`.
    double letterSize() const;
    /// True when the text does not fit the box. It is drawn whole all the same.
    bool overflows() const;

    void render(Painter& painter) override;
    /// The page of its font.
    void prefetchPixels() const override;

protected:
    Rectangle localBounds() const override;

private:
    friend class TextFormat;

    template <class T>
    void change(T& member, T value) {
        if (member != value) {
            member = std::move(value);
            invalidate();
        }
    }
    void invalidate();
    const TextLayout& layout() const;
    void renderBorder(Painter& painter) const;

    std::string _text;
    TextFormat _format;
    mutable std::unique_ptr<TextLayout> _layout;
    double _boxWidth = 0;
    double _boxHeight = 0;
    TextAutoSize _autoSize = TextAutoSize::None;
    bool _wordWrap = true;
    bool _autoScale = false;
    bool _border = false;
    bool _isDisposed = false;
};

} // namespace skyrowan
