#pragma once

namespace skyrowan {

class TouchEvent;
class TutorialMobile;
class TutorialStepData;

/// What passes a running step: the game's events that it waits for, and touches on the stage, on its darkening or on
/// a panel.
class TutorialStepInput {
public:
    explicit TutorialStepInput(TutorialMobile& tutorial) : _tutorial(tutorial) {}

    void listenToPass(TutorialStepData& step);
    void removePassListeners();
    /// The darkening takes touches when the hint has a next button, or when any touch passes the step, then after a
    /// while.
    void listenToMask(const TutorialStepData& step);
    /// Whether a touch anywhere passes the step.
    static bool listensToStage(const TutorialStepData& step);
    /// At once, or after a while.
    void listenToStage(bool later);
    void stopStageListening();

    void onStageTouch(TouchEvent& event);
    void onPanelTouch(TouchEvent& event);

private:
    void startStageListening();

    TutorialMobile& _tutorial;
    bool _listensToStage = false;
};

} // namespace skyrowan
