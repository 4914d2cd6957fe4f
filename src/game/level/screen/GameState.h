#pragma once

#include "engine/core/Scope.h"
#include "game/shell/states/State.h"

namespace skyrowan {

class GameStateView;

/// The screen on which levels are played: it starts the level, takes its life, and tells the view what happens.
class GameState : public State {
public:
    static constexpr auto ID = "game";

    void construct();
    /// The board's page.
    std::vector<std::string> startAtlasesDrawnAtOnce() const override;

    /// Sets up the level that the first start argument describes; throws without one.
    void init() override;
    void restart(Callback<> onComplete) override;
    void onEnter() override;
    void onExit() override;

private:
    void listenForWin();
    void onBackKey();
    void updateScores();
    void onWin(const Value& onPresented);

    Ref<GameStateView> _view;
    int _lastScores = 0;
    Scope _scope;
};

} // namespace skyrowan
