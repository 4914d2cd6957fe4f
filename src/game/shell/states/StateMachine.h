#pragma once

#include "engine/core/EventDispatcher.h"

#include <map>

namespace skyrowan {

class DisplayObjectContainer;
class State;

/// What one start of a screen needs beyond the assets that it declares.
struct ExtraStateAssets {
    std::vector<std::string> atlases;
    std::vector<std::string> skeletons;
    /// They replace "{0}", "{1}"… in the names of the assets.
    std::vector<std::string> parameters;
};

/// Switches between screens: releases what the one that is left used, loads what the next declares, and starts it.
class StateMachine : public EventDispatcher {
public:
    /// Both carry the `State`.
    static constexpr auto STATE_STOPPED = EventName{"stateStopped"};
    static constexpr auto STATE_STARTED = EventName{"stateStarted"};

    void setCanvas(DisplayObjectContainer* canvas);
    void addState(State* state);
    State* getStateByID(const std::string& id) const;

    /// Does nothing for the current screen, or during another switch. Throws the id when it is not registered.
    void startState(const std::string& id, const Value& arguments = {}, const ExtraStateAssets& extras = {});
    void restartState(Callback<> onComplete);
    bool isSwitching() const { return _isSwitching; }

    State* currentState() const { return _current; }
    /// The screen being left, and its arguments, until it has been stopped.
    State* prevState() const { return _previous; }
    const Value& prevArgs() const { return _previousArguments; }
    const std::string& prevStateId() const { return _previousId; }

private:
    /// Runs one stretch of a switch, which is over when that throws.
    template <class Step>
    void duringSwitch(const Step& step);
    void clearPreviousState();
    void loadAssets(const ExtraStateAssets& extras);
    void onAssetsLoaded();
    void onPreloaded();
    void onStarted();

    Ref<DisplayObjectContainer> _canvas;
    std::map<std::string, Ref<State>> _states;
    Ref<State> _current;
    Ref<State> _previous;
    std::string _previousId;
    Value _arguments;
    Value _previousArguments;
    bool _isSwitching = false;
};

} // namespace skyrowan
