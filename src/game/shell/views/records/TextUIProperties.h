#pragma once

#include "engine/display/text/TextFormat.h"
#include "game/shell/views/records/BaseUIProperties.h"

namespace skyrowan {

/// The key and the style of a text element's or a button's text.
class TextUIProperties : public Record<TextUIProperties, BaseUIProperties> {
public:
    static void describe(Members<TextUIProperties>& members);

    TextUIProperties();

    /// The style as a button's label takes it, scaled to the screen; what it leaves open comes from `fallback`.
    TextFormat labelFormat(TextFormat fallback) const;

    /// The localisation key.
    std::string text;
    std::string fontName = "fontMainRegularOutlineBlue";
    /// Before the text scale; `sizeMin` and `sizeMax` bound it after.
    int size = 10;
    int sizeMin = 0;
    int sizeMax = 256;
    bool bold = false;
    bool italic = false;
    bool border = false;
    /// A text format of the display configuration, which then replaces this style.
    std::string configName;

private:
    void setAttributes(const std::string& attributes);
};

/// An element that is a text field.
class TextFieldUIProperties : public Record<TextFieldUIProperties, BaseUIProperties> {
public:
    static void describe(Members<TextFieldUIProperties>& members);

    /// Never none.
    const Ref<TextUIProperties>& text() const { return _text; }
    void setText(Ref<TextUIProperties> text) { _text = text ? text : make<TextUIProperties>(); }
    TextUIProperties* textRecord() const override { return _text; }

    std::string autosize = "none";
    bool autoscale = false;
    bool underline = false;
    bool wordWrap = true;

private:
    Ref<TextUIProperties> _text = make<TextUIProperties>();
};

} // namespace skyrowan
