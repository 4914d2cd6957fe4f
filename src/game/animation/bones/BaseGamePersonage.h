#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/time/ClockTask.h"

#include <optional>
#include <string>

namespace skyrowan {

class DisplayObject;
class IBoneAnimation;

/// The names of the animation entries of personages that are shown outside the level screen's panels.
struct PersonageAnimationConfigName {
    static constexpr auto GAME_HELPER = "GameHelperPersonage";
    static constexpr auto GAME_HELPER_ITEM = "GameHelperItemPersonage";
    static constexpr auto GAME_HELPER_ITEM_ICON = "GameHelperItemIconPersonage";
    static constexpr auto BOSS = "BossPersonage";
};

/// What personages send on the global bus.
struct PersonageEvent {
    static constexpr auto MOVE_OUT_COMPLETE = EventName{"move_out_animation_complete"};
};

/// Drives one bone animation, its own or a panel's, by the settings of the animation configuration.
class BaseGamePersonage : public Object {
public:
    static constexpr auto LIGHTS_CONFIG_NAME = "lights";

    /// Its entry is named like its class, or by the custom name, which may also be added to the class's.
    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);
    /// Calls back once the view is ready. Throws without a view.
    virtual void init(Callback<IBoneAnimation*> onComplete = nullptr);
    virtual void activate();
    virtual void deactivate();
    /// Disposes the view, also an adopted one.
    void removeView();
    virtual void release();

    /// Adopts a panel's animation; false when it is the view already.
    bool setExternalView(IBoneAnimation* animation);
    DisplayObject* view() const;
    const Ref<IBoneAnimation>& animation() const { return _view; }
    bool isViewReady() const;
    virtual void setViewToSetupPose();

    virtual bool visible() const { return _visible; }
    /// Fades and scales the view in or out.
    virtual void setVisible(bool visible);
    /// The base entry with its own laid over it.
    const Value& getConfig() const { return _config; }
    /// Where its anchor bone is on the stage.
    std::optional<Point> getFlyingObjectPoint() const;

protected:
    virtual void initLights();
    virtual void viewInitCompleteHandler(IBoneAnimation* animation);
    virtual void onViewInit() { _visible = true; }
    virtual void addListeners() {}
    virtual void removeListeners() {}

    /// Replaces the view by a new one of its settings.
    void createView(bool forIngameBlow = false);
    /// For subclasses that appear without a tween.
    void setVisibleAtOnce(bool visible);
    /// Makes it the animation that the view returns to, and plays it.
    void loop(const std::string& animationName);

    Ref<IBoneAnimation> _view;
    Value _config;
    std::string _configName;
    bool _visible = false;
    bool _isActivated = false;
    bool _hasExternalView = false;

private:
    void rememberRestingScale(Point scale);
    void fadeIn(Point restingScale);
    void fadeOut(Point restingScale);

    Callback<IBoneAnimation*> _onViewInitComplete;
    ClockId _alphaTween = -1;
    /// The view's scale at rest, to which a hide returns it.
    double _viewScaleX = 1;
    double _viewScaleY = 1;
    Scope _appearance;
};

using IGamePersonage = BaseGamePersonage;

} // namespace skyrowan
