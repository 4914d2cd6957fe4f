#pragma once

#include "engine/core/Scope.h"
#include "game/ui/widgets/scroll/ScrollContainerParams.h"

#include <string>
#include <vector>

namespace skyrowan {

class DialogView;
class DisplayObject;
class ScrollBar;
class TextField;
class TouchEvent;
class Tween;
class VirtualScrollContainer;
class ComboboxItemView;

/// One choice of a combobox: the caption it shows and the value its owner attaches.
class ComboboxItemData : public IScrollItem {
public:
    void construct(std::string caption = {}, Value data = {});

    const std::string& caption() const { return _caption; }
    /// Shows the item again where it is shown.
    void setCaption(std::string caption);
    const Value& data() const { return _data; }
    void setData(Value data) { _data = std::move(data); }

    void setView(IScrollItemView* view) override;
    void updateView() override;
    /// Keeps the value.
    void reset() override;

private:
    std::string _caption;
    Value _data;
    Weak<IScrollItemView> _view;
};

/// Shows a combobox's choice over one display object, and sends it on the bus when that is touched.
class ComboboxItemView : public IScrollItemView {
public:
    /// Throws for none.
    void construct(DisplayObject* display);

    DisplayObject* view() const override { return _display.get(); }
    void activate() override;
    void deactivate() override;
    void update(IScrollItem* item) override;
    void remove() override;

private:
    void onTouch(TouchEvent& event);

    Ref<DisplayObject> _display;
    Ref<TextField> _caption;
    Ref<ComboboxItemData> _item;
    Scope _touches;
};

/// A drop-down choice laid out in a dialog's view: a select box that shows the current choice, and a list of choices
/// that slides down from under it. It finds its parts by name under one element of the view.
class Combobox : public Object {
public:
    static constexpr auto COMBOBOX_ITEM_SELECTED_EVENT = EventName{"ComboboxEvent::ITEM_SELECTED"};
    static constexpr double TWEEN_DURATION = 0.15;
    static constexpr auto SELECT_BOX_NAME = ".selectBox";
    static constexpr auto SELECT_TF_NAME = ".selectBox.currentPosition";
    static constexpr auto ARROW_UP_LIST_NAME = ".selectBox.arrowUpList";
    static constexpr auto ARROW_DOWN_LIST_NAME = ".selectBox.arrowDownList";
    static constexpr auto EXPAND_PART_CONTAINER_NAME = ".expandPartContainer";
    static constexpr auto EXPAND_PART_NAME = ".expandPartContainer.expandPart";
    static constexpr auto EXPAND_PART_MASK_NAME = ".expandPartContainer.expandPart.listMask";
    static constexpr auto ITEMS_LIST_BG_NAME = ".expandPartContainer.expandPart.background";
    static constexpr auto ITEMS_LIST_NAME = ".expandPartContainer.expandPart.itemsList";
    static constexpr auto ITEM_ASSET_NAME = ".item";
    static constexpr auto SCROLL_BAR_BG_NAME = ".expandPartContainer.expandPart.scrollBarBg";
    static constexpr auto SCROLL_BAR_SLIDER_NAME = ".expandPartContainer.expandPart.scrollBarSlider";

    using SelectHandler = Callback<ComboboxItemData*>;
    using ItemViewMaker = ScrollContainerParams::ItemViewMaker;

    /// The kind of item view that shows `ComboboxItemData`.
    static ItemViewMaker plainItemViews();

    /// The item views show the choices and the current one. Throws for a missing view, name or kind of item view.
    void construct(DialogView* view, std::string elementName, ItemViewMaker itemViewClass, SelectHandler onSelect = {});

    /// One choice for each text that there is, in order.
    void setStringValues(const std::vector<std::string>& values);
    void setItems(std::vector<Ref<ComboboxItemData>> items);
    std::vector<Ref<ComboboxItemData>> items() const;
    void setSelectHandler(SelectHandler handler) { _selectHandler = std::move(handler); }
    /// Ignored for an item that is not among the choices.
    void setCurrentItem(ComboboxItemData* item);
    ComboboxItemData* currentItem() const { return _currentItem.get(); }
    bool isListShown() const { return _isListShown; }

    void activate();
    void deactivate();
    /// Puts the select box's configured text back; the current choice stays.
    void clear();
    void release();

private:
    std::string path(std::string_view suffix) const { return _elementName + std::string(suffix); }
    void initScrollBar();
    void initList();
    void initSelectBox();
    void initExpandPart();
    void placeListBackground();
    void onSelectBoxTouch(TouchEvent& event);
    void open();
    void close();
    void slideTo(double y, Callback<> onComplete);
    void onOpened();
    void onSelected(const Value& data);

    Weak<DialogView> _view;
    std::string _elementName;
    Ref<DisplayObject> _expandPart;
    Ref<ScrollBar> _scrollBar;
    Ref<VirtualScrollContainer> _listContainer;
    Ref<ComboboxItemData> _currentItem;
    ItemViewMaker _itemViewClass;
    Ref<IScrollItemView> _currentItemView;
    bool _isListShown = true;
    Weak<Tween> _tween;
    double _expandedPos = 0;
    double _collapsedPos = 0;
    /// The list's height as a share of the view's.
    double _listShare = 1;
    Ref<DisplayObject> _arrowUpList;
    Ref<DisplayObject> _arrowDownList;
    SelectHandler _selectHandler;
    Scope _selectBoxTouches;
    Scope _selection;
};

} // namespace skyrowan
