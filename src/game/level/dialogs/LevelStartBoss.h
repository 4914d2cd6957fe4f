#pragma once

#include "game/level/dialogs/LevelStartMobile.h"

namespace skyrowan {

/// The start dialog of a boss's level: with paid easings on offer and a connection, Play leads to the choice of
/// difficulty instead of the level. Without a view of its own it looks like the plain start dialog.
class LevelStartBoss : public LevelStartMobile {
protected:
    std::string viewConfigName() const override;
    void startGame() override;
};

} // namespace skyrowan
