/*
 * Builds a drop-down list out of named elements of a dialog view: a select box that shows the
 * choice, and a part with the list that slides out from behind a mask. After activate, a touch on
 * the box opens or closes the part. Once it is open, a touched row sends its item over the
 * context's bus, and onSelected shows it in the box, calls the handler and folds the list after a
 * pause. A missing list, box or sliding part is tolerated, and the methods skip it.
 */
#include "game/ui/widgets/Combobox.h"

#include "engine/core/Error.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/views/records/TextUIProperties.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/widgets/scroll/ScrollBar.h"
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"

namespace skyrowan {
namespace {

constexpr auto CHECK_SOUND = "sound_check_button";

// Looks at the element itself and then at its direct children, in order; deeper ones are not
// searched. Null means a view without a caption.
TextField* captionFieldOf(DisplayObject* display) {
    if (auto* field = as<TextField>(display)) {
        return field;
    }
    if (auto* container = as<DisplayObjectContainer>(display)) {
        for (int index = 0; index < container->numChildren(); ++index) {
            if (auto* field = as<TextField>(container->getChildAt(index))) {
                return field;
            }
        }
    }
    return nullptr;
}

} // namespace

// The data item

void ComboboxItemData::construct(std::string caption, Value data) {
    _caption = std::move(caption);
    _data = std::move(data);
}

void ComboboxItemData::setCaption(std::string caption) {
    _caption = std::move(caption);
    updateView();
}

void ComboboxItemData::setView(IScrollItemView* view) {
    _view = view;
}

void ComboboxItemData::updateView() {
    // The strong reference keeps the view alive through the call, during which
    // ComboboxItemView::update clears this item's view and sets it again.
    if (const Ref<IScrollItemView> view = _view.get()) {
        view->update(this);
    }
}

void ComboboxItemData::reset() {
    _caption.clear();
    _view = nullptr;
}

// The item view

void ComboboxItemView::construct(DisplayObject* display) {
    if (!display) {
        throw Error("view can not be null.");
    }
    _display = display;
    _caption = captionFieldOf(display);
    if (_caption) {
        _caption->setAutoScale(false);
    }
}

void ComboboxItemView::activate() {
    _touches.listen(_display.get(), TouchEvent::TOUCH, callback(this, &ComboboxItemView::onTouch));
}

void ComboboxItemView::deactivate() {
    _touches.cancel();
}

// A view can be handed one item after another. The link runs both ways, so it is cut on the old
// item first; otherwise a later setCaption there would write into a view that now shows another
// item. Null, or an item of another type, leaves the view with no item.
void ComboboxItemView::update(IScrollItem* item) {
    if (_item) {
        _item->setView(nullptr);
    }
    _item = as<ComboboxItemData>(item);
    if (!_item) {
        return;
    }
    _item->setView(this);
    if (_caption && !_item->caption().empty()) {
        _caption->setText(_item->caption());
    }
}

void ComboboxItemView::remove() {
    deactivate();
    if (_caption) {
        std::exchange(_caption, nullptr)->removeFromParent(true);
    }
    _display->removeFromParent(true);
    if (_item) {
        std::exchange(_item, nullptr)->setView(nullptr);
    }
}

void ComboboxItemView::onTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event)) {
        return;
    }
    context().get<Sounds>().playSound(CHECK_SOUND);
    if (_item) {
        // The bus is shared and the event does not say which combobox it belongs to, so a combobox
        // listens for it just while its list is open.
        context().bus().dispatch(Combobox::COMBOBOX_ITEM_SELECTED_EVENT, Value(_item));
    }
}

// The combobox

Combobox::ItemViewMaker Combobox::plainItemViews() {
    return [](DisplayObject* display) -> Ref<IScrollItemView> { return make<ComboboxItemView>(display); };
}

void Combobox::construct(DialogView* view, std::string elementName, ItemViewMaker itemViewClass,
                         SelectHandler onSelect) {
    if (!view) {
        throw Error("view can not be null.");
    }
    if (elementName.empty()) {
        throw Error("comboboxElementName can not be null.");
    }
    if (!itemViewClass) {
        throw Error("itemViewClass can not be null.");
    }
    _view = view;
    _elementName = std::move(elementName);
    _itemViewClass = std::move(itemViewClass);
    _selectHandler = std::move(onSelect);
    // The scroll bar comes first because initList passes it to the container. The sliding part
    // comes last because it ends in close, which also deactivates the list and sets the arrows.
    initScrollBar();
    initList();
    initSelectBox();
    initExpandPart();
}

void Combobox::initScrollBar() {
    _scrollBar = ScrollBarVertical::inView(*_view, path(SCROLL_BAR_BG_NAME), path(SCROLL_BAR_SLIDER_NAME));
}

void Combobox::initList() {
    const Ref<DialogView> view = _view.get();
    const std::string holderName = path(ITEMS_LIST_NAME);
    const auto holder = view->getSpriteByName(holderName);
    const auto element = view->getElementByName(holderName);
    // Without a holder there is no list container, and setItems and setCurrentItem then do
    // nothing.
    if (!holder) {
        return;
    }
    const DisplayObject* place = holder->parent() ? static_cast<const DisplayObject*>(holder->parent()) : holder.get();
    // The bounds are shares of the view's size, or the whole view when the record has none: a
    // share of 0.4 in a view 800 high gives a list of 320.
    const Rectangle share =
        element && element->properties()->bounds ? *element->properties()->bounds : Rectangle{0, 0, 1, 1};
    const std::string templateName = holderName + ITEM_ASSET_NAME;
    Rectangle item;
    // The template is measured before it is removed; its rectangle goes into the item parameters
    // and its name into the view parameters.
    if (const auto itemTemplate = view->getDisplayByName(templateName)) {
        item = {itemTemplate->x(), itemTemplate->y(), itemTemplate->width(), itemTemplate->height()};
        itemTemplate->removeFromParent(true);
    }
    ScrollContainerParams params;
    params.setViewParams(view, templateName, holder);
    params.setItemParams<ComboboxItemView>(item);
    params.itemViewClass = _itemViewClass;
    _listShare = share.height;
    params.setPositionsParams({place->x(), place->y(), view->width() * share.width, view->height() * share.height});
    params.scrollBar = _scrollBar;
    _listContainer = make<VirtualScrollContainer>(params);
}

void Combobox::initSelectBox() {
    const Ref<DialogView> view = _view.get();
    if (const auto box = view->getDisplayByName(path(SELECT_BOX_NAME))) {
        // The box is wrapped by the same maker as the rows, so showing a choice is an ordinary
        // update with the item.
        _currentItemView = _itemViewClass(box.get());
    }
    _arrowUpList = view->getDisplayByName(path(ARROW_UP_LIST_NAME));
    _arrowDownList = view->getDisplayByName(path(ARROW_DOWN_LIST_NAME));
    if (_arrowUpList) {
        _arrowUpList->setVisible(false);
    }
    if (_arrowDownList) {
        _arrowDownList->setVisible(true);
    }
}

void Combobox::initExpandPart() {
    const Ref<DialogView> view = _view.get();
    _expandPart = view->getDisplayByName(path(EXPAND_PART_NAME));
    if (!_expandPart) {
        return;
    }
    const auto container = view->getSpriteByName(path(EXPAND_PART_CONTAINER_NAME));
    if (const auto placeholder = view->getDisplayByName(path(EXPAND_PART_MASK_NAME))) {
        if (container) {
            // Measured in the container's coordinates, because the quad that takes the
            // placeholder's place becomes the mask of that container.
            const Rectangle area = placeholder->getBounds(container.get());
            const auto mask = make<Quad>(area.width, area.height);
            mask->moveTo(area.x, area.y);
            container->setMask(mask);
        }
        placeholder->removeFromParent(true);
    }
    // The collapsed place is one full height above the laid-out one, measured in the parent's
    // coordinates as y is: at y 100 with a height of 300, the part folds to -200. Both are read
    // before close starts to move it.
    _expandedPos = _expandPart->y();
    _collapsedPos = _expandedPos - _expandPart->getBounds(_expandPart->parent()).height;
    close();
}

void Combobox::setStringValues(const std::vector<std::string>& values) {
    clear();
    std::vector<Ref<ComboboxItemData>> items;
    for (const std::string& value : values) {
        if (!value.empty()) {
            items.push_back(make<ComboboxItemData>(value));
        }
    }
    if (!items.empty()) {
        setItems(std::move(items));
    }
}

void Combobox::setItems(std::vector<Ref<ComboboxItemData>> items) {
    if (!_listContainer) {
        return;
    }
    _listContainer->setItems({items.begin(), items.end()});
    placeListBackground();
    const Ref<DialogView> view = _view.get();
    const auto line = view ? view->getDisplayByName(path(SCROLL_BAR_BG_NAME)) : nullptr;
    if (_scrollBar && line) {
        // The bar shows when the list's visible part is longer than the track: a track of 280
        // shows for 320 and hides for 200.
        _scrollBar->setVisible(line->height() < _listContainer->visibleSize());
    }
}

void Combobox::placeListBackground() {
    const Ref<DialogView> view = _view.get();
    const auto background = view ? view->getDisplayByName(path(ITEMS_LIST_BG_NAME)) : nullptr;
    if (!background) {
        return;
    }
    // The background keeps its margin below the list: it moves only when the view's height has changed since the
    // list was laid out, as the list's visible part never exceeds its bounds.
    const double listHeight = std::max<double>(_listContainer->visibleSize(), _listContainer->bounds().height);
    // The larger of the two heights counts, so a short list does not pull the background up: 90
    // visible within bounds of 320 count as 320.
    background->setY(background->y() + listHeight - view->height() * _listShare);
}

std::vector<Ref<ComboboxItemData>> Combobox::items() const {
    std::vector<Ref<ComboboxItemData>> items;
    if (_listContainer) {
        for (const Ref<IScrollItem>& item : _listContainer->items()) {
            items.push_back(as<ComboboxItemData>(item.get()));
        }
    }
    return items;
}

// Accepts just an item that is in the list, and does not call the select handler, unlike a choice
// made by touch.
void Combobox::setCurrentItem(ComboboxItemData* item) {
    if (!item || !_listContainer) {
        return;
    }
    const auto& all = _listContainer->items();
    if (std::ranges::find(all, item, &Ref<IScrollItem>::get) == all.end()) {
        return;
    }
    _currentItem = item;
    if (_currentItemView) {
        _currentItemView->update(item);
    }
}

void Combobox::activate() {
    if (const Ref<DialogView> view = _view.get()) {
        if (const auto box = view->getDisplayByName(path(SELECT_BOX_NAME))) {
            _selectBoxTouches.listen(box.get(), TouchEvent::TOUCH, callback(this, &Combobox::onSelectBoxTouch));
        }
    }
}

void Combobox::deactivate() {
    _selectBoxTouches.cancel();
    if (_listContainer) {
        _listContainer->deactivate();
    }
    _selection.cancel();
}

void Combobox::clear() {
    if (_listContainer) {
        _listContainer->clear();
    }
    if (const Ref<DialogView> view = _view.get()) {
        const std::string field = path(SELECT_TF_NAME);
        const auto element = view->getElementByName(field);
        const TextUIProperties* text = element && element->properties() ? element->properties()->textRecord() : nullptr;
        if (text) {
            view->updateElementText(field, text->text);
        }
    }
}

// The running slide is cancelled first, since it moves the part that is let go below. Clearing
// _expandPart also tells the delayed call from onSelected that there is nothing left to close.
void Combobox::release() {
    if (const Ref<Tween> running = _tween.get()) {
        running->cancel();
    }
    if (_listContainer) {
        std::exchange(_listContainer, nullptr)->release();
    }
    _view = nullptr;
    _elementName.clear();
    _itemViewClass = nullptr;
    _expandPart = nullptr;
    if (_scrollBar) {
        std::exchange(_scrollBar, nullptr)->release();
    }
    if (_currentItem) {
        std::exchange(_currentItem, nullptr)->reset();
    }
    if (_currentItemView) {
        std::exchange(_currentItemView, nullptr)->remove();
    }
    _selectBoxTouches.cancel();
    _selection.cancel();
}

void Combobox::onSelectBoxTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event)) {
        return;
    }
    // _isListShown changes when a slide ends, not when it starts, so a touch in mid-slide starts
    // the same direction again.
    _isListShown ? close() : open();
}

void Combobox::open() {
    if (!_expandPart) {
        return;
    }
    if (_arrowUpList) {
        _arrowUpList->setVisible(true);
    }
    if (_arrowDownList) {
        _arrowDownList->setVisible(false);
    }
    _expandPart->setVisible(true);
    slideTo(_expandedPos, callback(this, &Combobox::onOpened));
}

// Rows are activated and choices are heard from here on, when the part stands still.
void Combobox::onOpened() {
    _isListShown = true;
    if (_listContainer) {
        _listContainer->activate();
    }
    _selection.listen(context().bus(), COMBOBOX_ITEM_SELECTED_EVENT, callback(this, &Combobox::onSelected));
}

void Combobox::close() {
    if (!_expandPart) {
        return;
    }
    if (_listContainer) {
        // Input stops at once, before the slide, so that a moving row cannot be chosen.
        _listContainer->deactivate();
    }
    _selection.cancel();
    if (_arrowUpList) {
        _arrowUpList->setVisible(false);
    }
    if (_arrowDownList) {
        _arrowDownList->setVisible(true);
    }
    // Folded away, the list is hidden as well as masked.
    slideTo(_collapsedPos, callback(this, [this] {
                _isListShown = false;
                if (_expandPart) {
                    _expandPart->setVisible(false);
                }
            }));
}

void Combobox::slideTo(double y, Callback<> onComplete) {
    // Two tweens must not pull at y together. The new one starts from where the part is now and
    // takes the full duration, however short the way.
    if (const Ref<Tween> running = _tween.get()) {
        running->cancel();
    }
    Tween& tween = Clock::main().tween(_expandPart.get(), TWEEN_DURATION);
    tween.animate("y", y);
    tween.setOnComplete(callback(this, [this, onComplete] {
        // Cleared before the completion runs, so a slide started from there keeps its own entry in
        // _tween.
        _tween = nullptr;
        onComplete();
    }));
    _tween = &tween;
}

void Combobox::onSelected(const Value& data) {
    ComboboxItemData* item = data.toObject<ComboboxItemData>();
    if (!item) {
        return;
    }
    _currentItem = item;
    if (!_currentItemView) {
        return;
    }
    _currentItemView->update(item);
    // The list stops and listening ends before the handler runs, so a second touch cannot choose
    // again during the pause. The pause lasts two slide durations, and the part may have been
    // released by then, hence the test in the delayed call.
    if (_listContainer) {
        _listContainer->deactivate();
    }
    _selection.cancel();
    _selectHandler(item);
    Clock::main().delayCall(callback(this,
                                     [this] {
                                         if (_expandPart) {
                                             close();
                                         }
                                     }),
                            TWEEN_DURATION * 2);
}

} // namespace skyrowan
