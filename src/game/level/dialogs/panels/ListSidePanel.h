#pragma once

#include "engine/core/Geometry.h"
#include "game/ui/dialogs/SidePanel.h"

namespace skyrowan {

class ScrollBar;
struct ScrollContainerParams;
class VirtualScrollContainer;

/// A side panel that shows a scrolling list beside its scroll bar: the list is active while the panel is, and both
/// go with the view.
class ListSidePanel : public SidePanel {
public:
    static constexpr auto SCROLL_LINE_NAME = "interactiveLayer.bgScroll";
    static constexpr auto SCROLL_NAME = "interactiveLayer.scroll";

    void activate() override;
    void deactivate() override;
    void disposeView() override;

    const Ref<VirtualScrollContainer>& list() const { return _list; }

protected:
    /// Builds the bar anew on the view's line and slider; it runs along the line's longer side.
    void buildScrollBar();
    /// Clears the list that there is; else makes one in the view's holder of rows, from its row template, whose rows
    /// run downwards in landscape and across in portrait.
    void buildList(const char* holderName, const char* rowName);
    /// The rows' kind, spacing and scrolling: `frame` is the place and configured size of the holder, `row` the
    /// template's frame.
    virtual void placeRows(ScrollContainerParams& params, const Rectangle& frame, Rectangle row) = 0;

    Ref<VirtualScrollContainer> _list;
    Ref<ScrollBar> _scrollBar;

private:
    void releaseList();
};

} // namespace skyrowan
