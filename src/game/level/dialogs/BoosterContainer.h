#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Scope.h"

#include <string_view>

namespace skyrowan {

class BoosterMobile;
class DisplayObject;
class DisplayObjectContainer;
class Image;
class TouchEvent;
class TweenPackage;

/// A booster slot of the level start dialog, which shows the booster's count as it changes.
class BoosterContainer : public Object {
public:
    static constexpr std::string_view STATE_LOCKED = "locked";
    static constexpr std::string_view STATE_UNLOCKED = "unlocked";
    static constexpr std::string_view STATE_AVAILABLE = "available";
    static constexpr std::string_view STATE_SELECTED = "selected";
    /// The children of a slot's view.
    static constexpr std::string_view BG_NAME = "bg";
    static constexpr std::string_view BG_CHECKED_NAME = "bgChecked";
    static constexpr std::string_view CHECK_NAME = "check";
    static constexpr std::string_view LOCK_NAME = "lock";
    static constexpr std::string_view HOLDER_NAME = "holder";
    static constexpr std::string_view ADD_BUTTON_NAME = "btnAdd";
    static constexpr auto TWEEN_CONFIG_NAME = "boosterSlotLevelStart";

    /// Without a booster the slot is locked. It owns the holder, and calls the handler when a touch changes the choice.
    void construct(BoosterMobile* booster, DisplayObjectContainer* holder, Callback<> selectionHandler = {});

    void activate();
    void deactivate();
    void free();

    /// -1 when locked.
    int boosterId() const;
    /// The view of the present state.
    DisplayObjectContainer* holder() const { return _view; }
    bool selected() const { return _selected; }
    /// Refused unless the player owns the booster.
    void setSelected(bool selected);

private:
    bool isOwned() const;
    std::string_view currentState() const;
    void updateState(bool force = false);
    void initView();
    void initIcon();
    void releaseView();
    void showChild(std::string_view name, bool visible) const;
    void addViewListeners();
    void removeViewListeners();
    void tweenView();
    void removeTween();
    void removeBoosterView();
    void initViewPosition() const;
    void updateButton() const;
    void updateTooltip() const;
    void onTouch(TouchEvent& event);
    void onCountChanged(BoosterMobile* booster);
    void offerBooster() const;

    Ref<BoosterMobile> _booster;
    Ref<DisplayObjectContainer> _holder;
    Ref<DisplayObjectContainer> _view;
    Ref<Image> _boosterView;
    Ref<TweenPackage> _tween;
    Callback<> _selectionHandler;
    Scope _touches;
    /// The booster's count while the slot is active, which follows the player's items.
    Scope _counts;
    std::string_view _state;
    bool _selected = false;
    bool _showPriceIfSelected = true;
    bool _separateView = false;
    bool _isActive = false;
};

} // namespace skyrowan
