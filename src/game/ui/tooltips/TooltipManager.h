#pragma once

#include "engine/display/Sprite.h"
#include "engine/time/ClockTask.h"
#include "game/shell/views/TooltipProperties.h"

#include <map>

namespace skyrowan {

class TooltipView;
class TouchEvent;
struct TooltipManagerConfig;

/// The layer that shows a text beside an object over which the mouse rests.
class TooltipManager : public Sprite {
public:
    static constexpr auto CONFIG_NAME = "TooltipManager";

    void construct();
    /// Reads the settings anew, once the configuration is there.
    void initConfig();

    /// Keeps a copy of the record, from the target's arrival on the stage until it leaves.
    void addTooltip(const TooltipProperties* properties, DisplayObject* target);
    void removeTooltip(DisplayObject* target);
    void hideTooltips();
    /// The kept record itself, or none.
    TooltipProperties* getTooltipPropertiesByTarget(const DisplayObject* target) const;

private:
    struct Registration {
        Weak<DisplayObject> target;
        Ref<TooltipProperties> properties;
    };

    void onTargetAdded(Event& event);
    void onTargetRemoved(Event& event);
    void onTargetTouch(TouchEvent& event);
    void onOrientationChanged();
    void watch(DisplayObject& target);
    void forget(DisplayObject& target);
    void cancelShow();
    void showTooltip();
    void hideView();
    Ref<TooltipView> viewFor(const TooltipProperties& properties);
    void place(TooltipView& view, const Rectangle& target) const;
    void appear(TooltipView& view);

    Ref<TooltipManagerConfig> _config;
    std::map<ObjectId, Registration> _tooltips;
    ClockId _delay = -1;
    Weak<DisplayObject> _currentTarget;
    Ref<TooltipView> _currentView;
    Ref<TooltipView> _defaultView;
};

} // namespace skyrowan
