#pragma once

#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/map/Grid.h"

namespace skyrowan {

/// Decides whether a new chip lands in a match.
// TODO(match): everything.
class AutomatchChecker : public Object {
public:
    void initialize() {}
    void setSettings(const Value&) {}
    int tryFixAutomatch(GridPoint, const Grid<int>&) { return ColorsGenerator::getColorsByProbability(); }
};

} // namespace skyrowan
