#pragma once

#include "engine/display/Sprite.h"

#include <type_traits>
#include <vector>

namespace skyrowan {

class State;
class StateLayout;
class ScreenPanels;
class StatePanels;

/// What a screen shows. It is disposed when the screen is left, and initialised again at its next start.
class StateView : public Sprite {
public:
    /// Builds the view, sets `isInitialized` and calls back.
    virtual void init(Callback<> onComplete) = 0;
    virtual void restart(Callback<> onComplete) = 0;
    virtual void onAddToStage() = 0;
    virtual void setState(State* state) = 0;
    virtual void onRemoveFromStage();
    virtual void updateOrientation(bool isLandscape) { updateLayout(isLandscape); }

    bool isInitialized() const { return _isInitialized; }
    void setIsInitialized(bool initialized) { _isInitialized = initialized; }
    StateLayout* layout() const { return _layout; }
    /// The screen's panels, made at the first call; none while nothing makes panels. They are of the one kind that the
    /// launched game makes (`StatePanels`), which the caller knows, so the view hands them down as that kind.
    template <class Panels = StatePanels>
    Panels* panels() {
        static_assert(std::is_base_of_v<ScreenPanels, Panels>, "a screen's panels are its view's panels");
        return static_cast<Panels*>(screenPanels());
    }
    /// Where others put what belongs on the screen.
    virtual DisplayObjectContainer* specificContainer() { return this; }

    bool effectsPlaying() const { return _effectsPlaying; }
    void showStartStateEffects(Callback<> onComplete) { playEffects("showPanels", std::move(onComplete)); }
    virtual void showStopStateEffects(Callback<> onComplete) { playEffects("hidePanels", std::move(onComplete)); }

protected:
    /// Add the panel controllers first. The postfix names a variant of the layout and the panels.
    virtual void initLayout(const State* state, const std::string& postfix = {});
    void updateLayout(bool isLandscape);
    void removeLayout();
    void removePanels();
    /// Ends a step of the building: once no step is pending, the building is complete and `_initComplete` is called.
    void initQueueStepComplete();

    Callback<> _initComplete;
    /// Steps of the building that finish later.
    std::vector<Callback<>> _initQueue;

private:
    ScreenPanels* screenPanels();
    void playEffects(const std::string& groupName, Callback<> onComplete);

    Ref<StateLayout> _layout;
    Ref<ScreenPanels> _panels;
    bool _isInitialized = false;
    bool _effectsPlaying = false;
};

} // namespace skyrowan
