/*
 * Turns dotted keys into block descriptions, and descriptions into trees of LayoutBlock. A lookup
 * tries the common layout first and then the position configuration of the key's first segment,
 * each under names that vary with orientation and aspect ratio. Building and refreshing both walk
 * the tree from the root down, because a child's fractions refer to the size its parent has just
 * been given. A refresh finds the description of each child by its block name, then closes the
 * room that hidden children leave. The common descriptions are held in the context and shared, so
 * a change to one is seen by later lookups.
 */
#include "game/shell/layout/LayoutHelper.h"

#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <map>

namespace skyrowan {
namespace {

constexpr auto COMMON_LAYOUT = "CommonLayout";
constexpr auto PORTRAIT_ORIENTATION_PREFIX = "_portrait";

using Segments = std::vector<std::string>;

// There is at least one segment, even for an empty key, so callers may use front() and back().
// Empty parts are kept: "a..b" gives "a", "" and "b".
Segments segmentsOf(std::string_view key) {
    Segments segments(1);
    for (const char character : key) {
        if (character == '.') {
            segments.emplace_back();
        } else {
            segments.back() += character;
        }
    }
    return segments;
}

std::string baseOf(const std::string& name) {
    return name.substr(0, name.find('_'));
}

/// The keys under which a block may stand, the most specific first.
std::array<std::string, 5> variantsOf(const std::string& base, bool inverse) {
    // The test flips with `inverse`: a landscape screen asked for its inverse gets the portrait
    // suffix, and a portrait screen gets none. Without the suffix the five keys hold duplicates,
    // which only repeat a lookup.
    const std::string orientation =
        DisplayManager::isLandscapeOrientation() != inverse ? "" : PORTRAIT_ORIENTATION_PREFIX;
    const std::string aspect = "_" + DisplayManager::aspectRatioString();
    return {base + orientation + aspect, base + aspect + orientation, base + orientation, base + aspect, base};
}

// The name comes from the key under which the object stands. Child lookup and the dotted
// description keys depend on it.
Ref<LayoutVars> named(const Value& object, const std::string& name) {
    const auto description = make<LayoutVars>(object);
    description->name = name;
    return description;
}

/// The common layout's blocks as this game read them first.
struct CommonDescriptions {
    std::map<std::string, Ref<LayoutVars>> table;
};

const std::map<std::string, Ref<LayoutVars>>& commonDescriptions() {
    std::map<std::string, Ref<LayoutVars>>& table = context().one<CommonDescriptions>().table;
    // The table is filled at the first use in a context. As emptiness is the test, a common layout
    // without members is read again at each call.
    if (table.empty()) {
        for (const auto& [key, object] : Config::getPositionConfig(COMMON_LAYOUT).members()) {
            table[key] = named(object, key);
        }
    }
    return table;
}

Ref<LayoutVars> getCommonBlockDescription(const Segments& segments, bool inverse) {
    // A suffix on the first segment is dropped before the variants are formed, so "field_x.a" is
    // looked up from "field".
    for (const std::string& variant : variantsOf(baseOf(segments.front()), inverse)) {
        if (!commonDescriptions().contains(variant)) {
            continue;
        }
        LayoutVars* description = commonDescriptions().at(variant);
        for (const std::string& segment : std::span(segments).subspan(1)) {
            description = description ? description->child(segment) : nullptr;
        }
        // The first variant in the table decides. If a deeper segment is missing there, the result
        // is null and the less specific variants are not tried.
        return description;
    }
    return nullptr;
}

Ref<LayoutVars> getCustomBlockDescription(const Segments& segments, bool inverse) {
    Value object;
    for (const std::string& variant : variantsOf(segments.front(), inverse)) {
        // A value found under a more specific key is kept, and later variants only fill in while
        // there is none. Unlike in the common lookup, the first segment is used whole, with its
        // suffix.
        object = object.valueOr(Config::getPositionConfig(variant));
    }
    for (const std::string& segment : std::span(segments).subspan(1)) {
        // The "children" level is optional at each step: without it, the segment is looked up in
        // the object itself.
        object = object["children"].valueOr(object)[segment];
    }
    return object.isNull() ? nullptr : named(object, segments.back());
}

Point stageFrame(bool inverse) {
    const double shorter = DisplayManager::stageWidth();
    const double longer = DisplayManager::stageHeight();
    return inverse ? Point{longer, shorter} : Point{shorter, longer};
}

Point sizeOf(const LayoutBlock& block) {
    return {block.skeletonWidth(), block.skeletonHeight()};
}

// Scales the fractions by the bearing, which is the stage for a root and the parent's size for a
// child. On a bearing 800 wide, a width of 0.5 gives 400; a child of that block with x 0.5 and
// width 0.25 then lies at 200 and is 100 wide.
void applyBlockDescription(LayoutBlock& block, const LayoutVars& description, Point bearing) {
    const double width = description.toMinSideX ? DisplayManager::stageWidth() : bearing.x;
    const double height = description.toMinSideY ? DisplayManager::stageWidth() : bearing.y;
    block.updateSize(width * description.width, height * description.height);
    block.moveTo(width * description.x, height * description.y);
    block.setIsVisibleBounds(description.bounds);
    block.updateLayer(description.layer);
    block.setParams(description.scaleMode, description.hAlign, description.vAlign);
    block.setColor(description.color);
}

/// One of the two directions in which a group of blocks is closed up.
struct Axis {
    double (DisplayObject::*position)() const;
    void (DisplayObject::*setPosition)(double);
    double (LayoutBlock::*size)() const;
    const std::string& (LayoutBlock::*alignment)() const;

    double startOf(const LayoutBlock* block) const { return (block->*position)(); }
    double endOf(const LayoutBlock* block) const { return startOf(block) + (block->*size)(); }
    void move(LayoutBlock* block, double distance) const { (block->*setPosition)(startOf(block) + distance); }
};

constexpr Axis AXES[] = {
    {&DisplayObject::x, &DisplayObject::setX, &LayoutBlock::skeletonWidth, &LayoutBlock::hAlign},
    {&DisplayObject::y, &DisplayObject::setY, &LayoutBlock::skeletonHeight, &LayoutBlock::vAlign},
};

/// Moves the visible ones of the sorted blocks into the room of the hidden ones, and returns the room that is left.
double closeGaps(const std::vector<Ref<LayoutBlock>>& blocks, const Axis& axis) {
    const double start = axis.startOf(blocks.front());
    double end = start;
    double gap = 0;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        LayoutBlock* block = blocks[index];
        if (block->visible()) {
            axis.move(block, -gap);
            end = axis.endOf(block);
        } else if (end != start) {
            // The hidden block still has its old place while `end` is already shifted, so the
            // difference includes the earlier gaps too.
            gap = axis.endOf(block) - end;
        } else if (index + 1 < blocks.size()) {
            // Nothing visible has come yet, so the next block is to begin where the first one
            // stood.
            gap = axis.startOf(blocks[index + 1]) - start;
        }
    }
    return gap;
}

void alignBlocks(const LayoutBlock& group, const Axis& axis, std::string_view mode) {
    // A copy is sorted, since the group's own list must stay in the order of layers.
    std::vector<Ref<LayoutBlock>> blocks = group.childBlocks();
    std::ranges::stable_sort(blocks, {}, [&](const Ref<LayoutBlock>& block) { return axis.startOf(block); });
    const double gap = closeGaps(blocks, axis);
    if (mode == LayoutVars::CHILD_BLOCKS_ALIGN_MODE_SHIFT) {
        const std::string& alignment = (group.*axis.alignment)();
        for (LayoutBlock* block : blocks) {
            // The closed group moves as one by a share of the free room: a gap of 10 and a
            // fraction of 0.5 move each block by 5.
            axis.move(block, alignment.empty() ? 0 : gap * Align::fraction(alignment));
        }
        return;
    }
    std::erase_if(blocks, [](const Ref<LayoutBlock>& block) { return !block->visible(); });
    // The room is spread between the visible blocks. A gap of 10 and three blocks give a stride of
    // 5, so they move by 0, 5 and 10. The lower limit of 1 avoids a division by zero for a single
    // block, which stays where it is.
    const double stride = gap / std::max(static_cast<double>(blocks.size()) - 1, 1.0);
    for (double distance = 0; LayoutBlock * block : blocks) {
        axis.move(block, std::exchange(distance, distance + stride));
    }
}

void alignBlockChildrenAsGroup(const LayoutBlock& group, std::string_view mode) {
    const auto& blocks = group.childBlocks();
    const auto visible = std::ranges::count_if(blocks, [](const Ref<LayoutBlock>& block) { return block->visible(); });
    // With nothing hidden there is no room to close. A group without visible children, which
    // includes an empty one, must stop here because closeGaps reads the first block.
    if (mode.empty() || visible == 0 || visible == std::ssize(blocks)) {
        return;
    }
    for (const Axis& axis : AXES) {
        alignBlocks(group, axis, mode);
    }
}

Ref<LayoutBlock> createLayoutBlock(LayoutVars& description, Point bearing, const std::string& keyPrefix) {
    const auto block = make<LayoutBlock>(1, 1);
    applyBlockDescription(*block, description, bearing);
    block->setDescriptionKey(keyPrefix + description.name);
    // Sorts the description's own list, so a shared description stays reordered. Higher layers
    // come first, equal layers keep their order, and null entries count as -1.
    std::ranges::stable_sort(description.children, std::greater(),
                             [](const Ref<LayoutVars>& child) { return child ? child->layer : -1; });
    for (LayoutVars* child : description.children) {
        if (child) {
            // The block already has its final size here, which the child needs as its bearing.
            // Names join into keys such as "screen.panel.button".
            block->addChildBlock(createLayoutBlock(*child, sizeOf(*block), block->descriptionKey() + "."));
        }
    }
    return block;
}

// Applying the description puts the blocks back in their described places before the gaps are
// closed. Closing moves them by relative distances, so without that reset repeated refreshes would
// add up. A child without a description of its name keeps its size, and its subtree is not
// visited.
void updateLayoutBlock(LayoutBlock& block, const LayoutVars& description, Point bearing) {
    applyBlockDescription(block, description, bearing);
    for (LayoutBlock* child : block.childBlocks()) {
        if (const LayoutVars* childDescription = description.child(child->blockName())) {
            updateLayoutBlock(*child, *childDescription, sizeOf(block));
        }
    }
    block.updateChildBlocks();
    alignBlockChildrenAsGroup(block, description.alignChildBlocksMode());
}

LayoutBlock* childNamed(const LayoutBlock& block, const std::string& name) {
    for (LayoutBlock* child : block.childBlocks()) {
        if (child->blockName() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

Ref<LayoutVars> LayoutHelper::getBlockDescription(std::string_view key, bool inverse) {
    if (key.empty()) {
        return nullptr;
    }
    const Segments segments = segmentsOf(key);
    const Ref<LayoutVars> common = getCommonBlockDescription(segments, inverse);
    return common ? common : getCustomBlockDescription(segments, inverse);
}

Ref<LayoutBlock> LayoutHelper::createScreenRelativeBlock(LayoutVars* description, bool inverse) {
    return description ? createLayoutBlock(*description, stageFrame(inverse), "") : make<LayoutBlock>(1, 1);
}

void LayoutHelper::updateBlockDescription(LayoutBlock* block, const LayoutVars* description, bool inverse) {
    if (block && description) {
        updateLayoutBlock(*block, *description, stageFrame(inverse));
    }
}

LayoutBlock* LayoutHelper::getChildBlock(LayoutBlock* block, std::string_view key) {
    if (!block || key.empty()) {
        return nullptr;
    }
    const Segments segments = segmentsOf(key);
    // A single segment may mean the block itself, by its display name or by its block name up to
    // the first underscore: "field" finds a block named "field_portrait". Otherwise it is sought
    // among the children.
    if (segments.size() == 1 && (key == block->name() || key == baseOf(block->blockName()))) {
        return block;
    }
    // One segment is compared with the whole description key, so this holds only for a block whose
    // key has no dot, such as a root. From the root "screen", both "screen.panel" and "panel" lead
    // to the same child.
    const bool beginsWithOwnKey = segments.size() > 1 && segments.front() == block->descriptionKey();
    for (const std::string& segment : std::span(segments).subspan(beginsWithOwnKey ? 1 : 0)) {
        // Each segment goes one level down; once a child is missing, null is carried to the end.
        block = block ? childNamed(*block, segment) : nullptr;
    }
    return block;
}

} // namespace skyrowan
