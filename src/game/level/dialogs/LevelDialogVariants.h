#pragma once

#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelStartBoss.h"
#include "game/level/dialogs/LevelStartJigsaw.h"
#include "game/realms/BEESNodeDialogCombined.h"

namespace skyrowan {

/// The start and result dialogs of jigsaws, bosses and server episodes.
// TODO(dialogs): everything.
class LevelStartEES : public LevelStartMobile {};
class LevelCompleteJigsaw : public LevelCompleteMobile {};
class LevelCompleteEES : public LevelCompleteMobile {};

} // namespace skyrowan
