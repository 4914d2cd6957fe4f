#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/records/levelfiles/Grid.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

class BallMobile;
class TutorialStepArrowData;
class TutorialStepMaskData;

/// Lets a tutorial step allow only the swap that its hand shows, and gives the chips their own lists back after.
class BallsSwitchHelper {
public:
    using Cells = std::vector<GridPoint>;

    BallsSwitchHelper() = delete;

    /// The start and end cells of both hands, in that order, where both coordinates are set and not negative.
    static Cells getAlowedStepCells(const TutorialStepArrowData* arrow, const TutorialStepArrowData* arrow2 = nullptr);
    /// The cells of the holes that have neither width nor height.
    static Cells getNotAlowedStepCells(const std::vector<Ref<TutorialStepMaskData>>& holes);

    /// The chips on these cells may swap only among them.
    static void setAlowedSwitches(const Cells& cells);
    /// Locks the chips on these cells, or every chip when there are none, unless a chip was just allowed.
    static void setNoneSwitches(const Cells& cells);
    /// Puts back, by cell, the lists that the chips had before.
    static void setCorrectBallsSwitches();
    static bool hasRememberedSwitches();

    static constexpr auto RIGHT = "right";
    static constexpr auto LEFT = "left";
    static constexpr auto BOTTOM = "bottom";
    static constexpr auto TOP = "top";
    static constexpr auto NONE = "none";

private:
    static void remember(BallMobile& ball);
};

} // namespace skyrowan
