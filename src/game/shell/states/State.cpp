/*
 * Runs a screen's start and stop around the one view it holds, building that view only when it is
 * not initialised yet.
 */
#include "game/shell/states/State.h"

#include "engine/core/Error.h"
#include "engine/time/Activity.h"
#include "game/shell/states/StateView.h"

namespace skyrowan {

void State::holdView(Ref<StateView> view) {
    _view = std::move(view);
    _view->setState(this);
}

void State::start(Callback<> onComplete, const Value& arguments) {
    _arguments = arguments;
    if (!onComplete) {
        throw Error("Complete start callback is null");
    }
    // The caller's callback comes first, because `StateMachine::onStarted` puts the view on the
    // canvas in it; only then is the view told that it is on the stage.
    const Callback<> finish = callback(this, [this, onComplete] {
        onComplete();
        view()->onAddToStage();
    });
    if (view()->isInitialized()) {
        finish();
        return;
    }
    Activity::whenActive(callback(this, [this, finish] { view()->init(finish); }));
}

void State::restart(Callback<> onComplete) {
    view()->restart(std::move(onComplete));
}

void State::stop() {
    _arguments = {};
    view()->onRemoveFromStage();
    onExit();
}

} // namespace skyrowan
