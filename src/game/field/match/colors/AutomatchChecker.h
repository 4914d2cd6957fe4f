#pragma once

#include "engine/core/Value.h"
#include "game/field/model/map/Grid.h"

#include <vector>

namespace skyrowan {

/// Steers each new chip's colour away from completing a line or, on the moves that the level's "a" names, into it.
class AutomatchChecker : public Object {
public:
    /// Counts the moves made from here.
    void initialize();
    void setSettings(const Value& block);

    /// The colour for a chip that lands there, given the colours that the field will then hold.
    int tryFixAutomatch(GridPoint position, const Grid<int>& colors);
    /// Completes a line only when the weights leave no other way.
    int tryCreateNotAutomatchColor(GridPoint position, const Grid<int>& colors) const;

private:
    bool isNeedAutomatch();
    int tryCreateAutomatchColor(GridPoint position, const Grid<int>& colors);
    int drawEnabledColor() const;

    int _startStep = 0;
    int _timeOut = 0;
    /// What is left of the level's budget.
    int _maxCount = 0;
    int _massCount = 0;
    int _countAfterEndGame = 0;
    std::vector<int> _enableColors;

    int _startUserSteps = 0;
    int _currentStep = -1;
    /// Made and allowed on this step.
    int _currentCount = 0;
    int _currentMassCount = 0;
};

} // namespace skyrowan
