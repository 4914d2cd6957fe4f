#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

struct DialogManagerMaskParams;

/// The timings of a boss's throw and of the flight of what it throws, from the animation configuration's entry
/// "BossActionsMobile"; without the entry every default holds.
class BossActionsConfig : public Record<BossActionsConfig> {
public:
    static constexpr auto ENTRY = "BossActionsMobile";

    static void describe(Members<BossActionsConfig>& members);
    static Ref<BossActionsConfig> read();

    /// From the queue's step to the throw, in seconds.
    double callActionDelay = 1;
    /// From the queue's step to the event at which the boss plays its attack.
    double callActionEventDelay = 1;
    /// The layout block through which the flight passes; none for one straight flight.
    std::string middlePointLayout;
    /// The boss to the middle point; also the mask's fade-in.
    double firstFlyDuration = 0.5;
    std::string firstFlyTransition = "linear";
    Value firstFlyCurve;
    /// The pause at the middle point; also the delay of the mask's fade-out.
    double secondFlyDelay = 0.5;
    /// The middle point to the target; also the mask's fade-out.
    double secondFlyDuration = 0.5;
    std::string secondFlyTransition = "linear";
    Value secondFlyCurve;
    /// None for no dimming.
    Ref<DialogManagerMaskParams> maskParams;
};

} // namespace skyrowan
