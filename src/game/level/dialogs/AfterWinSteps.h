#pragma once

#include "game/level/dialogs/LevelStartMobile.h"
#include "game/session/Service.h"

namespace skyrowan {

/// What a node's dialog hands on to the after-win steps, which stand above the level: its close after a win, with
/// whether the next level's dialog is to follow, and the start of a level when its opener gave no handler of its own.
/// The launched game answers it in its context; elsewhere the close ends there and a level has no start of its own.
class AfterWinSteps : public Service {
public:
    virtual void closed(bool /*showNextLevelDialog*/) {}
    /// The start of the next level, or none.
    virtual LevelStartMobile::StartHandler nextLevelStart() { return {}; }
};

} // namespace skyrowan
