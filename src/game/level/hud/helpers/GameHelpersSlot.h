#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <optional>
#include <string>

namespace skyrowan {

class DialogView;
class DisplayObject;
class GameHelperAnimationView;
class GameHelperBottomDecorationView;
class GameHelperSlotAnimationProperty;
class GameHelperTopDecorationView;
class GameHelpersPriceView;
class GameHelpersPropertyView;
class TaskConditionModel;
class TouchEvent;

/// One helper of the in-level panel: bound to elements of the panel's view, it is never shown itself. It charges from
/// the helper's condition, fires on a tap once charged, and sells the helper's use when the level does not charge it.
class GameHelpersSlot : public Sprite {
public:
    static void resetBuyingLock();

    void construct(DialogView* view, const std::string& root, const std::string& bottomRoot, const std::string& topRoot,
                   int id);

    int id() const { return _id; }
    void setPriceValue(double price);
    TaskConditionModel* taskCondition() const { return _taskCondition.get(); }
    /// The first condition, and the first after each firing, fixes the full charge of the charge it starts.
    void setTaskCondition(TaskConditionModel* condition);
    int totalCount() const { return _totalCount; }
    bool activated() const { return _activated; }
    bool readyAnimationPlaying() const { return _readyAnimationPlaying; }
    bool notAvailable() const { return _notAvailable; }
    /// The charge that the ring shows.
    double shownCharge() const;

    void setNotAvailableState();
    void setStartState();
    void setAvailableState(bool buyingEnabled = true);
    void setDisabledState();
    void setEnabledState();

    /// True when the price shows and its animation started.
    bool startHelperLockedAnimation();
    void stopHelperLockedAnimation();
    void playShowReadyAnimation();
    void playCollectAnimation();
    /// A charged helper that struck without a touch (once the moves ran out) shows as fired.
    void showStrike();
    /// Written into the given rectangle, else a new one; in stage units when the element is on the stage.
    Rectangle getTargetBounds(std::optional<Rectangle> fill = std::nullopt) const;
    void dispose() override;

private:
    /// An owned dragon that the level does not charge rests frozen; her slot's tooltip says so.
    void explainRest();
    void stopExplainingRest();

    static const Ref<GameHelperSlotAnimationProperty>& animConfig();

    void setUsedState();
    void updateProgress();
    double chargeFraction() const;
    DisplayObject* fireTarget() const;
    DisplayObject* buyTarget() const;
    void armFireTouch();
    void armBuyTouch();
    void onFireTouch(TouchEvent& event);
    void showFiring();
    void onBuyTouch(TouchEvent& event);
    void onBought(const Value& answer);
    void onStateAfterFire();
    void tryShowReadyAnimation();
    void onShowReadyComplete();
    void playHideReadyAnimation();
    void onHideReadyComplete();

    int _id = -1;
    Ref<DialogView> _view;
    Ref<GameHelperAnimationView> _helperSlot;
    Ref<GameHelpersPriceView> _priceSlot;
    Ref<GameHelpersPropertyView> _propertySlot;
    Ref<GameHelperBottomDecorationView> _decorationBottomSlot;
    Ref<GameHelperTopDecorationView> _decorationTopSlot;
    Ref<DisplayObject> _touchContainer;
    Ref<DisplayObject> _targetContainer;
    Ref<TaskConditionModel> _taskCondition;
    int _totalCount = 0;
    bool _notAvailable = false;
    bool _activated = false;
    /// Ready to fire: charged, and not fired since.
    bool _charged = false;
    bool _readyAnimationPlaying = false;
    bool _isDisposed = false;
    Scope _fireTouch;
    Scope _buyTouch;
    Scope _afterFire;
    Scope _readyWait;
    Scope _readyAnimation;
};

} // namespace skyrowan
