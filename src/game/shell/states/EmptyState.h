#pragma once

#include "game/shell/states/State.h"
#include "game/shell/states/StateView.h"

namespace skyrowan {

/// A screen with nothing on it, on which the screens that are not built yet stand.
class EmptyState : public State {
public:
    void construct(std::string stateId) {
        State::construct(std::move(stateId));
        holdView(make<View>());
    }
    void init() override {}
    void onEnter() override {}
    void onExit() override {}

private:
    class View : public StateView {
    public:
        void init(Callback<> onComplete) override { onComplete(); }
        void restart(Callback<> onComplete) override { onComplete(); }
        void onAddToStage() override {}
        void setState(State*) override {}
    };
};

} // namespace skyrowan
