#pragma once

#include "engine/core/Event.h"

namespace skyrowan {

/// What boosters and their slots send on the global bus; the data is the booster.
class BoosterEvent : public Event {
public:
    static constexpr auto BOOSTER_ACTIVATED = EventName{"boosterActivated"};
    static constexpr auto BOOSTER_DEACTIVATED = EventName{"boosterDeactivated"};
    static constexpr auto BOOSTER_APPLIED = EventName{"boosterApplied"};
    static constexpr auto BOOSTER_UPDATE_COUNT = EventName{"boosterUpdateCount"};
    static constexpr auto BOOSTER_SELECTED = EventName{"boosterSelected"};
    static constexpr auto BOOSTER_USED_MANUAL = EventName{"boosterUsedManual"};
    static constexpr auto BOOSTER_CANCELED = EventName{"boosterCanceled"};

    using Event::Event;
};

} // namespace skyrowan
