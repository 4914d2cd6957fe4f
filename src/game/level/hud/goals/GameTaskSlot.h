#pragma once

#include "engine/core/Scope.h"
#include "foundation/records/Record.h"

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;
class ParticleAnimationScene;
class TaskConditionModel;
class TextField;
class TweenPackage;

/// How a goal's slot greets the chips that fly to it.
class GameTaskSlotConfig : public Record<GameTaskSlotConfig> {
public:
    static void describe(Members<GameTaskSlotConfig>& members);

    /// The tween package for the screen's orientation; neither stands in for the other.
    const std::string& tweenName() const;

    double delay = 0;
    double particlesDuration = 0;
    double particlesDelay = 0;
    std::string tweenNameLandscape;
    std::string tweenNamePortrait;
};

/// Shows one goal condition in a container with the children "taskIcon", "countTF", "check", "checkComplete",
/// "bgComplete" and "checkIncomplete", each of which may be missing.
class GameTaskSlot : public Object {
public:
    static constexpr auto CLASS = ClassName{"gameMobile.panels.gameTask::GameTaskSlot"};

    void construct(DisplayObjectContainer* view = nullptr) { setView(view); }
    /// A view that is kept can be given to another slot.
    void release(bool disposeView = true);

    DisplayObjectContainer* view() const { return _view; }
    void setView(DisplayObjectContainer* view);
    TaskConditionModel* taskCondition() const { return _taskCondition; }
    void setTaskCondition(TaskConditionModel* condition);
    void setText(const std::string& text);

    /// Does nothing while the slot is still moving.
    void animate();
    /// Where a flying chip lands, on the stage if the slot is there; none without an icon.
    virtual std::optional<Rectangle> getTargetBounds(const Value& meta = {}) const;
    /// Up to the end of the count.
    double viewWidth() const;

protected:
    bool isCountVisible() const;
    virtual std::string countValue() const;
    virtual void updateIcon();
    virtual Ref<DisplayObject> getTaskIcon() const;
    Rectangle landingArea(const DisplayObject& object) const;

    Ref<DisplayObjectContainer> _view;
    Ref<TaskConditionModel> _taskCondition;
    Ref<DisplayObject> _taskIcon;

private:
    void refresh();
    void updateCount();
    void updateCheck();
    void updateVisibility();
    bool isAnimating() const { return _tween || _isSparkling; }
    void startAnimation();
    void setSparkling(bool on);
    void removeTween();

    Ref<TextField> _countTF;
    Ref<GameTaskSlotConfig> _config;
    Ref<TweenPackage> _tween;
    Ref<ParticleAnimationScene> _particles;
    Scope _delays;
    std::optional<Point> _restPosition;
    /// A boss's condition that has no number.
    bool _isCountless = false;
    bool _isSparkling = false;
};

/// Shows a puzzle goal as a picture that fills in as its pieces arrive.
class GameTaskSlotInteractive : public GameTaskSlot {
public:
    static constexpr auto CLASS = ClassName{"gameMobile.panels.gameTask::GameTaskSlotInteractive"};

    /// Shows the whole picture and the plain count, as dialogs do.
    void setSimpleView(bool simple) { _simpleView = simple; }
    /// `meta` may name a piece by its "id".
    std::optional<Rectangle> getTargetBounds(const Value& meta = {}) const override;

protected:
    std::string countValue() const override;
    void updateIcon() override;
    Ref<DisplayObject> getTaskIcon() const override;
    virtual void updateTaskView();
    virtual void setPartVisible(int number, bool visible = false);

private:
    Ref<DisplayObject> piece(int number) const;

    bool _simpleView = false;
};

} // namespace skyrowan
