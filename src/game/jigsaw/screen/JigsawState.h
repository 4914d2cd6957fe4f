#pragma once

#include "engine/core/Scope.h"
#include "game/shell/states/State.h"

namespace skyrowan {

class BoosterMobile;
class JigsawStateView;

/// The screen on which jigsaw levels are played: it starts the level, takes its life and hands the view the win and
/// the boosters.
class JigsawState : public State {
public:
    static constexpr auto ID = "Jigsaw";

    void construct();

    /// Hides the dialogs, registers the tutorial's level start, and starts the level once per start.
    void start(Callback<> onComplete, const Value& arguments = {}) override;
    /// Makes the first start argument the current level, sends the level's start and takes its life; once per start,
    /// also when the running screen is started again in place. Throws without level data.
    void init() override;
    /// A new play of the running screen: the view renews the field and the goals, and the win is heard again.
    void restart(Callback<> onComplete) override;
    void onEnter() override;
    void onExit() override;

private:
    void onBackKey();
    void listenForWin();
    void onWin(const Value& onPresented);
    void onBoosterApplied(BoosterMobile* booster);

    Ref<JigsawStateView> _view;
    /// Whether the running start has started its level.
    bool _isLevelStarted = false;
    Scope _scope;
};

} // namespace skyrowan
