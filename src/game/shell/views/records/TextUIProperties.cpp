/*
 * Ties configuration keys to the members of text records and turns a text style into a TextFormat.
 * labelFormat starts from the caller's format and replaces the parts that the record decides.
 */
#include "game/shell/views/records/TextUIProperties.h"

#include "foundation/utils/StringUtils.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/TextFieldHelper.h"

#include <algorithm>

namespace skyrowan {

void TextUIProperties::describe(Members<TextUIProperties>& members) {
    members.setter("attributes", &TextUIProperties::setAttributes);
    members.field("text", &TextUIProperties::text);
    members.field("fontName", &TextUIProperties::fontName);
    members.field("size", &TextUIProperties::size);
    members.field("sizeMin", &TextUIProperties::sizeMin);
    members.field("sizeMax", &TextUIProperties::sizeMax);
    members.field("bold", &TextUIProperties::bold);
    members.field("italic", &TextUIProperties::italic);
    members.field("border", &TextUIProperties::border);
    members.field("configName", &TextUIProperties::configName);
}

// Replaces the defaults of the common record, which are no colour, left and top.
TextUIProperties::TextUIProperties() {
    color = 0xffffff;
    setHAlign(Align::CENTER);
    setVAlign(Align::CENTER);
}

// Both flags are set on each call, so "bold" alone also clears italic.
void TextUIProperties::setAttributes(const std::string& attributes) {
    italic = StringUtils::contains(attributes, "italic");
    bold = StringUtils::contains(attributes, "bold");
}

TextFormat TextUIProperties::labelFormat(TextFormat fallback) const {
    // Without a positive size the caller's font and size stay, even if fontName is set; colour,
    // bold and alignment are replaced in either case.
    if (size > 0) {
        if (!fontName.empty()) {
            fallback.setFont(TextFieldHelper::getSizeCorrectedFontName(fontName, size));
        }
        // The upper limit is applied last and so wins if the limits cross. Size 20 at a text scale
        // of 1.5 gives 30, which a sizeMax of 24 cuts to 24.
        fallback.setSize(std::min<double>(std::max<double>(size * DisplayManager::textScale(), sizeMin), sizeMax));
    }
    fallback.setColor(color);
    fallback.setBold(bold);
    fallback.setHorizontalAlign(std::string(Align::validateHAlign(hAlign())));
    fallback.setVerticalAlign(std::string(Align::validateVAlign(vAlign())));
    return fallback;
}

void TextFieldUIProperties::describe(Members<TextFieldUIProperties>& members) {
    // Goes through a getter and setter pair, where TextUIProperties binds the same key straight to
    // a member.
    members.accessor("text", &TextFieldUIProperties::text, &TextFieldUIProperties::setText);
    members.field("autosize", &TextFieldUIProperties::autosize);
    members.field("autoscale", &TextFieldUIProperties::autoscale);
    members.field("underline", &TextFieldUIProperties::underline);
    members.field("wordWrap", &TextFieldUIProperties::wordWrap);
}

} // namespace skyrowan
