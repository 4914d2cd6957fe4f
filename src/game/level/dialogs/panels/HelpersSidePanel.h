#pragma once

#include "game/level/dialogs/panels/SidePanel.h"

#include <vector>

namespace skyrowan {

class HelperScrollItemData;
class IScrollItem;
class ScrollBar;
class VirtualScrollContainer;

/// The helpers beside a level dialog on the map: every enabled helper, locked ones in grey with the levels until
/// they unlock; a tap on an unlocked one presents it.
class HelpersSidePanel : public SidePanel {
public:
    static constexpr auto LIST_NAME = "interactiveLayer.helper";
    static constexpr auto ITEM_NAME = "interactiveLayer.helper.helperHolder_1";
    static constexpr auto SCROLL_LINE_NAME = "interactiveLayer.bgScroll";
    static constexpr auto SCROLL_NAME = "interactiveLayer.scroll";

    /// Off the level screen, on the main map or a story episode, and with a view for the orientation.
    static bool needToShow();

    void activate() override;
    void deactivate() override;
    void update() override;
    void disposeView() override;

    const Ref<VirtualScrollContainer>& list() const { return _list; }

protected:
    void initViewElements() override;
    const Value& config() override;

private:
    std::vector<Ref<IScrollItem>> buildItems();
    void onItemTouched(HelperScrollItemData* item);
    void releaseList();

    Value _portraitConfig;
    Ref<VirtualScrollContainer> _list;
    Ref<ScrollBar> _scrollBar;
};

} // namespace skyrowan
