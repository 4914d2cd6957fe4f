/*
 * Names the members by which a layout description is read as a record, and checks or searches the
 * two that need more than plain storage.
 */
#include "game/shell/layout/LayoutVars.h"

namespace skyrowan {

void LayoutVars::describe(Members<LayoutVars>& members) {
    members.accessor("toMinSide", &LayoutVars::toMinSide, &LayoutVars::setToMinSide);
    // Registered with its setter, so a mode that comes through the record is checked like one set
    // in code.
    members.accessor("alignChildBlocksMode", &LayoutVars::alignChildBlocksMode, &LayoutVars::setAlignChildBlocksMode);
    members.field("name", &LayoutVars::name);
    members.field("width", &LayoutVars::width);
    members.field("height", &LayoutVars::height);
    members.field("x", &LayoutVars::x);
    members.field("y", &LayoutVars::y);
    members.field("bounds", &LayoutVars::bounds);
    members.field("toMinSideX", &LayoutVars::toMinSideX);
    members.field("toMinSideY", &LayoutVars::toMinSideY);
    members.field("layer", &LayoutVars::layer);
    members.field("scaleMode", &LayoutVars::scaleMode);
    members.field("hAlign", &LayoutVars::hAlign);
    members.field("vAlign", &LayoutVars::vAlign);
    members.field("children", &LayoutVars::children);
    members.field("color", &LayoutVars::color);
}

// An unknown mode becomes empty and also clears an earlier one. LayoutHelper relies on this when
// it treats a mode other than "shift" as "stretch".
void LayoutVars::setAlignChildBlocksMode(const std::string& mode) {
    const bool isKnown = mode == CHILD_BLOCKS_ALIGN_MODE_STRETCH || mode == CHILD_BLOCKS_ALIGN_MODE_SHIFT;
    _alignChildBlocksMode = isKnown ? mode : "";
}

// Searches direct children only and skips null entries; a dotted path is followed by one call per
// segment.
LayoutVars* LayoutVars::child(std::string_view childName) const {
    for (LayoutVars* candidate : children) {
        if (candidate && candidate->name == childName) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace skyrowan
