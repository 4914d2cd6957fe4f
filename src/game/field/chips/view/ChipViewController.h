#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <string_view>

namespace skyrowan {

class ChipViewConfig;
class ChipViewStateAnimationConfig;
class ChipViewStateConfig;
class ChipViewStateItemConfig;
class DialogViewLocked;
class DisplayObject;
class DisplayObjectContainer;
class GameChip;

/// Gives a chip a configured view with states, each a list of timed things to do to the view's elements.
class ChipViewController : public Object {
public:
    static constexpr std::string_view STATE_IDLE = "idle";
    static constexpr std::string_view STATE_BLOW = "blow";
    static constexpr std::string_view STATE_ACTION = "action";
    static constexpr std::string_view STATE_REMOVE = "remove";

    /// The view's name defaults to the chip's class name.
    void construct(GameChip* chip, std::string_view viewConfigName = {});
    virtual void destroy();

    /// Null when no view has that name.
    DialogViewLocked* view() const { return _view; }

    // Each calls back after the state's "callbackDelay". Entering one cancels nothing of an earlier one.
    void setIdleState(Callback<> onDue = {}) { updateState(STATE_IDLE, std::move(onDue)); }
    void setBlowState(Callback<> onDue = {}) { updateState(STATE_BLOW, std::move(onDue)); }
    virtual void setActionState(Callback<> onDue = {}) { updateState(STATE_ACTION, std::move(onDue)); }
    void setRemoveState(Callback<> onDue = {}) { updateState(STATE_REMOVE, std::move(onDue)); }
    /// How long the state waits before it calls back, read from its "callbackDelay": a rule that waits as long as the
    /// state waits on the field's clock for this, not for the state to call back. None for a state without settings.
    double stateSeconds(std::string_view name) const;

protected:
    /// On the field's clock; nothing happens without a field or a function.
    static void later(Callback<> function, double seconds);

    /// Null after `destroy`.
    GameChip* chip() const { return _chip; }
    void updateState(std::string_view name, Callback<> onDue = {});
    const ChipViewStateConfig* getStateConfig(std::string_view name) const;
    Value getStateParams(std::string_view name) const;
    /// Chooses the skin of items with "skinByColor".
    virtual int getChipColorId() const;
    /// Keeps the object's place and size on the screen; false when the two are not in one tree.
    virtual bool addObjectToNewParent(DisplayObject* object, DisplayObjectContainer* newParent);

private:
    using Item = ChipViewStateItemConfig;

    void initialize();
    void updateStateItem(Item* item, std::string_view stateName);
    void updateAnimation(const Item& item);
    void updateSkin(const ChipViewStateAnimationConfig& item);
    void updateTween(const Item& /*item*/) {}
    void updateImage(const Item& item);
    void updateParticles(const Item& item);

    Ref<DialogViewLocked> _view;
    Ref<ChipViewConfig> _config;
    Weak<GameChip> _chip;
    std::string _viewConfigName;
};

} // namespace skyrowan
