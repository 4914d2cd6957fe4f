/*
 * Besides the goal itself, this offers a subclass three points to vary: where the conditions come
 * from, how a key is counted and how an arrival is reported.
 */
#pragma once

#include "game/rules/goals/tasks/CountingTask.h"

namespace skyrowan {

struct Chip;

/// The goal of blowing chips of given colours.
class CollectElementsTaskMobile : public CountingTask {
public:
    // These keys have the form that `getTypeByColor` builds, so colour 1 matches "b1".
    static constexpr std::string_view BALL_TYPE_1 = "b1";
    static constexpr std::string_view BALL_TYPE_2 = "b2";
    static constexpr std::string_view BALL_TYPE_3 = "b3";
    static constexpr std::string_view BALL_TYPE_4 = "b4";
    static constexpr std::string_view BALL_TYPE_5 = "b5";
    static constexpr std::string_view BALL_TYPE_6 = "b6";

    /// Takes counts by colour key.
    static TaskConditions getConditions(const Value& counts);
    static std::string getTypeByColor(int color);
    static int getColorByType(std::string_view key);

    void init() override;

protected:
    virtual void setStartConditions();
    /// Returns whether the chip counted.
    virtual bool checkTask(const std::string& key);
    // Called once for each condition that matches the arriving colour.
    virtual void dispatchCollectElement(TaskConditionModel* condition) { report(condition); }
    // Only adds the listeners; `init` sets the conditions beforehand.
    void startCounting();

private:
    void onBallBlow(const Chip& ball);
    void onFlyingBlow(int color);
};

} // namespace skyrowan
