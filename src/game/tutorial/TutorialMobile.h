#pragma once

#include "engine/core/Callback.h"
#include "engine/display/Sprite.h"
#include "game/field/model/map/Grid.h"

#include <vector>

namespace skyrowan {

/// The tutorial and its layer.
// TODO(tutorial): everything.
class TutorialMobile : public Sprite {
public:
    bool hasStepsOnLevel(int /*levelId*/) const { return false; }
    static TutorialMobile& instance() {
        static const auto tutorial = make<TutorialMobile>();
        return *tutorial;
    }
    bool isShowLevelStartBlocked(int, bool /*runStep*/ = true) { return false; }
    bool isActive() const { return false; }
    void reinitSteps() {}
    bool isCustomStepAvailable(const std::string& /*id*/) const { return false; }
    void setCustomStepComplete(const std::string& /*id*/) {}
    std::string validateStateLength(std::string progress) const { return progress; }
    static void gameStateStart() {}
    /// The cells of the running step to which a booster of the level start is limited; none for no limit.
    std::vector<GridPoint> getBallsAlowedForBooster(int /*boosterId*/) const { return {}; }
};

} // namespace skyrowan
