#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class TextField;
class Timer;

/// Counts down to the next run of an additional server episode; once the wait is over its main button leads in.
class WaitForEpisodeInviteDialog : public DialogMobile {
public:
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto TIMER_GROUP = "interactiveLayer.fieldTimer";
    static constexpr auto TIMER = "interactiveLayer.fieldTimer.timer";

    void activate() override;
    void deactivate() override;

protected:
    /// The realm, the seconds to wait, and the action that takes the realm.
    void prepare(const Value& params) override;
    void onMainButtonTouch();
    void startTimer();
    void stopTimer();
    void updateTimer();
    void onTimerTick();
    void onTimerComplete();
    void setTimerVisible(bool visible);

private:
    Ref<TextField> _timerText;
    Callback<const std::string&> _mainButtonAction;
    std::string _targetRealm;
    double _remaining = 0;
    Ref<Timer> _timer;
};

} // namespace skyrowan
