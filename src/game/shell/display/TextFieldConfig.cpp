/*
 * Ties each configuration key to the field that it fills in a text format.
 */
#include "game/shell/display/TextFieldConfig.h"

namespace skyrowan {

void TextFieldConfig::describe(Members<TextFieldConfig>& members) {
    // The strings are the keys looked up in the configuration, so changing one cuts off the
    // entries that use it. A new field needs a line here, or it keeps its default whatever the
    // configuration says.
    members.field("fontName", &TextFieldConfig::fontName);
    members.field("fontSize", &TextFieldConfig::fontSize);
    members.field("hAlign", &TextFieldConfig::hAlign);
    members.field("vAlign", &TextFieldConfig::vAlign);
    members.field("italic", &TextFieldConfig::italic);
    members.field("bold", &TextFieldConfig::bold);
    members.field("autoScale", &TextFieldConfig::autoScale);
    members.field("autoSize", &TextFieldConfig::autoSize);
    members.field("border", &TextFieldConfig::border);
    members.field("sizeMin", &TextFieldConfig::sizeMin);
    members.field("sizeMax", &TextFieldConfig::sizeMax);
    members.field("dx", &TextFieldConfig::dx);
    members.field("dy", &TextFieldConfig::dy);
}

} // namespace skyrowan
