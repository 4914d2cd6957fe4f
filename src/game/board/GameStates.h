#pragma once

#include <string_view>

namespace skyrowan {

/// Where the field is in its turn.
enum class GameStates {
    /// Quiet, and a move may be made.
    READY_FOR_TURN,
    /// Quiet, but the checks that follow a move are pending.
    IDLE,
    /// A swap, a blast, a booster or an obstacle's action is running.
    BUSY,
    SWAPPING,
    /// Gravity and refill are running.
    FALLING,
    CHECKING_COMBINATIONS,
};

constexpr std::string_view toString(GameStates state) {
    constexpr std::string_view NAMES[] = {
        "GameStates::READY_FOR_TURN", "GameStates::IDLE",    "GameStates::BUSY",
        "GameStates::SWAPPING",       "GameStates::FALLING", "GameStates::CHECKING_COMBINATIONS",
    };
    return NAMES[static_cast<int>(state)];
}

} // namespace skyrowan
