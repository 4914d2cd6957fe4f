#pragma once

#include "game/level/dialogs/panels/SidePanel.h"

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
    /// Rows run downwards in landscape and across in portrait.
    void makeList(const ScrollContainerParams& params);

    Ref<VirtualScrollContainer> _list;
    Ref<ScrollBar> _scrollBar;

private:
    void releaseList();
};

} // namespace skyrowan
