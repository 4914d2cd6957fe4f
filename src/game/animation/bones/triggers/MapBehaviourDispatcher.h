#pragma once

#include "engine/core/EventDispatcher.h"

namespace skyrowan {

/// What happens on a map that its decorations may react to.
struct BehaviourEvent {
    static constexpr auto ON_MAP_DECORATION_CREATED = EventName{"onMapDecorationCreated"};
    static constexpr auto ON_MAP_DECOR_CREATED = ON_MAP_DECORATION_CREATED;
    /// These two carry a map with `FIELD_LEVEL_ID`.
    static constexpr auto NEW_LEVEL_COMPLETE = EventName{"newLevelComplete"};
    static constexpr auto LEVEL_COMPLETE = EventName{"levelComplete"};
    static constexpr auto ON_DIALOG_HIDE = EventName{"onDialogHide"};
    static constexpr auto ON_LEVEL_COMPLETE_HIDE = EventName{"onLevelCompleteHide"};

    static constexpr auto FIELD_LEVEL_ID = "levelId";
    static constexpr auto DIALOG_NAME = "dialogName";
};

/// The map's own channel of events, apart from the global bus.
class MapBehaviourDispatcher : public EventDispatcher {
public:
    void dispatchBehaviourEvent(EventName type, Value data = {}) { dispatch(type, std::move(data)); }
    void addListener(EventName type, Listener listener) { addEventListener(type, std::move(listener)); }
    void removeListener(EventName type, const Listener& listener) { removeEventListener(type, listener); }
};

} // namespace skyrowan
