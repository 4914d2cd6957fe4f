#pragma once

#include "engine/core/Event.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace skyrowan {

/// The steps that follow a move, and their two answers, all on the global bus.
///
/// An owner takes its step over by removing all listeners of its name and adding its own. It then answers each
/// delivery exactly once, since the queue has no time-out, and removes its listener when it goes with the field.
class QueueEvent {
public:
    QueueEvent() = delete;

    /// The step has acted and come to rest: the field settles before the next one.
    static constexpr auto ACTION_COMPLETE = EventName{"queueEventactionComplete"};
    /// The step had nothing to do: the next one starts at once.
    static constexpr auto DEFAULT_COMLETE = EventName{"queueEventdefaultComplete"};

    static constexpr auto GENERATOR_STATIC_START = EventName{"queueEventGeneratorStaticStart"};
    static constexpr auto BLOCKER_MOVABLE_MARKER_START = EventName{"queueEventBlockerMovableBlockerStart"};
    static constexpr auto GINGERMAN_START = EventName{"queueEventgingermanStart"};
    static constexpr auto TRANSPORTER_START = EventName{"queueEventtransporterStart"};
    static constexpr auto BOSS_ACTION = EventName{"queueEventbossStart"};
    static constexpr auto BOSS_SPLASH_ANIM = EventName{"queueEventBossSplashAnim"};
    static constexpr auto TELEPORT_ACTION = EventName{"queueEventTeleportAction"};
    static constexpr auto HELPER_ACTION = EventName{"queueEventhelperStart"};

    static constexpr EventName QUEUE[] = {
        GENERATOR_STATIC_START,
        BLOCKER_MOVABLE_MARKER_START,
        GINGERMAN_START,
        TRANSPORTER_START,
        BOSS_ACTION,
        BOSS_SPLASH_ANIM,
        TELEPORT_ACTION,
    };

private:
    /// What every name of the queue begins with.
    static constexpr std::string_view NAME = "queueEvent";

    static_assert(std::ranges::all_of(std::initializer_list<EventName>{ACTION_COMPLETE, DEFAULT_COMLETE, HELPER_ACTION,
                                                                       GENERATOR_STATIC_START,
                                                                       BLOCKER_MOVABLE_MARKER_START, GINGERMAN_START,
                                                                       TRANSPORTER_START, BOSS_ACTION, BOSS_SPLASH_ANIM,
                                                                       TELEPORT_ACTION},
                                      [](EventName event) { return event.text().starts_with(NAME); }));
};

} // namespace skyrowan
