/*
 * Ties a scrolling list and its scroll bar to the life of a side panel. The bar has to be built
 * before the list, because the list receives it through its parameters when it is made. Activation
 * and deactivation reach the list before the base panel, while disposal runs the base panel first
 * and then releases the list and the bar.
 */
#include "game/level/dialogs/panels/ListSidePanel.h"

#include "engine/display/Sprite.h"
#include "game/social/ListArea.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/scroll/ScrollBar.h"
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"

namespace skyrowan {

void ListSidePanel::activate() {
    // A view without the holder of rows leaves the panel without a list, which is allowed.
    if (_view && _list) {
        _list->activate();
    }
    SidePanel::activate();
}

void ListSidePanel::deactivate() {
    if (_view && _list) {
        _list->deactivate();
    }
    SidePanel::deactivate();
}

void ListSidePanel::disposeView() {
    SidePanel::disposeView();
    releaseList();
}

void ListSidePanel::buildScrollBar() {
    if (_scrollBar) {
        _scrollBar->release();
        _scrollBar = nullptr;
    }
    const auto line = _view->getDisplayByName(SCROLL_LINE_NAME);
    const auto slider = _view->getDisplayByName(SCROLL_NAME);
    if (line && slider) {
        _scrollBar = line->width() < line->height()
                         ? Ref<ScrollBar>(make<ScrollBarVertical>(line.get(), slider.get()))
                         : Ref<ScrollBar>(make<ScrollBarHorizontal>(line.get(), slider.get()));
    }
}

void ListSidePanel::buildList(const char* holderName, const char* rowName) {
    // An existing list keeps the parameters it was made with: placeRows() is not asked again.
    if (_list) {
        _list->clear();
        return;
    }
    const auto holder = _view->getSpriteByName(holderName);
    if (!holder) {
        return;
    }
    // The position comes from the holder's parent, or from the holder itself if it has none, while
    // the size comes from the configured area.
    const DisplayObject* place = holder->parent() ? static_cast<const DisplayObject*>(holder->parent()) : holder.get();
    const Rectangle area = configuredArea(*_view, holderName);
    ScrollContainerParams params;
    params.setViewParams(_view, rowName, holder);
    const Rectangle row = takeRowTemplate(*_view, rowName);
    placeRows(params, {place->x(), place->y(), area.width, area.height}, row);
    params.scrollBar = _scrollBar;
    _list = _isLandscapeOrientation ? make<VirtualScrollContainer>(params)
                                    : Ref<VirtualScrollContainer>(make<VirtualScrollContainerHorizontal>(params));
}

// Both references are nulled, so a repeated call does nothing.
void ListSidePanel::releaseList() {
    if (_list) {
        _list->release();
        _list = nullptr;
    }
    if (_scrollBar) {
        _scrollBar->release();
        _scrollBar = nullptr;
    }
}

} // namespace skyrowan
