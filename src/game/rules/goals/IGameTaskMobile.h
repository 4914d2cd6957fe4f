#pragma once

#include "game/records/levels/TaskConditionModel.h"

namespace skyrowan {

/// One goal of the running level; making it arms it.
class IGameTaskMobile : public Object {
public:
    void construct() { init(); }

    virtual bool isComplete() const = 0;
    /// Reads the current level and starts to listen.
    virtual void init() = 0;
    /// Stops listening. The goal still answers the two questions.
    virtual void disable() = 0;
    /// None for a goal that has no conditions; one with an empty list still holds back the win.
    virtual const TaskConditions* taskConditions() const = 0;
};

} // namespace skyrowan
