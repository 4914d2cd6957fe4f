#pragma once

#include "engine/display/Sprite.h"
#include "game/shell/layout/ScaleMode.h"

#include <limits>

namespace skyrowan {

class Quad;

/// A rectangle of a screen's layout, which fits and aligns one element and holds further blocks.
/// An empty mode or alignment stands for none.
class LayoutBlock : public Sprite {
public:
    using Text = std::string_view;

    /// As a depth, reaches the leaf behind the first children.
    static constexpr int DEEPEST = std::numeric_limits<int>::max();

    void construct(double width, double height);
    /// Also disposes the element.
    void dispose() override;

    double skeletonWidth() const;
    double skeletonHeight() const;
    void updateSize(double width, double height);
    /// Keeps only the values that are valid.
    void setParams(Text scaleMode = {}, Text hAlign = {}, Text vAlign = {});
    const std::string& scaleMode() const { return _scaleMode; }
    const std::string& hAlign() const { return _hAlign; }
    const std::string& vAlign() const { return _vAlign; }
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }
    void updateLayer(int layer) { setLayer(layer); }

    void setIsVisibleBounds(bool visible) { setBoundsAlpha(visible ? 0.5 : 0); }
    void setBoundsAlpha(double alpha);
    /// A negative one changes nothing.
    void setColor(int color);

    /// The dotted key by which the block's description is found again.
    const std::string& descriptionKey() const { return _descriptionKey; }
    void setDescriptionKey(std::string key) { _descriptionKey = std::move(key); }
    std::string blockName() const { return _descriptionKey.substr(_descriptionKey.rfind('.') + 1); }

    DisplayObject* element() const { return _element; }
    void addElement(DisplayObject* element, bool fit = false, double fitPadding = 0,
                    Text scaleMode = ScaleMode::SHOW_ALL);
    /// A previous element stays where it is: remove it first.
    void setElement(DisplayObject* element);
    void removeElement();
    void updateElement();
    /// With `weak`, alignments that the block already has stay stored.
    void alignElement(Text hAlign, Text vAlign, bool weak = false);
    void shift(double dx, double dy);

    /// The highest layer comes first.
    const std::vector<Ref<LayoutBlock>>& childBlocks() const { return _childBlocks; }
    /// Itself when it has no children; the index counts only at depth 1.
    LayoutBlock* getChildBlock(int index = 0, int depth = 1);
    void addChildBlock(LayoutBlock* block);
    /// Stacks the children by layer, and shifts each by the block's alignment.
    void updateChildBlocks();
    void removeChildBlocks();

private:
    void insertAboveSkeleton(DisplayObject* object);
    void alignChildBlock(LayoutBlock& block) const;
    void fitElement();
    /// Where something of that size lies when it is aligned in the block.
    Point alignedPlace(Point size, Text hAlign, Text vAlign) const;

    Ref<DisplayObject> _element;
    Ref<Quad> _skeleton;
    std::vector<Ref<LayoutBlock>> _childBlocks;
    std::string _descriptionKey;
    std::string _scaleMode;
    std::string _hAlign;
    std::string _vAlign;
    double _fitPadding = 0;
    int _layer = std::numeric_limits<int>::max();
    bool _fitToBlock = false;
};

} // namespace skyrowan
