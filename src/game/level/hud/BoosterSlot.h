#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "game/rules/boosters/BoosterSlotView.h"

#include <string_view>

namespace skyrowan {

class BoosterMobile;
class DisplayObject;
class DisplayObjectContainer;
class Image;
class TextField;
class TouchEvent;
class TweenPackage;

/// One slot of the boosters panel: the icon and count of a booster, armed by a tap.
class BoosterSlot : public BoosterSlotView {
public:
    static constexpr std::string_view STATE_LOCKED = "locked";
    static constexpr std::string_view STATE_UNLOCKED = "unlocked";
    static constexpr std::string_view STATE_AVAILABLE = "available";
    static constexpr std::string_view STATE_SELECTED = "selected";
    static constexpr std::string_view ICON_HOLDER_NAME = "iconPlaceholder";
    static constexpr std::string_view BUY_BUTTON_NAME = "addButton";
    static constexpr std::string_view AMOUNT_TF_HOLDER_NAME = "counter";
    static constexpr std::string_view AMOUNT_TF_NAME = "countTF";
    static constexpr std::string_view BOOSTER_TWEEN_CONFIG_NAME = "boosterSlotIngame";
    /// Touches are ignored for so long after a tap.
    static constexpr double TOUCH_PAUSE = 0.5;
    /// The view is bound again so long after an arming changes.
    static constexpr double REBIND_DELAY = 0.1;

    /// A slot without a booster shows nothing and takes no touch.
    void construct(DisplayObjectContainer* holder, BoosterMobile* booster);

    BoosterMobile* booster() const { return _booster; }
    void setBooster(BoosterMobile* booster);
    /// Shown as armed.
    bool selected() const override { return _selected; }
    /// Arms only a booster that the player owns, and then says so.
    void setSelected(bool selected);
    DisplayObjectContainer* view() const override { return _holder; }
    /// The holder's place in the panel when at rest.
    Point viewPosition() const override { return {_viewX, _viewY}; }

    void tweenBoosterIcon() override;
    void removeTween() override;
    /// Disarms the booster and says so.
    void cancelBooster();
    void activate();
    void deactivate();
    void remove(bool disposeHolder = true);

private:
    bool hasBooster() const { return _booster != nullptr; }
    std::string_view stateNow() const;
    void updateState(bool rebind);
    void initView();
    void releaseView();
    void initIcon();
    void initCount() const;
    void showArming();
    void centrePivot() const;
    void listen();
    void onTouch(TouchEvent& event);
    void onDialogShow();

    Ref<DisplayObjectContainer> _holder;
    Ref<DisplayObjectContainer> _view;
    Ref<BoosterMobile> _booster;
    Ref<Image> _boosterIcon;
    Ref<TextField> _amountTF;
    Ref<DisplayObject> _amountTFHolder;
    Ref<DisplayObject> _buyButton;
    Ref<TweenPackage> _tween;
    Scope _listeners;
    Scope _pauses;
    std::string_view _state;
    double _viewX = 0;
    double _viewY = 0;
    double _scaleXBeforeTween = 1;
    double _scaleYBeforeTween = 1;
    bool _selected = false;
    bool _hasStates = false;
    bool _isActive = false;
    bool _ignoreTouch = false;
};

} // namespace skyrowan
