/*
 * Shows a long list through a small set of reused item views. The scroll state is `_position`,
 * from 0 at the start to 1 at the end, and `_scrollDelta`, the distance still to travel. Touches
 * add to the distance, the bar sets the position, and `glide` spends the distance bit by bit on
 * each frame. `updateScrollFromPosition` passes the result on to the bar, the container and the
 * rows, and `updateDisplacement` moves the rows that left one end over to the other. `construct`
 * must come before the rest.
 */
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"

#include "engine/core/Error.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "game/session/Context.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "game/ui/widgets/scroll/ScrollBar.h"

namespace skyrowan {
namespace {

// Rows kept beyond those that fit: an area of 480, a pitch of 120 and 3 items in a row give (480 /
// 120 + 4) * 3 = 24 views.
constexpr int SPARE_ROWS = 4;
/// A content that is longer than the area by this part of an item still does not scroll.
constexpr double SLACK = 0.1;

void validate(const ScrollContainerParams& params) {
    const auto isVoid = [](const Rectangle& area) { return area.width == 0 && area.height == 0; };
    const std::pair<bool, const char*> checks[] = {
        {!params.view, "params.view can not be null."},
        {params.viewElementName.empty(), "params.viewElementName can not be null."},
        {!params.itemViewClass, "params.itemViewClass can not be null."},
        {isVoid(params.bounds), "params.bounds parameter is invalid."},
        {isVoid(params.itemBounds), "params.itemBounds parameter is invalid."},
        {!params.parent, "containerParent can not be null."},
    };
    for (const auto& [fails, message] : checks) {
        if (fails) {
            throw Error(message);
        }
    }
}

} // namespace

// Validates before it stores anything, so a refusal leaves the container as it was. The row size
// must be at least 1 because it is a divisor, and NaN is handled apart because a clamp would let
// it through.
void VirtualScrollContainer::construct(const ScrollContainerParams& params) {
    validate(params);
    _params = params;
    _params.itemsInRow = std::max(params.itemsInRow, 1U);
    _params.firstSpace = toInt32(params.firstSpace);
    _params.lastSpace = toInt32(params.lastSpace);
    _params.centerPos = std::isnan(params.centerPos) ? 0.5 : std::clamp(params.centerPos, 0.0, 1.0);
    if (_params.scrollBar) {
        _params.scrollBar->setScrollHandler(callback(this, &VirtualScrollContainer::onBarMoved));
    }
    createContainer();
}

void VirtualScrollContainer::createContainer() {
    const Rectangle& area = _params.bounds;
    if (!_params.disableMask) {
        const auto mask = make<Quad>(area.width, area.height);
        mask->moveTo(area.x, area.y);
        _params.parent->setMask(mask);
    }
    _itemsContainer = make<Sprite>();
    _params.parent->addChild(_itemsContainer);
    // Unseen, but it takes the touches that fall between the items.
    _resizer = make<Quad>(1, 1);
    _resizer->setAlpha(0);
    // Added before any view, so it lies beneath them and does not take their touches.
    _itemsContainer->addChild(_resizer);
    updateResizer();
}

// Resets the old items before it binds the new ones; the other way round, an item in both lists
// would be reset after its new binding. The position and the displacement return to 0 so that view
// n shows item n. Nulls are erased because the other methods dereference items unchecked.
void VirtualScrollContainer::setItems(Items items) {
    dropItems();
    _position = 0;
    _displacementRows = 0;
    _itemsContainer->moveTo(0, 0);
    std::erase(items, nullptr);
    _dataItems = std::move(items);
    const std::size_t viewCount = std::min<std::size_t>(_dataItems.size(), getVisibleItemsCount());
    keepViews(viewCount);
    for (std::size_t index = 0; index < viewCount; ++index) {
        if (index == _viewItems.size()) {
            addView();
        }
        bind(*_viewItems[index], static_cast<int>(index));
    }
    updateResizer();
}

void VirtualScrollContainer::clear() {
    dropItems();
    updateResizer();
    keepViews(0);
}

// Does nothing when called again, since the container is null by then. Deactivating first cancels
// a delayed reactivation that would otherwise still be pending for views that are gone.
void VirtualScrollContainer::release() {
    if (!_itemsContainer) {
        return;
    }
    deactivate();
    clear();
    _itemsContainer->removeChildren(0, -1, true);
    std::exchange(_itemsContainer, nullptr)->removeFromParent(true);
    _resizer = nullptr;
    _params.setViewParams(nullptr, {}, nullptr);
}

void VirtualScrollContainer::activate() {
    _isActive = true;
    if (_params.scrollBar) {
        _params.scrollBar->activate();
    }
    _itemsContainer->addEventListener(TouchEvent::TOUCH, callback(this, &VirtualScrollContainer::onTouch));
    setViewsActive(true);
}

void VirtualScrollContainer::deactivate() {
    _isActive = false;
    if (_params.scrollBar) {
        _params.scrollBar->deactivate();
    }
    if (_itemsContainer) {
        _itemsContainer->removeEventListeners();
    }
    setViewsActive(false);
}

// With an area of 480, a pitch of 120 and 20 items one to a row, the end offset is 480 - 2400 =
// -1920, so index 5 without centring gives -600 / -1920 = 0.3125. The container is moved here
// directly because `updateScrollFromPosition` does not move it when no drag is pending.
void VirtualScrollContainer::scrollToIndex(int itemIndex) {
    if (_dataItems.empty()) {
        return;
    }
    const double centring = _params.alignToCenter ? (areaLength() - itemLength()) * _params.centerPos : 0;
    const double target = centring - _params.firstSpace - pitch().y * (itemIndex / rowSize());
    _position = endOffset() == 0 ? 0 : std::clamp(target / endOffset(), 0.0, 1.0);
    updateContainer();
    updateDisplacement();
    updateScrollFromPosition();
}

bool VirtualScrollContainer::visible() const {
    return _itemsContainer ? _itemsContainer->visible() : _params.scrollBar && _params.scrollBar->visible();
}

void VirtualScrollContainer::setVisible(bool visible) {
    if (_itemsContainer) {
        _itemsContainer->setVisible(visible);
    }
    if (_params.scrollBar) {
        _params.scrollBar->setVisible(visible);
    }
}

int VirtualScrollContainer::visibleSize() const {
    return toInt32(std::min(_resizer ? _resizer->height() : 1, _params.bounds.height));
}

// The distance from one item to the next, x across the list and y along it. Items of 80 by 100
// with distances of 10 and 20 give (90, 120), and (120, 90) in a horizontal list.
Point VirtualScrollContainer::pitch() const {
    return oriented({_params.itemBounds.width + _params.distanceX, _params.itemBounds.height + _params.distanceY});
}

int VirtualScrollContainer::getVisibleItemsCount() const {
    return toInt32(areaLength() / pitch().y + SPARE_ROWS) * rowSize();
}

double VirtualScrollContainer::offset() const {
    return along({_itemsContainer->x(), _itemsContainer->y()});
}

void VirtualScrollContainer::dropItems() {
    for (; !_dataItems.empty(); _dataItems.pop_back()) {
        _dataItems.back()->reset();
        _dataItems.back()->setView(nullptr);
    }
}

void VirtualScrollContainer::keepViews(std::size_t count) {
    for (; _viewItems.size() > count; _viewItems.pop_back()) {
        _viewItems.back()->view()->removeFromParent();
        _viewItems.back()->remove();
    }
}

void VirtualScrollContainer::addView() {
    IScrollItemView& view = *_viewItems.emplace_back(
        _params.itemViewClass(DialogUIBuilder::createElementByName(_params.view, _params.viewElementName)));
    _itemsContainer->addChild(view.view());
    // `activate` reaches just the views that exist when it runs, so a later one is activated here.
    if (_isActive) {
        view.activate();
    }
}

// Item 7 in rows of 3, with a pitch of (90, 120) and a first space of 10, goes to (90 * 1, 120 * 2
// + 10). An index past the last item, as in a last row that is not full, hides the view.
void VirtualScrollContainer::bind(IScrollItemView& view, int index) {
    const Point inList{pitch().x * (index % rowSize()), pitch().y * (index / rowSize()) + _params.firstSpace};
    const Point place = _params.itemBounds.topLeft() + oriented(inList);
    const bool hasItem = index < std::ssize(_dataItems);
    view.view()->moveTo(place.x, place.y);
    if (hasItem) {
        view.update(_dataItems[index]);
    }
    view.view()->setVisible(hasItem);
}

// Seven items in rows of 3 fill 3 rows: at a pitch of 120, with spaces of 10 and 20, the content
// is 390 long. The minimum of 1 keeps an empty list from having a length of zero.
void VirtualScrollContainer::updateResizer() {
    const auto count = static_cast<double>(_dataItems.size());
    _contentLength = std::max(pitch().y * std::ceil(count / rowSize()) + _params.firstSpace + _params.lastSpace, 1.0);
    _scrollEpsilon = 0.05 / (count + 1);
    _isScrollEnabled = areaLength() < _contentLength - SLACK * itemLength();
    if (_resizer) {
        const Point size = oriented({oriented({_params.bounds.width, _params.bounds.height}).x, _contentLength});
        _resizer->readjustSize(size.x, size.y);
    }
    if (_params.scrollBar) {
        _params.scrollBar->setIsNeeded(_isScrollEnabled);
        _params.scrollBar->setPosition(_position);
    }
}

void VirtualScrollContainer::onTouch(TouchEvent& event) {
    if (!_isScrollEnabled) {
        return;
    }
    if (const Touch* touch = event.getTouch(_itemsContainer, TouchPhase::Moved)) {
        _isTouch = true;
        if (event.touches().size() == 1) {
            _scrollDelta += along(touch->getMovement(_itemsContainer));
            setGliding(true);
        }
    } else if (event.getTouch(_itemsContainer, TouchPhase::Ended)) {
        _isTouch = false;
        // A drag that is not used up goes on gliding and snaps later; one that is used up snaps
        // now.
        _scrollDelta = _scrollDelta == 0 ? getNearestItemDelta() : _scrollDelta;
        setGliding(true);
    }
}

// With `check`, a move smaller than the epsilon is ignored. The bar is not updated in return, as
// the position came from it, and the snap waits until the bar is let go.
void VirtualScrollContainer::onBarMoved(double position, bool check) {
    if (!_itemsContainer || (check && std::abs(position - _position) < _scrollEpsilon)) {
        return;
    }
    _position = position;
    // As if dragged, so that the container follows; then as if let go, so that it snaps.
    for (const bool isTouch : {true, false}) {
        _isTouch = isTouch;
        updateScrollFromPosition(false);
    }
    if (!_params.scrollBar->isTouching()) {
        setGliding(true);
    }
}

// The listener is built anew in each call, so removal relies on two callbacks to the same method
// of the same object being equal.
void VirtualScrollContainer::setGliding(bool isGliding) {
    const Listener listener = callback(this, &VirtualScrollContainer::glide);
    if (isGliding) {
        _itemsContainer->addEventListener(DisplayObject::ENTER_FRAME, listener);
    } else {
        _itemsContainer->removeEventListener(DisplayObject::ENTER_FRAME, listener);
    }
}

// Spends one part in `scrollCoef` of the distance per frame: 100 with a coefficient of 5 gives
// steps of 20, 16 and so on. The end offset is negative while the list scrolls, so a positive step
// lowers the position.
void VirtualScrollContainer::glide() {
    const double step = _scrollDelta / _params.scrollCoef;
    const double change = step / endOffset();
    const double smallestStep = 0.1 * _scrollEpsilon * std::abs(endOffset());
    _scrollDelta -= step;
    // Only a drag that is used up snaps, so a rest too small for another step must not stay pending.
    if (std::abs(_scrollDelta) < std::max(_params.scrollDeltaMin, smallestStep * _params.scrollCoef)) {
        _scrollDelta = 0;
    }
    // Written as a negated comparison so that a NaN step also comes to rest.
    if (!_isScrollEnabled || !(std::abs(step) > smallestStep)) {
        comeToRest();
        return;
    }
    if (!std::exchange(_isScrolling, true) && _isActive) {
        setViewsActive(false);
    }
    _position = std::clamp(_position + change, 0.0, 1.0);
    updateScrollFromPosition();
}

// Wakes the views only if a glide had put them to sleep and the list is still active.
void VirtualScrollContainer::comeToRest() {
    setGliding(false);
    if (!std::exchange(_isScrolling, false) || !_isActive) {
        return;
    }
    if (_params.activateItemsDelay > 0) {
        _reactivation.hold(Ref(
            &Clock::main().delayCall(callback(this, [this] { setViewsActive(true); }), _params.activateItemsDelay)));
    } else {
        setViewsActive(true);
    }
}

void VirtualScrollContainer::setViewsActive(bool active) {
    // Cancelled first, or a delayed call from an earlier rest could wake the views in the middle
    // of a new glide.
    _reactivation.cancel();
    for (IScrollItemView* view : _viewItems) {
        active ? view->activate() : view->deactivate();
    }
}

void VirtualScrollContainer::updateScrollFromPosition(bool updateBar) {
    if (ScrollBar* bar = _params.scrollBar;
        bar && updateBar && std::abs(bar->position() - _position) >= _scrollEpsilon) {
        bar->setPosition(_position);
    }
    // With no drag left and no finger down, this sets the distance to the nearest row instead of
    // moving the container; the next frames of the glide cover it.
    if (_scrollDelta == 0 && !_isTouch) {
        _scrollDelta = getNearestItemDelta();
    } else {
        updateContainer();
    }
    updateDisplacement();
    context().bus().dispatch(SCROLL_UPDATE);
}

void VirtualScrollContainer::updateContainer() {
    const Point place = oriented({0, endOffset() * _position});
    _itemsContainer->moveTo(place.x, place.y);
}

// The signed distance that brings a row to the anchor, or 0 at both ends of the list, which need
// no row there.
double VirtualScrollContainer::getNearestItemDelta() const {
    if (_viewItems.empty() || _position <= 0 || _position >= 1) {
        return 0;
    }
    const double start = along(_params.itemBounds.topLeft()) + _params.firstSpace;
    const double anchor = (_params.alignToCenter ? areaLength() * _params.centerPos : start) - offset();
    double nearest = INFINITE;
    for (const IScrollItemView* view : _viewItems) {
        const double distance = anchor - along({view->view()->x(), view->view()->y()});
        nearest = std::abs(distance) < std::abs(nearest) ? distance : nearest;
    }
    // Keeps to the direction of travel. At an offset of -630 with rows every 120, the row at 600
    // is nearest with +30; while scrolling up that becomes 30 - 120 = -90, which leads on to the
    // row at 720.
    if (_isScrolledUp ? nearest > 0 : nearest < 0) {
        nearest -= std::copysign(pitch().y, nearest);
    }
    return std::abs(nearest) < 1 ? 0 : nearest;
}

void VirtualScrollContainer::updateDisplacement() {
    const int rows = toInt32(std::max(-offset() - std::max(_params.firstSpace, 0.0), 0.0) / pitch().y);
    // Goes one row at a time, because `transposeRow` moves a single row and reads the displacement
    // already changed.
    while (_displacementRows != rows) {
        _isScrolledUp = rows > _displacementRows;
        _displacementRows += _isScrolledUp ? 1 : -1;
        // A list that has a view for every item has nothing to recycle.
        if (_viewItems.size() < _dataItems.size()) {
            transposeRow();
        }
    }
}

// With 24 views in rows of 3 and the displacement risen to 5, the first three views go to places
// 21 to 23 and show items 36 to 38. Recycling happens only with a full set of views, which is made
// of whole rows.
void VirtualScrollContainer::transposeRow() {
    const int count = static_cast<int>(_viewItems.size());
    std::rotate(_viewItems.begin(), _viewItems.begin() + (_isScrolledUp ? rowSize() : count - rowSize()),
                _viewItems.end());
    const int firstMoved = _isScrolledUp ? count - rowSize() : 0;
    for (int place = firstMoved; place < firstMoved + rowSize(); ++place) {
        bind(*_viewItems[place], _displacementRows * rowSize() + place);
    }
}

} // namespace skyrowan
