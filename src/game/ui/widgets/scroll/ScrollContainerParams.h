#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace skyrowan {

class DialogView;
class DisplayObject;
class DisplayObjectContainer;
class IScrollItemView;
class ScrollBar;

/// One entry of a scroll list's data.
class IScrollItem : public Object {
public:
    /// The item view that shows it now, or null.
    virtual void setView(IScrollItemView* view) = 0;
    /// Has that view show it again.
    virtual void updateView() = 0;
    /// The list has dropped it.
    virtual void reset() = 0;
};

/// One of the few displays that a scroll list binds to whichever items are in sight.
class IScrollItemView : public Object {
public:
    virtual DisplayObject* view() const = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void update(IScrollItem* item) = 0;
    virtual void remove() = 0;
};

/// How to build a scroll list.
struct ScrollContainerParams {
    /// The glide's defaults: the part of what is left of a drag that each frame covers, and the smallest rest kept.
    static constexpr double SCROLL_COEF = 10;
    static constexpr double SCROLL_DELTA_MIN = 1;

    using ItemViewMaker = std::function<Ref<IScrollItemView>(DisplayObject*)>;

    void setViewParams(Ref<DialogView> templateView, std::string elementName, Ref<DisplayObjectContainer> holder) {
        view = std::move(templateView);
        viewElementName = std::move(elementName);
        parent = std::move(holder);
    }

    template <class ItemView>
    void setItemParams(const Rectangle& firstItem, unsigned inRow = 1) {
        itemViewClass = [](DisplayObject* display) { return make<ItemView>(display); };
        itemBounds = firstItem;
        itemsInRow = inRow;
    }

    void setPositionsParams(const Rectangle& area, double gapX = 0, double gapY = 0, double before = 0,
                            double after = 0, bool centred = false) {
        bounds = area;
        distanceX = gapX;
        distanceY = gapY;
        firstSpace = before;
        lastSpace = after;
        alignToCenter = centred;
    }

    /// Holds the element, by its dotted name, of which each item view gets a fresh copy.
    Ref<DialogView> view;
    std::string viewElementName;
    ItemViewMaker itemViewClass;
    Ref<DisplayObjectContainer> parent;
    /// The visible area in the parent.
    Rectangle bounds;
    /// The first item's offset and every item's size.
    Rectangle itemBounds;
    unsigned itemsInRow = 1;
    Ref<ScrollBar> scrollBar;
    double distanceX = 0;
    double distanceY = 0;
    double firstSpace = 0;
    double lastSpace = 0;
    /// Rows snap to the fraction `centerPos` of the area, not to its start.
    bool alignToCenter = false;
    double centerPos = 0.5;
    double scrollCoef = SCROLL_COEF;
    double scrollDeltaMin = SCROLL_DELTA_MIN;
    /// Seconds at rest before the item views take touches again.
    double activateItemsDelay = 0.15;
    bool disableMask = false;
};

} // namespace skyrowan
