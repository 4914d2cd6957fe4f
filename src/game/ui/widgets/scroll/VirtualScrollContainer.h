#pragma once

#include "engine/core/Scope.h"
#include "game/ui/widgets/scroll/ScrollContainerParams.h"

#include <deque>

namespace skyrowan {

class Quad;
class Sprite;
class TouchEvent;

/// A list of any length that keeps only the rows that fit and four spare ones; it glides, snaps and follows a bar.
class VirtualScrollContainer : public Object {
public:
    using Items = std::vector<Ref<IScrollItem>>;

    /// Sent on the global bus after every movement.
    static constexpr auto SCROLL_UPDATE = EventName{"VirtualScrollContainer::SCROLL_UPDATE"};

    void construct(const ScrollContainerParams& params);

    const Items& items() const { return _dataItems; }
    /// Goes back to the start.
    void setItems(Items items);
    void clear();
    /// The bar is its owner's to release.
    void release();
    void activate();
    void deactivate();
    void scrollToIndex(int itemIndex);

    bool visible() const;
    void setVisible(bool visible);
    int visibleSize() const;
    const Rectangle& bounds() const { return _params.bounds; }
    bool isScrollMaskDisabled() const { return _params.disableMask; }

protected:
    /// Turns x and y into across and along the list, and back.
    virtual Point oriented(Point point) const { return point; }

private:
    double along(Point point) const { return oriented(point).y; }
    double areaLength() const { return along({_params.bounds.width, _params.bounds.height}); }
    double itemLength() const { return along({_params.itemBounds.width, _params.itemBounds.height}); }
    Point pitch() const;
    int rowSize() const { return static_cast<int>(_params.itemsInRow); }
    int getVisibleItemsCount() const;
    double offset() const;
    /// Negative for a content that is longer than the area.
    double endOffset() const { return areaLength() - _contentLength; }

    void createContainer();
    void dropItems();
    void keepViews(std::size_t count);
    void addView();
    void bind(IScrollItemView& view, int index);
    void updateResizer();

    void onTouch(TouchEvent& event);
    void onBarMoved(double position, bool check);
    void setGliding(bool isGliding);
    void glide();
    void comeToRest();
    void setViewsActive(bool active);
    void updateScrollFromPosition(bool updateBar = true);
    void updateContainer();
    double getNearestItemDelta() const;
    void updateDisplacement();
    void transposeRow();

    ScrollContainerParams _params;
    Ref<Sprite> _itemsContainer;
    Ref<Quad> _resizer;
    /// From the first row that is bound to the last.
    std::deque<Ref<IScrollItemView>> _viewItems;
    Items _dataItems;
    Scope _reactivation;
    double _contentLength = 1;
    double _position = 0;
    double _scrollDelta = 0;
    double _scrollEpsilon = 0.0001;
    int _displacementRows = 0;
    bool _isActive = false;
    bool _isScrollEnabled = false;
    bool _isScrolling = false;
    bool _isScrolledUp = false;
    bool _isTouch = false;
};

/// The same list, lying on its side: a "row" is a column.
class VirtualScrollContainerHorizontal : public VirtualScrollContainer {
    Point oriented(Point point) const override { return {point.y, point.x}; }
};

} // namespace skyrowan
