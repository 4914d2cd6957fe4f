#pragma once

#include "engine/core/Callback.h"
#include "game/rules/goals/IGameTaskMobile.h"

namespace skyrowan {

/// The goal of a timed level, whose clock never runs.
class TimeModeTaskMobile : public IGameTaskMobile {
public:
    bool isComplete() const override { return false; }
    void init() override {}
    void disable() override {}
    const TaskConditions* taskConditions() const override { return nullptr; }

    void startTimer() {}
    void setOnTimeElapsed(Callback<> handler) { _onTimeElapsed = std::move(handler); }

private:
    Callback<> _onTimeElapsed;
};

} // namespace skyrowan
