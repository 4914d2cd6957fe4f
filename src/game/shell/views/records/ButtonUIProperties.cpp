/*
 * Ties configuration keys to the members of plain and selectable buttons. The selectable record
 * adds to the plain one, and bindButton decides which of them is built.
 */
#include "game/shell/views/records/ButtonUIProperties.h"

namespace skyrowan {

void ButtonUIProperties::describe(Members<ButtonUIProperties>& members) {
    members.field("texture", &ButtonUIProperties::texture);
    members.field("textureOver", &ButtonUIProperties::textureOver);
    members.field("textureDown", &ButtonUIProperties::textureDown);
    members.field("textureDisabled", &ButtonUIProperties::textureDisabled);
    members.field("atlasName", &ButtonUIProperties::atlasName);
    members.field("scale9Rect", &ButtonUIProperties::scale9Rect);
    // A nested record, which textRecord hands out; it is null for a button without a text.
    members.field("text", &ButtonUIProperties::text);
    members.field("scaleWhenOver", &ButtonUIProperties::scaleWhenOver);
    members.field("scaleWhenDown", &ButtonUIProperties::scaleWhenDown);
}

// These keys are bound only if "selectable" equals true; for a plain button, "selected" or
// "textSelected" has no member to go to.
void ButtonSelectableUIProperties::describe(Members<ButtonSelectableUIProperties>& members) {
    members.field("selectable", &ButtonSelectableUIProperties::selectable);
    members.field("selected", &ButtonSelectableUIProperties::selected);
    members.field("selectableGroup", &ButtonSelectableUIProperties::selectableGroup);
    members.field("textSelected", &ButtonSelectableUIProperties::textSelected);
}

} // namespace skyrowan
