#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace skyrowan {

class AssetsDescriptor;
class StateView;

/// One screen of the game: the assets that it needs, and the one view that it owns for life.
class State : public Object {
public:
    void construct(std::string stateId) { _stateID = std::move(stateId); }

    const std::string& stateID() const { return _stateID; }
    /// The view that the screen made as it was constructed.
    StateView* view() const { return _view.get(); }
    bool isInitialized() const { return _isInitialized; }
    void setIsInitialized(bool initialized) { _isInitialized = initialized; }
    virtual AssetsDescriptor* necessaryAssets() { return _necessaryAssets; }
    void setNecessaryAssets(Ref<AssetsDescriptor> assets) { _necessaryAssets = std::move(assets); }
    /// Atlases loaded at the start that the screen draws as soon as it comes: a switch into it keeps their pages,
    /// where it would let go of them and read them again beside the screen gone.
    virtual std::vector<std::string> startAtlasesDrawnAtOnce() const { return {}; }

    virtual void init() = 0;
    /// The place to load more than the declared assets.
    virtual void preload(Callback<> onReady) { onReady(); }
    /// Initialises the view when it needs it, calls back, and then tells the view that it is on the stage.
    virtual void start(Callback<> onComplete, const Value& arguments = {});
    virtual void restart(Callback<> onComplete);
    void stop();
    virtual void onEnter() = 0;
    virtual void onExit() = 0;

protected:
    /// Keeps the screen's one view, and tells the view whose it is.
    void holdView(Ref<StateView> view);

    /// The list that the running start was given.
    Value _arguments;

private:
    std::string _stateID;
    Ref<StateView> _view;
    Ref<AssetsDescriptor> _necessaryAssets;
    bool _isInitialized = false;
};

} // namespace skyrowan
