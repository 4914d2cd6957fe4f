#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// The look of the darkening overlay and the hand pointer, from the tutorial configuration's "tutorialProperties".
class TutorialProperties : public Record<TutorialProperties> {
public:
    static void describe(Members<TutorialProperties>& members);

    /// The game's, read once at its first use; a missing entry gives the defaults.
    static const TutorialProperties& ofGame();
    /// The divisor of the pointer's durations for a path that long; several matching bands multiply.
    double speedDivisorFor(double distance) const;

    unsigned maskColor = 0x003D82;
    double maskAlpha = 0.5;
    double maskCornerRadius = 0;
    double defaultFieldMaskScale = 1;
    /// Read for the file's sake: the overlay is never blurred.
    double maskBlur = 0.45;
    double arrowSize = 0.07;
    double arrowMoveForwardDuration = 0.5;
    double arrowMoveBackwardDuration = 0.2;
    std::string arrowMoveForwardTransition = "linear";
    std::string arrowMoveBackwardTransition = "linear";
    /// "from-to" (the first included) to a divisor of both durations.
    Value arrowDistanceSpeedMultipliers;
    /// Read for the file's sake: no motion uses them.
    double arrowSimpleMoveDuration = 0.2;
    std::string arrowSimpleMoveTransition = "easeOutInBack";
};

} // namespace skyrowan
