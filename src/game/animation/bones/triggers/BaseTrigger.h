#pragma once

#include "engine/core/Scope.h"

#include <string>

namespace skyrowan {

/// Runs an action, after a delay and never inside the sender's call, when something has happened on the map.
class BaseTrigger : public Object {
public:
    virtual std::string_view type() const { return "type"; }
    virtual void activate() {}
    /// Also cancels the runs that are waiting.
    void disable() { _scope.cancel(); }

    /// Keys that are absent leave their values as they are.
    void setSettings(const Value& settings) { parseSettings(settings); }
    const Callback<>& onAction() const { return _action; }
    void setOnAction(Callback<> action) { _action = std::move(action); }

protected:
    virtual void parseSettings(const Value& settings);
    void doAction();

    Scope _scope;

private:
    Callback<> _action;
    Milliseconds _delay = 0;
};

using IBehaviourTrigger = BaseTrigger;

/// A trigger with a rule that compares its target, on the left, with an actual value.
class ComparsionTrigger : public BaseTrigger {
public:
    std::string_view type() const override { return "ComparsionTrigger"; }

protected:
    void parseSettings(const Value& settings) override;
    bool compare(int target, int actual) const;

private:
    std::string _rule = "=";
};

/// Fires by the level that was completed.
class TriggerLevelComplete : public ComparsionTrigger {
public:
    static constexpr std::string_view TYPE = "TriggerLevelComplete";

    std::string_view type() const override { return TYPE; }
    void activate() override;

protected:
    void parseSettings(const Value& settings) override;
    virtual EventName event() const;
    virtual void onEvent(const Value& data);
    void test(int levelId);

private:
    int _targetLevelId = 0;
    bool _isNew = false;
};

/// Fires by the realm's highest won level, whenever any decoration is built.
class TriggerOnMapDecorationCreated : public TriggerLevelComplete {
public:
    static constexpr std::string_view TYPE = "TriggerOnMapDecorationCreated";

    std::string_view type() const override { return TYPE; }

protected:
    EventName event() const override;
    void onEvent(const Value& data) override;
};

} // namespace skyrowan
