#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

namespace skyrowan {

class DialogView;
class IBoneAnimation;
class RewardBoxData;
class TouchEvent;

/// A piggy bank on the main map beside a level that is still to be won. A tap tells which level pays it; the level's
/// first win brings it back once to burst and open its dialog, which pays its coins.
class RewardBoxView : public Sprite {
public:
    static constexpr auto VIEW_NAME = "RewardBoxBlock";
    static constexpr auto PIG = "pig";
    static constexpr auto TOUCH_FIELD = "touchField";
    static constexpr auto WIN = "win";
    static constexpr auto UP = "up";
    static constexpr auto DIALOG_NAME = "RewardBoxMobile";
    static constexpr auto SOUND = "sound_reward_box_blow";
    static constexpr double WIN_DELAY = 2;
    static constexpr double FADE_DELAY = 2;
    static constexpr double FADE_SECONDS = 1;

    /// Without a record, or with a view that has no size, the box shows nothing and takes no tap.
    void construct(Ref<RewardBoxData> data);
    /// Bursts after a while, fades and opens the dialog.
    void showRewardAnimation();
    void dispose() override;

    const Ref<RewardBoxData>& data() const { return _data; }
    IBoneAnimation* pig() const { return _pig; }

private:
    void onTouch(TouchEvent& event);
    void playWin();
    void fadeOut();
    void openDialog();

    Ref<RewardBoxData> _data;
    Ref<DialogView> _view;
    Ref<IBoneAnimation> _pig;
    Ref<DisplayObject> _touchField;
    Scope _sequence;
};

} // namespace skyrowan
