/*
 * Fits and aligns one element within a rectangle whose size is that of `_skeleton`, a quad that
 * stays transparent until `setBoundsAlpha`. Changes of size, parameters or element lead to
 * `updateElement`, which scales before it aligns, because the place depends on the final size.
 * Child blocks are aligned by the same settings but not scaled. Element and children are inserted
 * directly above the skeleton, so what is inserted later lies beneath what came before.
 */
#include "game/shell/layout/LayoutBlock.h"

#include "engine/core/Error.h"
#include "engine/core/Property.h"
#include "engine/display/Quad.h"
#include "game/shell/display/DisplayTree.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/layout/LayoutVars.h"

namespace skyrowan {
namespace {

/// An element such as the field may tell a size that counts in place of its bounds.
Point alignedSizeOf(DisplayObject& element) {
    // The told size is in the element's own units, hence the scale: a `visibleWidth` of 400 at
    // scale -0.5 counts as 200.
    const Property* width = element.findProperty("visibleWidth");
    const Property* height = element.findProperty("visibleHeight");
    return {width ? width->get(element) * std::abs(element.scaleX()) : element.width(),
            height ? height->get(element) * std::abs(element.scaleY()) : element.height()};
}

/// A colour for the bounds of each new block, which a bordered animation shows, told apart from its neighbours' by
/// the golden ratio's step. It is not drawn from the game's random source, whose numbers decide the field's chips:
/// otherwise every block that a screen builds before a level, such as one more figure on the map, would change how
/// the level plays.
std::uint32_t nextBoundsColor() {
    static std::uint32_t built = 0;
    // Unsigned arithmetic wraps without harm, and the mask keeps 24 bits: the first block gets
    // 0x9e3779, the second 0x3c6ef2.
    return (++built * 0x9e3779u) & 0xffffffu;
}

} // namespace

void LayoutBlock::construct(double width, double height) {
    Sprite::construct();
    // Has to exist before `updateSize`, which resizes it without a check; the size of 1 by 1 is
    // only a start.
    _skeleton = make<Quad>(1, 1, nextBoundsColor());
    _skeleton->setTouchable(false);
    _skeleton->setAlpha(0);
    addChild(_skeleton);
    updateSize(width, height);
}

void LayoutBlock::dispose() {
    // Child blocks go while the display tree is still whole. Once `_skeleton` is null, the size
    // getters give 0 and `alignElement` does no placing.
    removeChildBlocks();
    DisposeUtil::disposeSprite(this);
    _element = nullptr;
    _skeleton = nullptr;
    Sprite::dispose();
}

double LayoutBlock::skeletonWidth() const {
    return _skeleton ? _skeleton->width() : 0;
}

double LayoutBlock::skeletonHeight() const {
    return _skeleton ? _skeleton->height() : 0;
}

void LayoutBlock::updateSize(double width, double height) {
    // No side gets shorter than 1: a size of 0 by 50 becomes 1 by 50.
    _skeleton->readjustSize(std::max(1.0, width), std::max(1.0, height));
    // A nested block takes its size from its own description, so that is applied again before
    // `updateElement` aligns it by its size.
    if (auto* nested = as<LayoutBlock>(_element)) {
        LayoutHelper::updateBlockDescription(nested, LayoutHelper::getBlockDescription(nested->descriptionKey()));
    }
    updateElement();
}

void LayoutBlock::setParams(Text scaleMode, Text hAlign, Text vAlign) {
    // An invalid text leaves its setting as it was, so a caller can change one and pass the others
    // empty. `ScaleMode::NONE` is valid and turns fitting off.
    if (ScaleMode::isValid(scaleMode)) {
        _scaleMode = scaleMode;
        _fitToBlock = scaleMode != ScaleMode::NONE;
    }
    if (Align::isValidHorizontal(hAlign)) {
        _hAlign = hAlign;
    }
    if (Align::isValidVertical(vAlign)) {
        _vAlign = vAlign;
    }
    updateElement();
}

void LayoutBlock::setBoundsAlpha(double alpha) {
    _skeleton->setAlpha(alpha);
}

void LayoutBlock::setColor(int color) {
    if (color >= 0) {
        _skeleton->setColor(color);
    }
}

void LayoutBlock::addElement(DisplayObject* element, bool fit, double fitPadding, Text scaleMode) {
    // Stored before `setElement`, which fits the element at once by these values.
    _fitToBlock = fit;
    _fitPadding = fitPadding;
    _scaleMode = scaleMode;
    setElement(element);
}

void LayoutBlock::setElement(DisplayObject* element) {
    _element = element;
    if (element) {
        insertAboveSkeleton(element);
        updateElement();
    }
}

void LayoutBlock::removeElement() {
    if (_element && _element->parent() == this) {
        removeChild(_element);
    }
    _element = nullptr;
}

void LayoutBlock::updateElement() {
    if (!_element) {
        return;
    }
    if (_fitToBlock) {
        fitElement();
    }
    // With only one of the two alignments set, the element keeps its position on both axes.
    if (!_hAlign.empty() && !_vAlign.empty()) {
        alignElement(_hAlign, _vAlign, true);
    }
}

void LayoutBlock::fitElement() {
    const Point size{_element->width(), _element->height()};
    // Padding counts on both sides: in a block of 120 by 70 with padding 10 the box is 100 by 50,
    // so an element of 200 by 100 gets the factor 0.5.
    const Point box{skeletonWidth() - 2 * _fitPadding, skeletonHeight() - 2 * _fitPadding};
    const Point signs{_element->scaleX(), _element->scaleY()};
    const double factor = ScaleMode::factor(size, box, _scaleMode);
    if (factor == 1) {
        return;
    }
    _element->setSize(size.x * factor, size.y * factor);
    // A mirrored element has a negative scale, which setting the size may lose, so the signs noted
    // beforehand are put back.
    _element->setScaleX(std::copysign(_element->scaleX(), signs.x));
    _element->setScaleY(std::copysign(_element->scaleY(), signs.y));
}

void LayoutBlock::alignElement(Text hAlign, Text vAlign, bool weak) {
    // A weak call fills in only a setting that is still empty, yet the placing below uses the
    // arguments either way.
    if (!weak || _hAlign.empty()) {
        _hAlign = hAlign;
    }
    if (!weak || _vAlign.empty()) {
        _vAlign = vAlign;
    }
    if (!_element || !_skeleton) {
        return;
    }
    Point place = alignedPlace(alignedSizeOf(*_element), hAlign, vAlign);
    // An element without a parent joins this block. One that lives elsewhere stays there, and the
    // block's origin is added to its place, measured in the nearest common ancestor or, without
    // one, globally.
    if (!_element->parent()) {
        insertAboveSkeleton(_element);
    } else if (_element->parent() != this) {
        const DisplayObject* ancestor = DisplayTree::commonParent(this, _element);
        place = place + (ancestor ? localToSpace({}, ancestor) : localToGlobal({}));
    }
    _element->moveTo(place.x, place.y);
}

Point LayoutBlock::alignedPlace(Point size, Text hAlign, Text vAlign) const {
    if (!hAlign.empty() && !Align::isValidHorizontal(hAlign)) {
        throw Error("Invalid horizontal alignment: {}", hAlign);
    }
    if (!vAlign.empty() && !Align::isValidVertical(vAlign)) {
        throw Error("Invalid vertical alignment: {}", vAlign);
    }
    // At a fraction of 0.5, a width of 60 in 100 gives x 20, and a width of 140 gives -20, so a
    // larger element overhangs evenly. An empty alignment gives 0.
    return {hAlign.empty() ? 0 : (skeletonWidth() - size.x) * Align::fraction(hAlign),
            vAlign.empty() ? 0 : (skeletonHeight() - size.y) * Align::fraction(vAlign)};
}

void LayoutBlock::shift(double dx, double dy) {
    if (_element) {
        _element->moveTo(_element->x() + dx, _element->y() + dy);
    }
}

LayoutBlock* LayoutBlock::getChildBlock(int index, int depth) {
    if (_childBlocks.empty() || depth <= 0) {
        return this;
    }
    // Deeper levels are reached through the first child each time, with index 0, so `index` counts
    // only at depth 1.
    if (depth > 1) {
        return _childBlocks.front()->getChildBlock(0, depth - 1);
    }
    // An index past the end gives the last child: 5 among three children gives the third.
    return _childBlocks[std::min<std::size_t>(index, _childBlocks.size() - 1)];
}

void LayoutBlock::addChildBlock(LayoutBlock* block) {
    if (block) {
        insertAboveSkeleton(block);
        alignChildBlock(*block);
        _childBlocks.emplace_back(block);
    }
}

void LayoutBlock::updateChildBlocks() {
    // Sorted from the highest layer down, because each insertion goes beneath the one before:
    // layers 3, 2, 1 end up drawn as 1, 2, 3, with 3 on top.
    std::ranges::stable_sort(_childBlocks, std::greater(),
                             [](const Ref<LayoutBlock>& block) { return block->layer(); });
    for (LayoutBlock* block : _childBlocks) {
        insertAboveSkeleton(block);
        alignChildBlock(*block);
    }
}

void LayoutBlock::removeChildBlocks() {
    // Takes from the back until none is left, so no iterator has to survive the shrinking list;
    // each block clears its own children before it goes.
    while (!_childBlocks.empty()) {
        LayoutBlock* block = _childBlocks.back();
        _childBlocks.pop_back();
        block->removeChildBlocks();
        block->removeFromParent(true);
    }
}

void LayoutBlock::insertAboveSkeleton(DisplayObject* object) {
    addChildAt(object, getChildIndex(_skeleton) + 1);
}

void LayoutBlock::alignChildBlock(LayoutBlock& block) const {
    const Point offset = alignedPlace({block.skeletonWidth(), block.skeletonHeight()}, _hAlign, _vAlign);
    // The offset is added to the position that the block already has: at a fraction of 0.5, a
    // block 40 wide at x 5 within 100 moves to 35.
    block.moveTo(block.x() + offset.x, block.y() + offset.y);
}

} // namespace skyrowan
