#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// The start-game request and all that follows its replies, up to the hand-over to the first screen.
class StartGame {
public:
    StartGame() = delete;

    static void send();
    static void updateStartGameData(const Value& reply);
    /// The furthest level that the player may play becomes the current one.
    static void setCurrentLevel();
    static void updateUnlockLevelsTimer();
};

} // namespace skyrowan
