#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

class DisplayObject;
class Spotlight;
class TutorialArrows;
class TutorialHint;
class TutorialMobile;
class TutorialStepData;

/// What a running step shows on the tutorial's layer: the darkened screen, the personage's hint and the hands.
class TutorialStepScreen {
public:
    explicit TutorialStepScreen(TutorialMobile& layer) : _layer(layer) {}

    /// What the step points at: its panel or dialog element, its booster's slot, or a named view; none when absent.
    static DisplayObject* stepTarget(const TutorialStepData& step);

    void buildMask(TutorialStepData& step);
    void hideMask();
    void removeMask();
    /// Builds the darkening again in place for the step, when the dialogs hid what it was to lift.
    void refillEmptyMask(TutorialStepData& step);
    void updateMask();
    /// A darkened screen with nothing to touch and no button would hold the player for good.
    bool hasNoWayOut(const TutorialStepData& step) const;

    void showArrows(TutorialStepData& step);
    /// Only hides the hands for a step that the chain goes on to, else removes them.
    void hideArrows(bool keepForNextStep);
    void hideArrowsNow();
    /// Removes the hands and forgets them, so that the next ones are made for the screen as it now stands.
    void dropArrows();

    void showHint(TutorialStepData& step);
    void hideHint();
    /// At the end of a chain the hint's view goes after a while; within one it only hides.
    void endHint(bool isChainOver);
    /// The hint's view, when a hint was made and has one.
    DisplayObject* hintView() const;

    /// Whether the darkening, the hint or the hands show.
    bool isShowing() const;
    Spotlight* mask() const { return _mask; }
    TutorialHint& hint();
    TutorialArrows& arrows();

private:
    TutorialMobile& _layer;
    Ref<Spotlight> _mask;
    Ref<TutorialHint> _hint;
    Ref<TutorialArrows> _arrows;
};

} // namespace skyrowan
