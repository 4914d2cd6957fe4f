#pragma once

#include "engine/core/Scope.h"
#include "game/rules/goals/IGameTaskMobile.h"

#include <string_view>

namespace skyrowan {

/// A goal that counts conditions down as chips are blown, and reports them as the chips' copies reach the panel.
class CountingTask : public IGameTaskMobile {
public:
    bool isComplete() const override { return _isComplete; }
    void disable() override { _listeners.cancel(); }
    const TaskConditions* taskConditions() const override { return &_taskConditions; }

protected:
    /// One condition for each member of a map of counts by goal key.
    static TaskConditions conditionsOf(int taskFlag, const Value& counts);
    /// Tells the panels of a change; the condition may be none.
    static void report(TaskConditionModel* condition);

    /// On the global bus, until the goal is disabled.
    void listen(EventName name, Listener listener);
    /// The first with that key, or none.
    TaskConditionModel* getConditionByType(std::string_view key) const;
    TaskConditions getConditionsByType(std::string_view key) const;
    /// Takes 1 from each unmet condition with that key, and returns those.
    TaskConditions countDown(std::string_view key);
    void completeIfAllMet();
    /// Meets every condition at once, for a guaranteed win.
    virtual void completeTask();

    TaskConditions _taskConditions;
    bool _isComplete = false;

private:
    Scope _listeners;
};

} // namespace skyrowan
