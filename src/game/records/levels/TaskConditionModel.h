#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One line of a goal, shared live between the goal that counts it down and the panels that show it.
class TaskConditionModel : public Object {
public:
    static constexpr int NO_ID = -1;

    void construct(int taskFlag = 0, std::string conditionKey = {}, int count = 0, int id = NO_ID) {
        _taskFlag = taskFlag;
        _conditionKey = std::move(conditionKey);
        _count = count;
        _id = id;
    }

    int taskFlag() const { return _taskFlag; }
    void setTaskFlag(int flag) { _taskFlag = flag; }
    const std::string& conditionKey() const { return _conditionKey; }
    void setConditionKey(std::string key) { _conditionKey = std::move(key); }
    /// What is still to be done; the condition is met at 0 or less.
    virtual int count() const { return _count; }
    void setCount(int count) { _count = count; }
    /// The helper that the condition charges.
    int id() const { return _id; }
    void setId(int id) { _id = id; }

    /// Leaves nothing to be done.
    virtual void fulfil() { _count = 0; }

private:
    std::string _conditionKey;
    int _taskFlag = 0;
    int _count = 0;
    int _id = NO_ID;
};

/// A condition that is made of numbered pieces.
class TaskConditionalInteractiveModel : public TaskConditionModel {
public:
    void construct(int taskFlag = 0, std::string conditionKey = {}, std::vector<int> components = {}) {
        _components = std::move(components);
        _componentsCount = count();
        TaskConditionModel::construct(taskFlag, std::move(conditionKey), _componentsCount);
    }

    /// The pieces that are still missing.
    std::vector<int>& components() { return _components; }
    const std::vector<int>& components() const { return _components; }
    /// How many there were at first.
    int componentsCount() const { return _componentsCount; }

    int count() const override { return static_cast<int>(_components.size()); }
    void fulfil() override { _components.clear(); }

private:
    std::vector<int> _components;
    int _componentsCount = 0;
};

using TaskConditions = std::vector<Ref<TaskConditionModel>>;

} // namespace skyrowan
