#pragma once

#include "engine/core/Event.h"

#include <vector>

namespace skyrowan {

struct Chip;

/// A moment of play that the field may react to; its data is always a map.
class GameActionEvent : public Event {
public:
    /// The balls of lines, as copies of their records.
    using Lines = std::vector<std::vector<Chip>>;

    static constexpr std::string_view EVENT_NAME_PREFIX = "GameActionEvent::";
    static constexpr auto LEVEL_START = EventName{"GameActionEvent::LEVEL_START"};
    static constexpr auto LEVEL_WIN = EventName{"GameActionEvent::LEVEL_WIN"};
    static constexpr auto LEVEL_LOSE = EventName{"GameActionEvent::LEVEL_LOSE"};
    static constexpr auto ALL_TASKS_COMPLETE = EventName{"GameActionEvent::ALL_TASKS_COMPLETE"};
    static constexpr auto BOOSTER = EventName{"GameActionEvent::BOOSTER"};
    static constexpr auto MOVE_END = EventName{"GameActionEvent::MOVE_END"};
    static constexpr auto CREATE_COMBO = EventName{"GameActionEvent::CREATE_COMBO"};
    static constexpr auto BLOW = EventName{"GameActionEvent::BLOW"};
    static constexpr auto BLOW_COMBINATION = EventName{"GameActionEvent::BLOW_COMBINATION"};
    static constexpr auto SWAP = EventName{"GameActionEvent::SWAP"};
    static constexpr auto MATCH = EventName{"GameActionEvent::MATCH"};
    static constexpr auto AUTOMATCH = EventName{"GameActionEvent::AUTOMATCH"};

    // The data has each parameter under its name.
    static GameActionEvent createLevelStartEvent();
    static GameActionEvent createLevelEndEvent(bool loseGame);
    static GameActionEvent createAllTasksCompleteEvent();
    // The booster is the rules' own (`BoosterMobile`), which the board knows only as an object.
    static GameActionEvent createBoosterEvent(Object* booster, std::string_view action);
    static GameActionEvent createMoveEndEvent(int matchesCount, int automatchesCount);
    /// The chip as a copy of its record.
    static GameActionEvent createComboChipEvent(const Chip& chip, bool fromSwap);
    /// The chip as a copy of its record.
    static GameActionEvent createBlowChipEvent(const Chip& chip);
    static GameActionEvent createBlowCombinationEvent(const Lines& chips);
    /// The chips as copies of their records.
    static GameActionEvent createSwapBallsEvent(const Chip& ball1, const Chip& ball2);
    static GameActionEvent createMatchEvent(int combinationsCount);
    static GameActionEvent createAutomatchEvent(int combinationsCount);

    explicit GameActionEvent(EventName name, Value data = Value::map()) : Event(name, std::move(data)) {}
};

} // namespace skyrowan
